/*
 * Loads the data under a fixed clock, then checks the log and restores the previous clock.
 */
#include "support/DataFixture.h"

DataFixture::DataFixture() : m_previousClock(DateTime::SetSource([this] { return m_now; }))
{
    Load();
}

DataFixture::~DataFixture()
{
    EXPECT_EQ(m_log.Errors(), std::vector<std::string>()) << "A test that expects errors clears the log";
    DateTime::SetSource(m_previousClock);
}

void DataFixture::Load()
{
    // Loading runs as a routine, so the engine must be stepped until it ends.
    const RoutineHandle loading = Data().StartRoutine(Data().LoadAsync());
    while (loading.IsRunning())
        Step();
}

void DataFixture::Restart()
{
    Data().Release();
    Step();
    m_platform.Restart();
    Load();
}
