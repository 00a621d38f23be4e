#pragma once

#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/TestPlatform.h"

/// The data manager with the game's tables and a new player's save, on a clock that stands still. No scenes.
class DataFixture : public EngineFixture {
protected:
    DataFixture();
    ~DataFixture() override;

    static ManagerData& Data() { return *ManagerData::Instance(); }
    static DataGroupSave& Save() { return Data().SaveDataInfo(); }

    /// Runs the manager's loading to its end.
    void Load();
    /// Starts over from what was flushed, as after a kill, and loads.
    void Restart();

    TestPlatform m_platform;
    LogCapture m_log;
    DateTime m_now{2026, 3, 1, 9, 0, 0, DateTimeKind::Local};

private:
    std::function<DateTime()> m_previousClock;
};
