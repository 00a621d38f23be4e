/*
 * Opens the upgrade popups of the sheepfold and the factory and checks levels, gold, rewards and
 * texts after each purchase or refusal. Tests that buy first set the gold, often to the exact
 * price, so that what remains proves what was charged. Tap and Play go through the screen as a
 * player would, while Click sends the button's event directly, for clicks that must fall within
 * one frame or reach a button that may not take a tap. The worker count is checked in a midgame,
 * because it needs a farm with more than one worker.
 */
#include "data/ManagerData.h"
#include "game/structures/StructureFactory.h"
#include "game/structures/StructureSheepfold.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataUnits.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemMaker.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/screens/ManagerUI.h"
#include "support/GameFixture.h"
#include "ui/upgrade/UIFactoryUpgrade.h"
#include "ui/upgrade/UISheepfoldUpgrade.h"

namespace {

class UpgradePopupTest : public GameFixture<Start::Farm> {
protected:
    static StructureSheepfold& Pen() { return *Game::Maker().GetSheepfold(0); }
    static StructureFactory& Factory() { return *Game::Maker().GetFactory(); }
    // Adds the difference, which is negative when the wallet holds more, so the gold ends at
    // exactly the amount given.
    static void SetGold(const BigInteger& gold) { Game::Wallet().AddGold(gold - Game::Wallet().GetGold()); }
    /// Within the frame, which no finger could do twice.
    static void Click(Node* button) { button->GetComponent<Button>()->OnClick.Send(); }
};

TEST_F(UpgradePopupTest, TenLevelsChosenAndThreeLeftBuysThoseThree)
{
    const int top = Pen().GetMaxLevel();
    Pen().GetData()->m_level = top - 3;
    BigInteger price;
    // A level's cost is what it takes to leave it, so the sum covers top - 3, top - 2 and top - 1,
    // and not top itself.
    for (int level = top - 3; level < top; ++level)
        price = price + Pen().GetCostSheepfoldUpgrade(level);
    // The 7 on top must be left over at the end, which shows that three levels were charged and
    // not ten.
    SetGold(price + 7);

    OpenUI<UISheepfoldUpgrade>()->SetUpgradeData(0);
    TapLabel("x10");
    EXPECT_TRUE(Sight::Shows("Level up x3"));
    Tap("UISheepfoldUpgrade/m_buttonUpgrade");

    EXPECT_EQ(Pen().GetCurrentLevel(), top);
    EXPECT_EQ(Game::Wallet().GetGold(), BigInteger(7));
    Node* button = GetUI<UISheepfoldUpgrade>()->GetRectTransformButtonUpgrade();
    EXPECT_EQ(button->GetComponentInChildren<Text>()->GetText(), "Max");
    EXPECT_FALSE(button->GetComponent<Button>()->IsInteractable());
    EXPECT_FALSE(Sight::Shows("Next reward level"));
}

TEST_F(UpgradePopupTest, QuickClicksEachBuyTheNextLevel)
{
    // The factory starts at level 2, so this pays for the steps to 3 and to 4 and nothing more.
    // Had the second click charged the first one's price again, the gold would not come out at
    // zero.
    SetGold(Factory().GetCostFactoryUpgrade(2) + Factory().GetCostFactoryUpgrade(3));
    auto* popup = OpenUI<UIFactoryUpgrade>();
    popup->SetUpgradeData({});
    Click(popup->GetRectTransformButtonUpgrade());
    Click(popup->GetRectTransformButtonUpgrade());

    EXPECT_EQ(Factory().GetCurrentLevel(), 4);
    EXPECT_TRUE(Game::Wallet().GetGold().IsZero());
}

TEST_F(UpgradePopupTest, ARefusedUpgradeEarnsNoMilestone)
{
    Game::Data().GameOption().SetSheepfoldMultiple(1);
    Game::Data().GameOption().SetFactoryMultiple(2);
    SetGold(0);
    const int gems = Game::Wallet().GetGem();
    const int factoryMilestone = Factory().GetData()->m_upgradeRewardIndex;

    OpenUI<UISheepfoldUpgrade>()->SetUpgradeData(0);
    // The event is sent past the screen, so the refusal has to come from what the click runs and
    // not from a button that ignores taps.
    Click(GetUI<UISheepfoldUpgrade>()->GetRectTransformButtonUpgrade());
    Tap("m_buttonNext");
    Click(GetUI<UIFactoryUpgrade>()->GetRectTransformButtonUpgrade());
    // Leaves time for a reward that would arrive late, since the checks below are all for things
    // that must not happen.
    Wait(3);

    EXPECT_EQ(Game::Wallet().GetGem(), gems);
    EXPECT_EQ(Pen().GetData()->m_rewardUpgradeIndex, 0);
    EXPECT_EQ(Factory().GetData()->m_upgradeRewardIndex, factoryMilestone);
    EXPECT_FALSE(Game::Units().GetContentManager());
}

TEST_F(UpgradePopupTest, ATimeCutByLessThanAHundredthShowsNoGainRatherThanMinusNought)
{
    // From level 50 a pen's eating time falls by about 0.004 s a level, and the factory's pick-up time by as much
    // from its first level.
    Pen().GetData()->m_level = 120;
    Factory().GetData()->m_level = 1;
    const DataGroupFactory& factory = Game::Tables().FactoryInfo();
    // Makes sure that the tables still hold the case under test: with two decimals, anything below
    // 0.005 rounds to nothing and could be printed as a minus with a zero.
    ASSERT_LT(factory.GetFactoryUpgradeInfo(1).worker_pickup_time - factory.GetFactoryUpgradeInfo(2).worker_pickup_time,
              0.005f);
    OpenUI<UISheepfoldUpgrade>()->SetUpgradeData(0);
    EXPECT_FALSE(GetUI<UISheepfoldUpgrade>()->GetNode()->Find("m_statEating/m_textGain")->IsActiveSelf());
    EXPECT_FALSE(Sight::Shows("-0s"));
    Tap("m_buttonNext");

    Node* pickUp = GetUI<UIFactoryUpgrade>()->GetNode()->Find("m_statPickUpTime/m_textGain");
    EXPECT_FALSE(pickUp->IsActiveSelf());
    EXPECT_FALSE(Sight::Shows("-0s"));
    // Ten levels at about 0.004 s each cut some 0.04 s, which two decimals can show, so the same
    // text must now appear, with a value from 0.01 to 0.09.
    TapLabel("x10");
    ASSERT_TRUE(pickUp->IsActiveSelf());
    EXPECT_THAT(pickUp->GetComponent<Text>()->GetText(), testing::MatchesRegex(R"(-0\.0[1-9]s)"));
}

TEST_F(UpgradePopupTest, TheFactorysCloseHandlerRunsHoweverThePopupIsLeft)
{
    for (const char* way : {"tap m_buttonClose", "back", "tap m_buttonNext"}) {
        // A new counter for each way out, so that 1 means this opening's handler ran, and ran
        // once. Leaving by the next button counts as closing too.
        int calls = 0;
        OpenUI<UIFactoryUpgrade>()->SetUpgradeData([&calls] { ++calls; });
        Play(way);
        EXPECT_EQ(calls, 1) << way;
    }
}

TEST_F(UpgradePopupTest, TheTutorialHearsOfOneUpgradeAndOfTheClose)
{
    Save().UserData().m_tutorialState = TutorialState::Tutorial_3;
    SetGold(1000);
    int notices = 0;
    Game::Notice().NoticeChangeDialogueState.AddEventListener([&notices] { ++notices; });

    OpenUI<UISheepfoldUpgrade>()->SetUpgradeData(0);
    Tap("UISheepfoldUpgrade/m_buttonUpgrade");
    Tap("UISheepfoldUpgrade/m_buttonUpgrade");
    EXPECT_EQ(Pen().GetCurrentLevel(), 3);
    Play("tap m_buttonClose\ngone UISheepfoldUpgrade 0.2");
    // Two upgrades and a close would make three if each gave notice, so one of the upgrades must
    // stay silent.
    EXPECT_EQ(notices, 2);
}

TEST_F(UpgradePopupTest, TheFactoryHintReturnsUntilItIsTurnedOff)
{
    for (const char* answer : {"tap m_buttonOk", "tap m_buttonNeverAgain\ntap m_buttonOk"}) {
        Game::Notice().NoticeHelpFactoryUpgrade.SendEventNotice();
        // Sent twice on purpose: one tap on OK must clear the hint, so a second notice may not
        // stack another copy beneath the first.
        Game::Notice().NoticeHelpFactoryUpgrade.SendEventNotice();
        // The second answer needs the hint on screen again, so it also proves that a plain OK did
        // not turn it off for good.
        Play(answer);
        Step();
        EXPECT_FALSE(Sight::Shows("Wool is piling up"));
    }
    // After the second answer the same notice must show nothing.
    Game::Notice().NoticeHelpFactoryUpgrade.SendEventNotice();
    Step();
    EXPECT_FALSE(Sight::Shows("Wool is piling up"));
}

using MidgameUpgradePopupTest = GameFixture<Start::Midgame>;

TEST_F(MidgameUpgradePopupTest, TheFactoryShowsHowManyWorkersItHas)
{
    const auto workers = std::ssize(Game::Maker().GetTotalListWorker());
    // With a single worker, a popup that showed a fixed 1 would pass as well.
    ASSERT_GT(workers, 1);
    auto* popup = OpenUI<UIFactoryUpgrade>();
    popup->SetUpgradeData([] {});
    Wait(0.5);
    EXPECT_EQ(popup->GetNode()->Find("m_statWorkers/m_textValue")->GetComponent<Text>()->GetText(),
              std::to_string(workers));
}

} // namespace
