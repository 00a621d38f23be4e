#pragma once

#include "engine/render/Camera.h"
#include "platform/Files.h"
#include "support/EngineFixture.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>
#include <string>
#include <utility>
#include <vector>

/// A headless engine on the desktop's stand-ins, with a diary for the order of callbacks.
class ServicesFixture : protected TestPlatform, public EngineFixture {
protected:
    using Diary = std::vector<std::string>;

    void SetMode(std::string_view service, StandInMode mode) { ASSERT_TRUE((*this)->SetMode(service, mode)); }

    /// Long enough for a few answers in a row.
    void Settle() { Step(8); }

    /// Callbacks that write to the diary; the second adds its flag, as in "saved true".
    Callback<> Note(std::string entry)
    {
        return [this, entry] { m_diary.push_back(entry); };
    }
    Callback<bool> NoteFlag(std::string entry)
    {
        return [this, entry](bool flag) { m_diary.push_back(entry + (flag ? " true" : " false")); };
    }
    Diary TakeDiary() { return std::exchange(m_diary, {}); }

    /// A real touch on the node of that name.
    void TapOn(std::string_view name)
    {
        Node* node = m_engine.Root().Find(name);
        ASSERT_TRUE(node) << name;
        Tap(ScreenRectOf(*node).Center());
    }

    static std::string ReadEventLog() { return Files::Read(Platform::GetDataFolder() / "events.log").value_or(""); }

    Diary m_diary;
};
