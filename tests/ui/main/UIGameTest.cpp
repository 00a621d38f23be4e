/*
 * Tests the main screen of the running game: its tabs, badges, boosts, unlocks, arrows and event
 * buttons. The tests change the game through its systems or through taps, and read the result from
 * the screen's nodes and from the list of open screens. Small helpers look up the main screen, a
 * node's visibility and a tab's badge at each call. Some start from a young farm, others from one
 * in midgame, and the emergency quest has a fixture that starts it with a target out of the farm's
 * reach.
 */
#include "ui/main/UIGame.h"
#include "data/ManagerData.h"
#include "data/tables/ContentsRows.h"
#include "game/contents/ContentDailyAd.h"
#include "game/contents/ContentGameEvent.h"
#include "game/contents/ContentQuest.h"
#include "game/structures/StructureSheepfold.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemDataItems.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemInGame.h"
#include "game/systems/GameSystemMaker.h"
#include "game/systems/GameSystemNotice.h"
#include "game/systems/GameSystemRoot.h"
#include "support/GameFixture.h"

namespace {

using Screens = std::vector<std::string>;

UIGame& MainScreen()
{
    // The main screen has to be open, as the result is dereferenced unchecked. It is looked up at
    // each call, so no reference is kept across a restart.
    return *GetUI<UIGame>();
}

bool IsShown(std::string_view name)
{
    // Takes a name or a path such as "m_buttonDailyAd/m_timer", which must exist. A node under a
    // hidden parent counts as not shown.
    return MainScreen().GetNode()->Find(name)->IsActiveInHierarchy();
}

bool HasBadge(TabContentType tab)
{
    return MainScreen().GetCurrentTabActiveNoticeIconState(tab) != ContentNoticeType::Inactive;
}

ContentGameEvent& Events()
{
    return Game::Contents().GameEvent();
}

using MainScreenTest = GameFixture<Start::Midgame>;
using FirstMainScreenTest = GameFixture<Start::Farm>;

TEST_F(MainScreenTest, ChoosingNoTabOnTheFarmChangesNothing)
{
    // Twice, because choosing a tab that is already chosen is also the way to close it.
    MainScreen().OnClickTab(TabContentType::None);
    MainScreen().OnClickTab(TabContentType::None);
    EXPECT_EQ(Sight::Screens(), Screens{"UIGame"});
    EXPECT_TRUE(IsShown("m_buttonQuest"));
}

TEST_F(MainScreenTest, GoingFromTabToTabLeavesExactlyOneScreenOpen)
{
    Tap("TabInventory");
    // The whole list is compared, in order, so a screen left open by the tab before would fail
    // here.
    EXPECT_EQ(Sight::Screens(), (Screens{"UIInventoryItem", "UIGame"}));
    Tap("TabAdBoost");
    EXPECT_EQ(Sight::Screens(), (Screens{"UIADBoost", "UIGame"}));
    EXPECT_EQ(MainScreen().GetSelectTab(), TabContentType::AdBoost);
    EXPECT_TRUE(IsShown("m_objTopPenelCover"));
    EXPECT_FALSE(IsShown("m_buttonQuest"));
    Tap("TabShop");
    EXPECT_EQ(Sight::Screens(), (Screens{"UIGame", "UIShop"}));
    // Leaving the shop brings up the daily ad popup over the farm, unlike the other tabs.
    Back();
    EXPECT_EQ(Sight::Screens(), (Screens{"UIGame", "UIDailyADReward"}));
}

TEST_F(MainScreenTest, EveryWayOutOfATabLeadsBackToTheFarm)
{
    // The same tab tapped again, the back key and the screen's own button. The path picks the
    // close button of that screen.
    for (const char* way : {"tap TabInventory", "back", "tap UIInventoryItem/m_buttonClose"}) {
        Tap("TabInventory");
        Play(way);
        EXPECT_EQ(Sight::Screens(), Screens{"UIGame"}) << way;
        EXPECT_TRUE(IsShown("m_buttonQuest")) << way;
        EXPECT_FALSE(IsShown("m_objTopPenelCover")) << way;
    }
}

TEST_F(FirstMainScreenTest, TheGoldQuestCanBeClaimedFromItsGoalOn)
{
    const ContentQuest& quest = Game::Contents().Quest();
    // What is still missing to the goal, less one. The next single gold must make the button
    // appear.
    Game::Wallet().AddGold(quest.GetTargetQuestGold() - quest.GetQuestGoldCurrentSaveGold() - 1);
    EXPECT_FALSE(IsShown("m_buttonQuestGold"));
    Game::Wallet().AddGold(1);
    Play("tap m_buttonQuestGold\nuntil UIQuestGoldReward 1");
}

TEST_F(MainScreenTest, APermanentDoubleMultipliesTheSumOfTheBoosts)
{
    constexpr int TripleBoost = 20;
    constexpr int FivefoldBoost = 60;
    EXPECT_TRUE(Sight::Shows("Income x1"));
    Game::Items().AddADBoostTime(5400);
    for (const int boost : {TripleBoost, FivefoldBoost}) {
        // The item is added and taken away again, so the boost has to hold on after its item is
        // spent.
        Game::Items().AddItemBoost(boost, 1);
        Game::Items().AddItemBoost(boost, -1);
    }
    Wait(0.5);
    // 2 * (3 + 5) = 16: the ad boost doubles the sum of the two others. Adding all three would
    // give x10, multiplying them x30.
    EXPECT_TRUE(Sight::Shows("Income x16"));
}

TEST_F(MainScreenTest, TheBoostTabCountsDownAndThenCallsAgain)
{
    Game::Items().AddADBoostTime(60);
    MainScreen().SetAutoTabActiveNoticeIcon(TabContentType::AdBoost, false);
    Wait(0.5);
    EXPECT_TRUE(IsShown("m_boostGauge"));
    // About 59.5 s are left, and the label drops the fraction.
    EXPECT_EQ(MainScreen().GetNode()->Find("m_boostGauge/label")->GetComponent<Text>()->GetText(), "00:00:59");

    // Only the device clock jumps, so the boost has to end by the clock and not by the frames
    // played.
    MoveDeviceClock(60);
    Wait(0.5);
    EXPECT_FALSE(IsShown("m_boostGauge"));
    EXPECT_TRUE(HasBadge(TabContentType::AdBoost));
    EXPECT_TRUE(Sight::Shows("Income x1"));
}

TEST_F(FirstMainScreenTest, TheMapsBadgeFollowsThePriceOfAReset)
{
    // Brings the gold to exactly the price, whether the farm had more or less before. At the price
    // the badge shows; one gold below it is gone.
    Game::Wallet().AddGold(Game::Tables().SheepfoldInfo().GetCostSheepfoldReset(0) - Game::Wallet().GetGold());
    EXPECT_TRUE(HasBadge(TabContentType::WorldMap));
    Game::Wallet().AddGold(-1);
    EXPECT_FALSE(HasBadge(TabContentType::WorldMap));
}

TEST_F(FirstMainScreenTest, NoBadgeShowsDuringTheTutorialAndTheLockedMapTakesNoTap)
{
    Save().UserData().m_tutorialState = TutorialState::Tutorial_5;
    MainScreen().SetTabActiveNoticeIcon(TabContentType::Shop, ContentNoticeType::Active_WithAnimation);
    EXPECT_FALSE(HasBadge(TabContentType::Shop));

    // A tap at a point of the screen, because the tab is locked and must not react.
    TapAt({644, 60});
    EXPECT_EQ(MainScreen().GetSelectTab(), TabContentType::None);
}

TEST_F(MainScreenTest, ContentsUnlockWithTheirPens)
{
    using enum OpenContentType;
    const std::vector<std::pair<OpenContentType, int>> pensNeeded{
        {ART, 3}, {WorldMap, 4}, {Expedition, 5}, {Review, 5}, {WAREHOUSE, 30}};
    for (const auto& [content, pens] : pensNeeded)
        Save().SetOpenContentState(content, false);

    for (int open = 2; open <= 5; ++open) {
        // The pens are opened in the data alone, and the notice is sent by hand afterwards. It
        // names pen 0 in each round, so the unlocks must follow from the number of open pens, not
        // from the pen in the notice. With 3 open only ART unlocks, with 4 WorldMap joins it, and
        // WAREHOUSE stays closed throughout.
        for (StructureSheepfold* pen : Game::Maker().GetTotalListSheepfold())
            pen->GetData()->m_eventState = pen->Index() < open ? EventSheepfoldState::Open : EventSheepfoldState::Lock;
        Game::Notice().NoticeChangeSheepfold.SendEventNotice(0, Game::Maker().GetSheepfold(0),
                                                             EventSheepfoldState::Open);
        for (const auto& [content, pens] : pensNeeded)
            EXPECT_EQ(Save().GetOpenContentState(content), open >= pens) << EnumName(content) << " at " << open;
        EXPECT_EQ(IsShown("m_buttonExploration"), open >= 5);
        EXPECT_EQ(Sight::IsOpen("UIReview"), open >= 5);
    }
}

TEST_F(MainScreenTest, TheDailyAdsButtonRestsUntilMidnight)
{
    // Takes all rewards of the day, which is what makes the button rest.
    for (int taken = 0; taken < ContentDailyAd::RewardsPerDay; ++taken)
        Game::Contents().DailyAD().SetNextReward();
    Wait(1);
    const auto* button = MainScreen().GetNode()->Find("m_buttonDailyAd")->GetComponent<Button>();
    EXPECT_FALSE(button->IsInteractable());
    // The seconds are left out, as they depend on the frames played so far. Just under 15 hours
    // remain until midnight, so the jump of 15 hours below passes it.
    EXPECT_TRUE(Sight::Shows("14:59:"));

    MoveDeviceClock(15 * 3600);
    Wait(1);
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_FALSE(IsShown("m_buttonDailyAd/m_timer"));
    EXPECT_TRUE(IsShown("m_buttonDailyAd/m_badge"));
}

TEST_F(MainScreenTest, TheArrowsLeadToTheEndsOfTheFarm)
{
    // The view starts at the top, where there is nothing further up to go to.
    EXPECT_FALSE(IsShown("m_buttonUp"));
    Play("tap m_buttonDown\nwait 4");
    EXPECT_NEAR(Game::Root().GetMoveCamera()->GetNode()->GetPosition().y, Game::InGame().GetBottomCameraPosition().y,
                0.1);
    Play("tap m_buttonUp\nwait 4");
    EXPECT_FALSE(IsShown("m_buttonUp"));
}

TEST_F(MainScreenTest, TheMusiciansButtonFirstBringsHimIntoView)
{
    // He is out of view after the trip down, so the first tap only moves the view; the second
    // opens his screen.
    Play("tap m_buttonDown\nwait 4\nevent Musician\ntap m_buttonEventMusician\nwait 4\ngone UIEventMusician");
    Play("tap m_buttonEventMusician\nuntil UIEventMusician 1");
}

TEST_F(MainScreenTest, AnEventThatIsIgnoredEndsWithItsCountdown)
{
    using enum EventContentType;
    for (const EventContentType kind : {EventMusician, EventMole, EventEmergency, EventTreasureHunt}) {
        // The button's name is put together from the enumerator, so renaming either breaks the
        // lookup.
        const std::string button = "m_button" + std::string(EnumName(kind));
        Events().StartEventContent(kind, true);
        // The treasure hunt is timed by its own end time, the others by the limit in their table
        // row.
        const double seconds = kind == EventTreasureHunt
                                   ? (Events().GetEventTreasureHuntTime() - DateTime::Now()).TotalSeconds()
                                   : ContentGameEvent::GetEventInfo(kind).limit_time;
        Wait(seconds - 1);
        EXPECT_TRUE(IsShown(button)) << button;
        // 2.5 s past the end, which leaves time for the button to go. Each event has to be over
        // before the next one is started.
        Wait(3.5);
        EXPECT_FALSE(IsShown(button)) << button;
        EXPECT_FALSE(Events().GetEventActiveState(kind)) << button;
    }
}

class EmergencyTest : public GameFixture<Start::Midgame> {
protected:
    /// For far more than the farm earns.
    void StartQuest()
    {
        // The target is set before the notice goes out, so it is in place when the quest starts.
        Events().SetEventEmergencyTarget(m_target);
        Events().SetStampEventEmergency(1);
        Game::Notice().NoticeEventContents.SendEventNotice(EventContentType::EventEmergency, true, {true});
    }

    // Set after the base fixture is built, so the wallet already holds the loaded gold.
    const BigInteger m_target = Game::Wallet().GetGold() * 1000;
};

TEST_F(EmergencyTest, OnlyIncomeCountsAndOnlyUntilTheTargetIsMet)
{
    StartQuest();
    Game::Wallet().AddGold(m_target - 1);
    // Spending must not count against the quest. If it did, the single gold added below would
    // leave it 500 short.
    Game::Wallet().AddGold(-500);
    EXPECT_TRUE(MainScreen().GetActiveEventEmergencyState());
    Game::Wallet().AddGold(1);
    EXPECT_FALSE(MainScreen().GetActiveEventEmergencyState());
    EXPECT_TRUE(Sight::IsOpen("UIEventEmergency"));
}

TEST_F(EmergencyTest, OneLostWhileWatchingOffersARetry)
{
    StartQuest();
    Wait(61);
    Tap("m_buttonFailADRetry");
}

TEST_F(EmergencyTest, OneLostWhileAwayOpensNothingAndMakesWayForTheNextEvent)
{
    StartQuest();
    Away(90);
    Play("wait 6\ntap m_btnClose\nwait 1"); // the ad that greets a returning player
    EXPECT_FALSE(Sight::IsOpen("UIEventEmergency"));
    EXPECT_FALSE(Events().GetEventActiveState(EventContentType::EventEmergency));
}

} // namespace
