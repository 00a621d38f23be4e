// What the table files hold, or lack, as the player meets it.

#include "core/UtilSaveLoad.h"
#include "game/GameManager.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "shell/scenes/ManagerScene.h"
#include "support/DownloadedTables.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

// A fragment of the notice's English text, enough to tell it from other popups.
constexpr std::string_view FailureNotice = "files could not be read";

class TableLoadingTest : public GameFixture<Start::Farm> {
protected:
    // Returns the stored text as it stands, without decoding it, so a comparison notices any
    // change to the global group.
    static std::string StoredProgress()
    {
        return Platform::GetPreferences().GetString(UtilSaveLoad::GetSaveKey(GlobalSaveGroup::Key));
    }

    /// Reads the notice, and quits by its button.
    void ExpectNoticeOnTheTitle()
    {
        constexpr double Patience = 60;
        // TryUntil reports a timeout instead of failing, which lets the test say what went wrong
        // and skip the taps that need the notice.
        if (!TryUntil([] { return Sight::IsOpen("UINoticePopup"); }, Patience)) {
            ADD_FAILURE() << "the game went on without the notice";
            return;
        }
        // Five more seconds show that the game stays on the title and does not move on behind the
        // notice.
        Wait(5);
        EXPECT_TRUE(Sight::IsSettledIn(SceneType::Scene_Title));
        EXPECT_TRUE(Sight::Shows(FailureNotice));
        // The notice must have its words even when the translation table is among the missing
        // files.
        EXPECT_FALSE(Sight::Shows("No Key"));
        Play("tap m_btnConfirm \n until quit");
    }
};

} // namespace

// With a price P of 1234567890123456789012345678901234567891, the farm starts with 3P - 1 coins.
// The first upgrade leaves 2P - 1, the second P - 1, and the third is one coin short, so gold and
// level stay put. Rounding anywhere, even in the last digit, would change these results.
TEST_F(TableLoadingTest, AFortyDigitPriceIsChargedDigitForDigitBeforeAndAfterARestart)
{
    const DownloadedTables tables;
    tables.Edit("World/01/table_sheepfold_upgrade_01", [](auto& rows) {
        // Keeps five rows with one price, so each upgrade costs the same; without wool from the
        // pens, no sale can alter the gold.
        rows.erase(rows.begin() + 5, rows.end());
        for (auto& row : rows) {
            row["cost"] = "1234567890123456789012345678901234567891";
            row["product_wool"] = 0;
        }
    });
    const std::string restartAndUpgrade = R"(
        restart
        until Scene_Game
        wait 3
        tap SheepfoldNormal/m_buttonUpgrade
        until UISheepfoldUpgrade
        see "1.23ai"
        tap UISheepfoldUpgrade/m_buttonUpgrade)";

    // One coin short of three levels, on a farm that has no wool left to sell.
    Play(R"(
        set map.0.m_listSheepfoldData.0.m_level 1
        set map.0.m_listSheepfoldData.0.m_storageWool 0
        set map.0.m_factoryData.m_storageWool 0
        set map.0.m_gold 3703703670370370367037037036703703703672)");
    // Each round begins with a restart, so the amount also passes through the save before it is
    // charged again.
    Play(restartAndUpgrade);
    EXPECT_EQ(Get("map.0.m_gold"), "2469135780246913578024691357802469135781");
    Play(restartAndUpgrade);
    EXPECT_EQ(Get("map.0.m_gold"), "1234567890123456789012345678901234567890");
    Play(restartAndUpgrade);
    EXPECT_EQ(Get("map.0.m_gold"), "1234567890123456789012345678901234567890");
    EXPECT_EQ(Get("map.0.m_listSheepfoldData.0.m_level"), "3");
}

TEST_F(TableLoadingTest, UnreadableTablesEndInANoticeAndLeaveTheSaveAsItWas)
{
    Set("user.m_gem", "77");
    Restart();
    // Read after the restart, whose quit has written the 77 gems. This is the text that every
    // failed start must leave untouched.
    const std::string stored = StoredProgress();
    for (const char* error : {"No File = ", "table_quest_gold, row 1", "table_sheep_cost, row 2", "The text ["})
        Allow(error);

    const std::function<void(const DownloadedTables&)> damages[] = {
        [](const auto& tables) { tables.Remove("Game/Map/table_map_cost"); },
        [](const auto& tables) { tables.Write("Game/Contents/table_quest_gold", "[{"); },
        [](const auto& tables) { tables.Write("World/01/table_sheep_cost", R"([{"cost": 1}, {"cost": "dear"}])"); },
        [](const auto& tables) {
            tables.Remove("Game/Item/table_item_boost");
            tables.Remove("Game/Contents/table_translate");
        }};
    for (const auto& damage : damages) {
        // Lives for one round, so the damages do not add up and the start after the loop finds
        // whole tables.
        const DownloadedTables tables;
        damage(tables);
        ExpectNoticeOnTheTitle();
        // Ends the round without saving and starts the game anew, ready for the next damage.
        Kill();
        EXPECT_TRUE(StoredProgress() == stored);
    }
    Until("Scene_Game");
    EXPECT_EQ(Save().GetGem(), 77);
}

TEST_F(TableLoadingTest, ATableThatLacksWhatTheGameReadsIsNamedWithItsRowAndFieldAndEndsInTheNotice)
{
    using Rows = nlohmann::ordered_json;
    Restart();
    const std::string stored = StoredProgress();
    // Each case gives a table, the damage done to it and the text the error log must contain.
    // Messages count rows from one, so damage to rows[2] is reported as row 3.
    const struct {
        const char* path;
        std::function<void(Rows&)> damage;
        const char* named;
    } cases[] = {
        {"World/01/table_sheepfold_cost", [](Rows& rows) { rows[2].erase("cost"); },
         "Table Data/World/01/table_sheepfold_cost, row 3: field \"cost\" is missing"},
        {"Game/Item/table_item_boost", [](Rows& rows) { rows[1]["multiple"] = nullptr; },
         "Table Data/Game/Item/table_item_boost, row 2: field \"multiple\" is null"},
        {"Game/Contents/table_research",
         [](Rows& rows) {
             // Copies the row without its level columns. The message names the first of them and
             // sums up the others instead of listing each.
             Rows kept;
             for (const auto& [key, value] : rows[0].items()) {
                 if (!key.starts_with("level"))
                     kept[key] = value;
             }
             rows[0] = kept;
         },
         "Table Data/Game/Contents/table_research, row 1: field \"level_1\" is missing, as is every other column"},
        {"Game/Contents/table_quest_art", [](Rows& rows) { rows[0]["quest_01"] = Rows::array(); },
         "Table Data/Game/Contents/table_quest_art, row 1: quest_01 holds a list or an object where one value"},
        {"Game/Map/table_map_cost", [](Rows& rows) { rows.erase(rows.size() - 1); },
         "Table Data/Game/Map/table_map_cost has 4 rows, and the game needs at least 5"},
        {"World/01/table_sheep_cost",
         [](Rows& rows) {
             // Erases just the first row of sheepfold 3, leaving 8 where 9 are needed, so the
             // check has to count rows per sheepfold and not only in total.
             rows.erase(
                 std::find_if(rows.begin(), rows.end(), [](const Rows& row) { return row["sheepfold_index"] == 3; }));
         },
         "Table Data/World/01/table_sheep_cost has 8 rows with sheepfold_index 3, and the game needs at least 9"},
    };
    for (const auto& [path, damage, named] : cases) {
        // Names the case in any failure, as all cases share the lines below.
        SCOPED_TRACE(named);
        const DownloadedTables tables;
        tables.Edit(path, damage);
        const LogCapture log;
        ExpectNoticeOnTheTitle();
        EXPECT_THAT(log.Errors(), Contains(HasSubstr(named)));
        Kill();
        EXPECT_TRUE(StoredProgress() == stored);
    }
}

TEST_F(TableLoadingTest, AFarmWhoseTablesAreUnreadableLeadsBackToTheTitle)
{
    const DownloadedTables tables;
    // Map index 1 reads from World/02, so the farm the test starts on is not affected and the
    // fault appears only during the move.
    tables.Remove("World/02/table_sheepfold_upgrade_30");
    Allow("No File = ");
    Save().SetMapMoveChangeData(1);
    GameManager::Instance()->Release();
    // Taken after the move has been recorded and the farm released, so the comparison covers just
    // the failed load.
    const std::string stored = StoredProgress();
    Managers::Scene()->LoadScene(SceneType::Scene_Game, false, true);
    ExpectNoticeOnTheTitle();
    Kill();
    EXPECT_TRUE(StoredProgress() == stored);
}
