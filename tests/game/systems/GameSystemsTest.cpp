/*
 * Plays a midgame farm, and at the end a new account, to check the systems shared by the whole
 * game: timers, wallet, expeditions, camera, effect pool and the order of release. Many tests
 * concern what happens when two things overlap, such as a screen opening during a drag or a quit
 * during a farm change. Those that restart or kill the game then wait for it to load, because
 * their expectations concern what the save carried over.
 */
#include "data/ManagerData.h"
#include "engine/base/Time.h"
#include "game/GameManager.h"
#include "game/effects/WorldEffects.h"
#include "game/structures/StructureSheepfold.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataFarm.h"
#include "game/systems/GameSystemDataItems.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataUnits.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemInGame.h"
#include "game/systems/GameSystemNotice.h"
#include "game/systems/GameSystemPool.h"
#include "game/systems/GameSystemRoot.h"
#include "game/systems/GameSystemTimer.h"
#include "shell/screens/ManagerUI.h"
#include "support/GameFixture.h"
#include "ui/main/UIGame.h"
#include "ui/settings/UIGameQuit.h"

namespace {

using GameSystemsTest = GameFixture<Start::Midgame>;

enum class TestKey { First, Second };

// Zero is the top of the farm, and the value falls as the camera moves down.
float CameraHeight()
{
    return Game::Root().GetMoveCamera()->GetNode()->GetPosition().y;
}

TEST_F(GameSystemsTest, TimersTickOnTheDeviceClockAndMayRemoveEachOther)
{
    GameSystemTimer& timers = Game::Timer();
    std::string trail;
    const GameTimer::OnTime note = [&](int, TimerState state, TimeSpan) { trail += EnumName(state) + " "; };
    // Stops scaled game time, so any tick recorded below must come from the device clock.
    Time::SetScale(0);
    const int id = timers.CreateTimer(TestKey::First, DateTime::Now().AddHours(1), note, {});
    // Using the same key again keeps the timer and its id but brings the end forward from an hour
    // to a quarter of a second. The empty callbacks must not replace the first one, or the trail
    // would lack its TimeOut.
    EXPECT_EQ(timers.CreateTimer(TestKey::First, DateTime::Now().AddSeconds(0.25), {}, {}), id);
    Wait(1);
    EXPECT_THAT(trail, testing::MatchesRegex("(Start )(TimeIn )+TimeOut "));

    trail.clear();
    timers.CreateTimer(TestKey::First, DateTime::Now().AddHours(1), {}, [&] { trail += "removed, yet it ended"; });
    // Both timers are due once the clock jumps an hour. The second one's end removes the first,
    // whose own end callback must then stay silent, so the trail remains empty.
    timers.CreateTimer(TestKey::Second, DateTime::Now().AddHours(1), {}, [&] { timers.RemoveTimer(TestKey::First); });
    MoveDeviceClock(3600);
    Wait(0.2);
    EXPECT_EQ(trail, "");
    EXPECT_FALSE(timers.GetTimer(TestKey::Second));
}

TEST_F(GameSystemsTest, TheAdBoostCountsDifferentlyInTheRateAndInSales)
{
    const BigInteger plainRate = Game::Wallet().GetMapProductPerSecond();
    Game::Items().AddADBoostTime(3600);
    Game::Items().AddItemBoost(DataGroupSave::UnlimitedDoubleIndex, 1);
    EXPECT_EQ(Game::Wallet().GetMapProductPerSecond(), plainRate * 5);
    // The same two boosts raise the rate fivefold but a sale fourfold, 100 becoming 400, so
    // neither factor can stand in for the other.
    EXPECT_EQ(Game::InGame().FactoryEarnGold(100), 400);

    for (const int tripleThenFivefold : {20, 60}) {
        Game::Items().AddItemBoost(tripleThenFivefold, 1);
        // Takes back the item just added, so the net count is zero; the boosts must nevertheless
        // show in the multiplier read from the screen below.
        Game::Items().AddItemBoost(tripleThenFivefold, -1);
    }
    Wait(0.3);
    Play(R"(see "x32")");
}

TEST_F(GameSystemsTest, RewardsStillPendingArriveAtTheNextStart)
{
    const int gems = Game::Wallet().GetGem();
    Game::Wallet().AddStorageGem(40);
    // Drawing 15 from the 40 pending gems pays them into the wallet and returns the 25 left. The
    // restart pays out those 25, which makes 40 in total.
    EXPECT_EQ(Game::Wallet().AddStorageGem(-15), 25);
    EXPECT_EQ(Game::Wallet().GetGem(), gems + 15);
    Restart();
    Until("Scene_Game");
    EXPECT_EQ(Game::Wallet().GetGem(), gems + 40);
}

TEST_F(GameSystemsTest, AnExpeditionBringsEachKindAtMostOnce)
{
    const auto expedition = Game::Progress().GetDataSaveExpedition(EXPEDITION_TYPE::EXPEDITION_GEM_50);
    const TableExpedition& row = *Game::Progress().GetDataTableExpedition(expedition->m_type);
    for (int trip = 0; trip < 200; ++trip) {
        Game::Progress().SetExpeditionReward(*expedition);
        std::set<EXPEDITION_REWARD_TYPE> kinds;
        const auto& rewards = Game::Tables().LocalData().GetListRewardExpedition();
        for (const auto& reward : rewards)
            kinds.insert(reward->type);
        // A set drops duplicates, so equal sizes mean no kind came twice. The size limits below
        // also require that a trip replaces the previous list: one that kept growing would soon
        // exceed the maximum.
        ASSERT_EQ(kinds.size(), rewards.size());
        ASSERT_THAT(std::ssize(rewards), testing::AllOf(testing::Ge(row.reward_min), testing::Le(row.reward_max)));
    }
}

TEST_F(GameSystemsTest, TheCameraFollowsTheFingerWithinItsLimits)
{
    Drag({360, 400}, {360, 700});
    Wait(2);
    EXPECT_LE(CameraHeight(), -3);
    // Eight flings are meant to push well beyond the end, where the camera must rest exactly on
    // its limit.
    for (int fling = 0; fling < 8; ++fling)
        Drag({360, 300}, {360, 1000});
    Wait(2);
    EXPECT_EQ(CameraHeight(), Game::InGame().GetLimitCameraPosition().y);

    Game::Root().GetMoveCamera()->MoveToTop();
    Wait(1);
    EXPECT_EQ(CameraHeight(), 0);
    OpenUI<UIGameQuit>();
    Drag({360, 300}, {360, 1000});
    EXPECT_EQ(CameraHeight(), 0) << "a popup holds the farm still";
}

TEST_F(GameSystemsTest, AFlingGlidesOnUntilTheNextTouch)
{
    Drag({360, 300}, {360, 800});
    // Read right after the finger lifts, so any further drop comes from the glide and not from the
    // drag.
    const float atRelease = CameraHeight();
    Wait(0.1);
    EXPECT_LT(CameraHeight(), atRelease - 0.1f);

    TapAt({20, 640});
    const float caught = CameraHeight();
    Wait(1);
    EXPECT_EQ(CameraHeight(), caught);
}

TEST_F(GameSystemsTest, AScreenThatOpensDuringADragLeavesTheFarmTappable)
{
    AfterEachFrame([] {
        // Opens the screen in the middle of the drag, once the camera has visibly moved. The
        // second condition prevents another one from opening on the following frames.
        if (CameraHeight() < -1 && !GetUI<UIGameQuit>())
            OpenUI<UIGameQuit>();
    });
    Drag({360, 400}, {360, 700});
    // The hook has to go before the screen is closed: the camera is still below -1, so it would
    // open the screen again.
    AfterEachFrame({});

    // With no touch, whose release would end the lock as well.
    Play("back\n gone UIGameQuit 1");
    std::string whyNot;
    EXPECT_TRUE(Sight::AimAtName("SheepfoldNormal/m_buttonUpgrade", whyNot)) << whyNot;
}

TEST_F(GameSystemsTest, AnEffectGoesHomeWithItsCarrierAndIsNotLentOnceDestroyed)
{
    Node* carrier = Node::Create("Carrier");
    const Ref effect = Game::Pool().GetEffectAffection(carrier);
    effect->ShowAffectionEffectStraight();
    // The effect being shown is in use, so a second request for the same carrier must get a
    // different one.
    EXPECT_NE(Game::Pool().GetEffectAffection(carrier), effect.Get());
    carrier->Destroy();
    // The carrier's destruction is completed within the frame. The effect must outlive it and be
    // free to lend again.
    Step();
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->IsFree());

    // One whose destruction waits for the end of the frame is no longer lent.
    effect->GetNode()->Destroy();
    EXPECT_NE(Game::Pool().GetEffectAffection(Node::Create("Another")), effect.Get());
}

TEST_F(GameSystemsTest, QuittingDuringAFarmChangeReleasesAVisitorOnce)
{
    Play("visitor Animal");
    int departures = 0;
    Game::Notice().NoticeChangeWildAnimalState.AddEventListener([&] { ++departures; });
    // The restart follows at once, while the farm change is still under way. The visitor may be
    // reported gone just once, and the change itself must still count after loading.
    Game::Farm().SetMapReset(0, true);
    Restart();
    EXPECT_EQ(departures, 1);
    Until("Scene_Game");
    EXPECT_EQ(Game::Data().GetResetCount(), 1);
}

TEST_F(GameSystemsTest, TheContentModulesGoAfterTheMainScreen)
{
    ASSERT_TRUE(GetUI<UIGame>());
    Game::Contents().Release();
    EXPECT_FALSE(GetUI<UIGame>());
    Restart();
    Until("UIGame");
}

TEST_F(GameSystemsTest, PausingOrQuittingAfterTheReleaseStillSaves)
{
    Game::Manager().Release();
    // A second release must do no harm.
    Game::Manager().Release();
    // Added after the release, so the gems can be there at the next start only if the pause or the
    // kill still wrote the save.
    Save().AddGem(7);
    const int gems = Save().GetGem();
    Away(1);
    Kill();
    Until("Scene_Game");
    EXPECT_EQ(Save().GetGem(), gems);
}

using NewAccountTest = GameFixture<Start::New>;

TEST_F(NewAccountTest, ItGetsGoldGemsAndADogOnce)
{
    Play("until UIIntroCartoon\n wait 1\n tap m_btnSkip");
    // The second launch must find the same amounts: 300 gold and not 600, 10 gems and not 20, and
    // still a single dog.
    for (int launch = 0; launch < 2; ++launch) {
        Until("the farm", [] { return Game::IsRunning(); });
        EXPECT_EQ(Game::Wallet().GetGold(), 300);
        EXPECT_EQ(Game::Wallet().GetGem(), 10);
        EXPECT_EQ(Game::Units().GetEquipSheepdogData().size(), 1u);
        EXPECT_TRUE(Game::InGame().GetSheepfold(0)->GetSheepdog());
        Restart();
    }
}

} // namespace
