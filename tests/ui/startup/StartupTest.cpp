/*
 * Restarts a new game within a test and checks what carries over: a permission is not asked for
 * twice and a cartoon's start is not reported twice. The event log outlives the restart, so its
 * counts are compared with earlier ones.
 */
#include "platform/Device.h"
#include "platform/Platform.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

class StartupTest : public GameFixture<Start::New> {
protected:
    // Counts matching lines, so two matches in one line add 1. Without a log file the result is 0.
    static int CountIntroEvents()
    {
        std::ifstream log(Platform::GetDataFolder() / "events.log");
        int count = 0;
        for (std::string line; std::getline(log, line);)
            count += line.find("INTRO_") != std::string::npos;
        return count;
    }
};

TEST_F(StartupTest, AsksForTheNotificationPermissionOnlyOnce)
{
    Until("UITitle");
    EXPECT_TRUE(Platform::GetDevice().HasNotificationPermission());

    // The stand-in grants it on request and forgets it at a restart, so holding it means having asked.
    Restart();
    Until("UITitle");
    EXPECT_FALSE(Platform::GetDevice().HasNotificationPermission());
}

TEST_F(StartupTest, TheHubConfirmsEachManagerThatItsLookupHasAlreadySetUp)
{
    // Created before Restart, so that it catches what the managers log while they start.
    const LogCapture log;
    Restart();
    EXPECT_TRUE(log.Contains("is Init = "));
}

TEST_F(StartupTest, AnUnfinishedCartoonPlaysAgainButItsStartIsReportedOnce)
{
    Until("UIIntroCartoon");
    Wait(1);
    const int afterFirstStart = CountIntroEvents();
    EXPECT_GT(afterFirstStart, 0);

    Restart();
    Until("UIIntroCartoon");
    Wait(1);
    EXPECT_EQ(CountIntroEvents(), afterFirstStart);

    Tap("m_btnSkip");
    Until("Scene_Game");
    EXPECT_GT(CountIntroEvents(), afterFirstStart);
}

} // namespace
