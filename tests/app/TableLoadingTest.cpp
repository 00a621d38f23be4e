// What the table files hold, or lack, as the player meets it.

#include "core/UtilSaveLoad.h"
#include "game/GameManager.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "shell/scenes/ManagerScene.h"
#include "support/DownloadedTables.h"
#include "support/GameFixture.h"

namespace {

constexpr std::string_view FailureNotice = "files could not be read";

class TableLoadingTest : public GameFixture<Start::Farm> {
protected:
    static std::string StoredProgress()
    {
        return Platform::GetPreferences().GetString(UtilSaveLoad::GetSaveKey(GlobalSaveGroup::Key));
    }

    /// Reads the notice, and quits by its button.
    void ExpectNoticeOnTheTitle()
    {
        Until("UINoticePopup");
        Wait(5);
        EXPECT_TRUE(Sight::IsSettledIn(SceneType::Scene_Title));
        EXPECT_TRUE(Sight::Shows(FailureNotice));
        EXPECT_FALSE(Sight::Shows("No Key"));
        Play("tap m_btnConfirm \n until quit");
    }
};

} // namespace

TEST_F(TableLoadingTest, AFortyDigitPriceIsChargedDigitForDigitBeforeAndAfterARestart)
{
    const DownloadedTables tables;
    tables.Edit("World/01/table_sheepfold_upgrade_01", [](auto& rows) {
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
        const DownloadedTables tables;
        damage(tables);
        ExpectNoticeOnTheTitle();
        Kill();
        EXPECT_TRUE(StoredProgress() == stored);
    }
    Until("Scene_Game");
    EXPECT_EQ(Save().GetGem(), 77);
}

TEST_F(TableLoadingTest, AFarmWhoseTablesAreUnreadableLeadsBackToTheTitle)
{
    const DownloadedTables tables;
    tables.Remove("World/02/table_sheepfold_upgrade_30");
    Allow("No File = ");
    Save().SetMapMoveChangeData(1);
    GameManager::Instance()->Release();
    const std::string stored = StoredProgress();
    Managers::Scene()->LoadScene(SceneType::Scene_Game, false, true);
    ExpectNoticeOnTheTitle();
    Kill();
    EXPECT_TRUE(StoredProgress() == stored);
}
