#pragma once

#include "data/save/DataGroupSave.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"
#include "playtest/Sight.h"
#include "shell/Managers.h"

#include <gmock/gmock.h>

#include <iostream>
#include <sstream>

/// The whole game, headless, inside a test. The fixture is the driver: `Wait(2)`, `Tap("m_btnOK")`, `Save().GetGem()`.
/// An error in the game's log fails the test unless it was allowed.
template <Start From = Start::Farm>
class GameFixture : public testing::Test, protected Driver {
protected:
    explicit GameFixture(DriverOptions options = {.start = From}) : Driver(std::move(options)) {}

    void TearDown() override { CheckLog(); }

    /// Runs lines of a playtest script.
    void Play(const std::string& lines)
    {
        std::istringstream stream(lines);
        m_script.Run(stream, "script");
    }

private:
    Script m_script{*this, std::cout};
};
