/*
 * Plays the running game and checks what lasts through pauses, quits, kills and scene changes.
 * Saved values are read after a kill, which writes nothing itself, so they can only come from an
 * earlier save. HeldPrices acts as a fingerprint of the farm tables now loaded, and PricesOf loads
 * a farm's tables before taking it. Tests that leave the farm call ReleaseFarm before LoadScene.
 */
#include "data/ManagerData.h"
#include "data/tables/DataGroupFactory.h"
#include "data/tables/DataGroupSheep.h"
#include "data/tables/DataGroupSheepfold.h"
#include "engine/base/Time.h"
#include "engine/text/Text.h"
#include "game/GameManager.h"
#include "shell/scenes/ManagerScene.h"
#include "shell/screens/ManagerUI.h"
#include "shell/sound/ManagerSound.h"
#include "shell/translation/ManagerTranslate.h"
#include "support/GameFixture.h"
#include "ui/common/UINoticePopup.h"

namespace {

class ApplicationTest : public GameFixture<Start::Farm> {
protected:
    static ManagerScene& Scenes() { return *Managers::Scene(); }

    /// What the game does before it leaves a farm.
    static void ReleaseFarm() { GameManager::Instance()->Release(); }

    /// One price from each group of tables that differs from farm to farm.
    static std::vector<BigInteger> HeldPrices()
    {
        const ManagerData& data = *Managers::Data();
        return {data.SheepfoldInfo().GetCostSheepfoldUpgrade(0, 50), data.SheepInfo().GetSheepCost(5, 5),
                data.FactoryInfo().GetCostFactoryUpgrade(50)};
    }

    static std::vector<BigInteger> PricesOf(int mapIndex)
    {
        // The asked farm's tables stay loaded afterwards, so the order of calls to PricesOf
        // decides what the game holds next.
        Managers::Data()->LoadCurrentWorldGameData(mapIndex);
        return HeldPrices();
    }

    void RestartAfterKill()
    {
        Kill();
        Until("Scene_Game");
    }
};

} // namespace

TEST_F(ApplicationTest, PauseAndQuitSaveButAKillDoesNot)
{
    Set("user.m_gem", "100");
    Away(1);
    // Set after the pause has stored 100, so the kill must lose it.
    Set("user.m_gem", "200");
    RestartAfterKill();
    EXPECT_EQ(Save().GetGem(), 100);

    Set("user.m_gem", "300");
    Quit();
    EXPECT_EQ(Managers::Data(), nullptr);
    RestartAfterKill();
    EXPECT_EQ(Save().GetGem(), 300);
}

TEST_F(ApplicationTest, PauseAndQuitAfterTheFarmsReleaseStillSave)
{
    ReleaseFarm();
    Scenes().LoadScene(SceneType::Scene_Game);
    // The old session is gone and no new one exists yet; the pause and the quit below must save
    // without one.
    EXPECT_EQ(Scenes().GetGameSession(), nullptr);
    Away(60);
    Set("user.m_gem", "100");
    Quit();
    RestartAfterKill();
    EXPECT_EQ(Save().GetGem(), 100);
}

TEST_F(ApplicationTest, AQuitBeforeTheTitleHasLoadedKeepsTheSave)
{
    Set("user.m_gem", "100");
    Restart();
    // Half a second is too short for the title to load, so the second restart quits a game that is
    // still starting.
    Wait(0.5);
    Restart();
    Until("Scene_Game");
    EXPECT_EQ(Save().GetGem(), 100);
}

TEST_F(ApplicationTest, ASystemPauseRestoresTheSpeedAndThePlayersMuteWhilePlayTimeRunsOn)
{
    ManagerSound& sound = *Managers::Sound();
    sound.ChangeSoundOptionBGMMute(true);
    Time::SetScale(1.5f);
    const float playTime = Save().UserData().m_playTime;

    Managers::Instance()->SetSystemPause(true);
    // A repeated pause must not remember the paused speed 0 as the one to restore: a single resume
    // has to bring back 1.5.
    Managers::Instance()->SetSystemPause(true);
    Wait(5);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(sound.GetMuteSFX());
    EXPECT_NEAR(Save().UserData().m_playTime - playTime, 5, 1);

    Managers::Instance()->SetSystemPause(false);
    EXPECT_EQ(Time::Scale(), 1.5f);
    EXPECT_FALSE(sound.GetMuteSFX());
    // The player muted the music before the pause, so it stays muted, while the effects muted by
    // the pause return.
    EXPECT_TRUE(sound.GetMuteBGM());
}

TEST_F(ApplicationTest, ASceneChangeLoadsTheSelectedFarmsTablesAndIgnoresFurtherRequests)
{
    const auto wanted = PricesOf(1);
    // Taking farm 0's prices second leaves its tables loaded, so the match with farm 1 below must
    // come from the scene change.
    ASSERT_NE(PricesOf(0), wanted);
    OpenUI<UINoticePopup>({.layer = DisplayLayerType::Global});

    ReleaseFarm();
    Save().SetCurrentMap(1);
    Scenes().LoadScene(SceneType::Scene_Game);
    // Asked for while the first change is still running, so it must have no effect on where the
    // game ends up.
    Scenes().LoadScene(SceneType::Scene_Title);
    Until(
        "the change", [] { return !Scenes().IsLoading(); }, 1);
    EXPECT_EQ(Scenes().GetSceneCurrent(), SceneType::Scene_Game);
    EXPECT_EQ(HeldPrices(), wanted);
    EXPECT_TRUE(Sight::IsOpen("UINoticePopup"));
}

TEST_F(ApplicationTest, TheTipScreenHoldsAFarmChangeForThreeSeconds)
{
    ReleaseFarm();
    Scenes().LoadScene(SceneType::Scene_Game, false, true);
    // Stops just short of three seconds. The back key must not cut the wait, and the farm must
    // follow within 0.3 seconds, at about 3.2 at the latest.
    Wait(2.9);
    Back();
    EXPECT_EQ(Scenes().GetSceneCurrent(), SceneType::Scene_Loading);
    EXPECT_THAT(Sight::Screens(), testing::ElementsAre("UITipLoading"));
    Until("Scene_Game", 0.3);
    EXPECT_FALSE(Sight::IsOpen("UITipLoading"));
    Step();
    EXPECT_TRUE(Managers::UI()->IsUseCancelKey());
}

TEST_F(ApplicationTest, OneLongFrameLoadsEveryTableAndItsEarlyMoveOnIsRemembered)
{
    const auto wanted = PricesOf(1);
    PricesOf(0);
    ReleaseFarm();
    Save().SetCurrentMap(1);
    Scenes().LoadScene(SceneType::Scene_Game, false, true);

    // The scaled steps let all the tables load while the change is still in its first wait. If the
    // loader's signal to move on were lost there, the last Until would run out.
    Time::SetScale(1000);
    Step();
    Step();
    Time::SetScale(1);
    EXPECT_EQ(Scenes().GetSceneNext(), SceneType::Scene_Basic) << "the change should still be in its first wait";
    EXPECT_EQ(HeldPrices(), wanted);
    Until(
        "the change", [] { return !Scenes().IsLoading(); }, 1);
}

TEST_F(ApplicationTest, LabelsFollowTheLanguageUntilTheyAreGivenAnotherText)
{
    const auto createLabel = [] { return Node::Create("Label", Managers::UI()->GetUICanvas())->AddComponent<Text>(); };
    Text* keyed = createLabel();
    Text* overwritten = createLabel();
    SetTextKey(keyed, "Normal13", 5);
    SetTextKey(overwritten, "Normal13", 5);
    // A plain SetText must end the link to the key, or the language change would replace "12".
    overwritten->SetText("12");
    const std::string english = keyed->GetText();

    Play("language JA");
    EXPECT_NE(keyed->GetText(), english);
    EXPECT_EQ(keyed->GetText(), Translate("Normal13", 5));
    EXPECT_EQ(overwritten->GetText(), "12");
}
