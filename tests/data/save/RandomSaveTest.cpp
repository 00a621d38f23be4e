/*
 * Plays the game from a randomly filled save, once for each seed from 1 to 24. The test encodes
 * both groups into a store in a temporary folder, starts a driver on that folder, goes to the
 * farm, waits there and quits. It then decodes the global group that the preferences hold by then,
 * and looks for a warning that tells of a repair. The same seed fills the save and goes to the
 * driver.
 */
#include "support/RandomSave.h"
#include "core/UtilSaveLoad.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/desktop/SqlitePreferences.h"
#include "playtest/Driver.h"
#include "playtest/Sight.h"
#include "shell/scenes/ManagerScene.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

constexpr unsigned Seeds = 24;

/// Writes both groups where the game looks for them, as if another program had saved them.
void StoreRandomSave(const std::filesystem::path& folder, unsigned seed)
{
    RandomSave random(seed);
    std::string error;
    // Owned by this function, so the store is gone again before the driver starts on the same
    // folder.
    const std::unique_ptr<SqlitePreferences> store = SqlitePreferences::Open(folder, error);
    ASSERT_TRUE(store) << error;
    store->SetString(UtilSaveLoad::GetSaveKey(GlobalSaveGroup::Key), UtilSaveLoad::ToBase64(random.Global().Encode()));
    store->SetString(UtilSaveLoad::GetSaveKey(LocalSaveGroup::Key), UtilSaveLoad::ToBase64(random.Local().Encode()));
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

class RandomSaveTest : public testing::TestWithParam<unsigned> {};

TEST_P(RandomSaveTest, ReachesTheFarmPlaysAMinuteAndSavesAgain)
{
    const TempFolder folder;
    StoreRandomSave(folder.Path(), GetParam());
    Driver driver({.dataFolder = folder.Path(), .seed = GetParam()});
    std::vector<std::string> warnings;
    // Stands in front of the listener found here: warnings are copied, and each message still goes
    // on to that one.
    Log::Listener driverListener = Log::SetListener([&](Log::Level level, std::string_view message) {
        if (level == Log::Level::Warning)
            warnings.emplace_back(message);
        return driverListener(level, message);
    });

    PlayIntoTheFarm(driver);
    driver.Wait(60);
    driver.Quit();
    // Locals die in reverse order, so the driver outlives `warnings`. A message logged during its
    // teardown must not reach the lambda, whose references would be dead.
    Log::SetListener(std::move(driverListener));

    std::string error;
    const std::optional<Bytes> stored =
        UtilSaveLoad::FromBase64(Platform::GetPreferences().GetString(UtilSaveLoad::GetSaveKey(GlobalSaveGroup::Key)));
    ASSERT_TRUE(stored);
    EXPECT_TRUE(GlobalSaveGroup::Decode(*stored, error)) << error;
    // Every save this wild needs mending somewhere, and each mend is told.
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("repaired")));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomSaveTest, testing::Range(1u, Seeds + 1));

} // namespace
