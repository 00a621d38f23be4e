#include "support/RandomSave.h"
#include "core/UtilSaveLoad.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/desktop/SqlitePreferences.h"
#include "playtest/Driver.h"
#include "playtest/Sight.h"
#include "shell/scenes/ManagerScene.h"
#include "support/SaveFixtures.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

constexpr unsigned Seeds = 40;

/// Writes both groups where the game looks for them, as if another program had saved them.
void StoreSave(const std::filesystem::path& folder, const Bytes& global, const Bytes& local)
{
    std::string error;
    const std::unique_ptr<SqlitePreferences> store = SqlitePreferences::Open(folder, error);
    ASSERT_TRUE(store) << error;
    store->SetString(UtilSaveLoad::GetSaveKey(GlobalSaveGroup::Key), UtilSaveLoad::ToBase64(global));
    store->SetString(UtilSaveLoad::GetSaveKey(LocalSaveGroup::Key), UtilSaveLoad::ToBase64(local));
    ASSERT_TRUE(store->Flush());
}

/// The game's own farm, reached through the intro cartoon when the save has not seen it.
void PlayIntoTheFarm(Driver& driver)
{
    driver.Until("the farm or the intro cartoon",
                 [] { return Sight::IsSettledIn(SceneType::Scene_Game) || Sight::IsOpen("UIIntroCartoon"); });
    if (Sight::IsOpen("UIIntroCartoon"))
        driver.Tap("m_btnSkip");
    driver.Until("Scene_Game");
}

/// Starts the game on a stored save, plays a minute on the farm and quits. The game must log no error, and what it
/// saved must read back. Returns the warnings.
std::vector<std::string> PlayAMinuteOn(const std::filesystem::path& folder, unsigned seed)
{
    Driver driver({.dataFolder = folder, .seed = seed});
    std::vector<std::string> warnings;
    Log::Listener driverListener = Log::SetListener([&](Log::Level level, std::string_view message) {
        if (level == Log::Level::Warning)
            warnings.emplace_back(message);
        return driverListener(level, message);
    });

    PlayIntoTheFarm(driver);
    driver.Wait(60);
    driver.Quit();
    Log::SetListener(std::move(driverListener));

    std::string error;
    const std::optional<Bytes> stored =
        UtilSaveLoad::FromBase64(Platform::GetPreferences().GetString(UtilSaveLoad::GetSaveKey(GlobalSaveGroup::Key)));
    EXPECT_TRUE(stored && GlobalSaveGroup::Decode(*stored, error)) << error;
    return warnings;
}

class RandomSaveTest : public testing::TestWithParam<unsigned> {};

TEST_P(RandomSaveTest, ReachesTheFarmPlaysAMinuteAndSavesAgain)
{
    const TempFolder folder;
    RandomSave random(GetParam());
    StoreSave(folder.Path(), random.Global().Encode(), random.Local().Encode());
    // Every save this wild needs mending somewhere, and each mend is told.
    EXPECT_THAT(PlayAMinuteOn(folder.Path(), GetParam()), testing::Contains(testing::HasSubstr("repaired")));
}

TEST(RandomSave, TheIndependentSerialisersSaveReachesTheFarm)
{
    const TempFolder folder;
    StoreSave(folder.Path(), SaveFixtureStream("save-global"), SaveFixtureStream("save-local"));
    EXPECT_THAT(PlayAMinuteOn(folder.Path(), 1),
                testing::Contains(testing::HasSubstr("map.1.m_index held 2831, where its place in the save says 1")));
}

TEST(RandomSave, TheGamesOwnSaveNeedsNoMending)
{
    Driver driver({.start = Start::Full});
    std::vector<std::string> mends;
    Log::Listener driverListener = Log::SetListener([&](Log::Level level, std::string_view message) {
        if (message.find("repaired") != std::string_view::npos)
            mends.emplace_back(message);
        return driverListener(level, message);
    });
    driver.Wait(120);
    driver.Restart();
    PlayIntoTheFarm(driver);
    driver.Quit();
    Log::SetListener(std::move(driverListener));
    EXPECT_THAT(mends, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomSaveTest, testing::Range(1u, Seeds + 1));

} // namespace
