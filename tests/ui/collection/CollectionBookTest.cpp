/*
 * Plays the collection book's pages in a running midgame: products and their chests, skins and
 * their upgrades, paintings with their visitors, and seeds. A test usually prepares the save
 * first, then opens a page, taps through a script or the driver, and checks the save or the page's
 * nodes. Scripts and direct calls act on the same game, so they can be mixed freely. A second
 * fixture measures the warehouse cards at several screen heights.
 */
#include "engine/render/Camera.h"
#include "game/contents/ContentCollection.h"
#include "game/contents/ContentSkin.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemDataItems.h"
#include "game/systems/GameSystemDataProgress.h"
#include "shell/screens/ManagerUI.h"
#include "shell/translation/ManagerTranslate.h"
#include "support/DownloadedTables.h"
#include "support/GameFixture.h"
#include "ui/collection/UICollection.h"
#include "ui/collection/UICollectionArt.h"
#include "ui/collection/UICollectionArtSheep.h"
#include "ui/collection/UICollectionWarehouse.h"
#include "ui/common/TabBar.h"

namespace {

class CollectionBookTest : public GameFixture<Start::Midgame> {
protected:
    DataSaveUserInfo& User() { return Save().UserData(); }
    static ContentSkin& Skins() { return Game::Contents().Skin(); }

    void TurnTo(const std::string& page)
    {
        // The page's name serves for both its tab and its screen: "Art" taps TapArt and waits for
        // UICollectionArt. The book is opened from its main tab first.
        Play("tap TabCollection\nwait 0.5\ntap Tap" + page + "\nuntil UICollection" + page + " 1");
    }

    /// The food's next upgrade then takes 135 minutes.
    std::shared_ptr<DataSaveSkin> StartLongUpgrade()
    {
        // This is the live save record, so a test that gets it back can move its completeTime and
        // watch its state.
        const auto food = Skins().GetCurrentSaveSkin(SKIN_TYPE::FOOD);
        food->lv = 9;
        User().m_productionPoint = 100;
        TurnTo("Warehouse");
        Tap("m_btnUpgrade#0");
        return food;
    }
};

TEST_F(CollectionBookTest, WhoeverOpenedTheBookHearsOnceThatItsLastPageClosed)
{
    int closings = 0;
    TurnTo("Warehouse");
    // The callback is given to the warehouse page, but the art page is the last to close, two tabs
    // later. Changing tabs must therefore pass the callback along without calling it.
    GetUI<UICollectionWarehouse>()->AddOnClose([&closings] { ++closings; });
    Play("tap TapProduct\nwait 0.2\ntap TapArt\nwait 0.2\ngone UICollectionProduct");
    EXPECT_EQ(closings, 0);
    Play("tap m_btnClose\ngone UICollectionArt 1\ngone \"Collection\" 1");
    EXPECT_EQ(closings, 1);
}

TEST_F(CollectionBookTest, TheOlderCoverShowsTheProductPageUnderItsProductsTabAndTakesItAlongWhenItCloses)
{
    auto* cover = OpenUI<UICollection>({.useAnimation = false, .useBackground = false});
    Play("until UICollectionProduct 1");
    // The product tab has index 1 in the bar.
    EXPECT_EQ(cover->GetNode()->GetComponentInChildren<TabBar>()->GetSelected(), 1);
    cover->CloseSelf();
    Play("gone UICollectionProduct 1");
}

TEST_F(CollectionBookTest, ALockedTabOnlySaysWhenItOpens)
{
    // Locked by hand, so the tap must bring up the notice and leave the product page standing.
    Save().SetOpenContentState(OpenContentType::WAREHOUSE, false);
    TurnTo("Product");
    Play("tap TapWarehouse\nuntil \"Opens with pen 30\" 1\ngone UICollectionWarehouse\nuntil UICollectionProduct 1");
}

TEST_F(CollectionBookTest, ASetCompletedQuietlyIsReadyOnceItsChestIsTapped)
{
    ContentCollection& collection = Game::Contents().Collection();
    // Products added this way complete the set but leave its state at LOCK. The first tap on the
    // chest has to notice that and make it ready.
    for (const int product : collection.GetTableCollectProduct(0)->GetProducts())
        Game::Progress().AddProduct(product, 1);
    EXPECT_EQ(collection.GetSaveCollectProduct(0)->state, COLLECT_PRODUCT_REWARD_STATE::LOCK);
    TurnTo("Product");
    Tap("m_btnReward#0");
    EXPECT_EQ(collection.GetSaveCollectProduct(0)->state, COLLECT_PRODUCT_REWARD_STATE::ENABLE_UNLOCK);
}

TEST_F(CollectionBookTest, EachKindOfChestPaysOnceForASet)
{
    constexpr int GemSet = 0, BoostSet = 1, TicketSet = 2;
    ContentCollection& collection = Game::Contents().Collection();
    // Two of each product in three sets of four, so that one of each is left after a set has paid.
    for (int product = 0; product < 12; ++product)
        collection.AddProduct(product, 2);
    TurnTo("Product");
    for (const int set : {GemSet, BoostSet, TicketSet}) {
        const std::string chest = "m_btnReward#" + std::to_string(set);
        // This tap comes before the reward and the owned amount are read, so the two taps further
        // down are the ones measured.
        Tap(chest);
        // For the gem set this is an amount; for the other two it names which boost or ticket is
        // given, and one of it is added.
        const int reward = collection.GetSaveCollectProduct(set)->reward;
        const auto owned = [&] {
            if (set == GemSet)
                return User().m_gem;
            return set == BoostSet ? Game::Items().GetItemBoost(reward) : Game::Items().GetItemTimeTicket(reward);
        };
        const int before = owned();
        Tap(chest);
        // The second tap follows at once and must not pay again.
        Tap(chest);
        Wait(5);
        EXPECT_EQ(owned() - before, set == GemSet ? reward : 1) << set;
        // Product 4 * set is the first of its set: 0, 4 and 8. Two were added and one was spent,
        // so one is left, and the set counts as complete again.
        EXPECT_EQ(collection.GetDataSaveProduct(4 * set)->count, 1);
        EXPECT_EQ(collection.GetSaveCollectProduct(set)->state, COLLECT_PRODUCT_REWARD_STATE::ENABLE_UNLOCK);
    }
}

TEST_F(CollectionBookTest, ASkinIsUpgradedAndAnotherEquipped)
{
    // A second food skin is needed for the later "Use", which makes skin 1 the current one.
    Skins().GetSkin(SKIN_TYPE::FOOD, 1);
    User().m_productionPoint = 20;
    TurnTo("Warehouse");
    // The 20 points are exactly the price, so none remain. The text "00:04:5" matches any time
    // from 4:50 to 4:59, which leaves room for the seconds that pass, and moving the clock by 300
    // seconds ends the five minutes. One second after collecting, the new level must still be
    // hidden; it appears shortly after.
    Play(R"(tap m_btnUpgrade#0
            expect user.m_productionPoint == 0
            until "00:04:5" 2
            clock 300
            until "Done!" 3
            tap m_btnComplete
            wait 1
            gone "LV2"
            until "LV2" 1
            tap m_btnChange#0
            wait 0.5
            tap "Use"
            expect user.m_currentSkinFood == 1
            back
            gone UISkinList 1
            see "LV6")");
}

TEST_F(CollectionBookTest, TheTimeBarShowsOnlyWhileAnUpgradeRuns)
{
    Skins().GetSkin(SKIN_TYPE::FOOD, 1);
    User().m_productionPoint = 20;
    TurnTo("Warehouse");
    Node& gauge = *GetUI<UICollectionWarehouse>()->GetNode()->Find("m_gaugeTime");
    // The bar has two visible parts, its own image and its fill, and counts as hidden only when
    // both are off.
    const auto isBarDrawn = [&gauge] {
        return gauge.GetComponent<Image>()->IsEnabled() || gauge.Find("fill")->IsActiveInHierarchy();
    };
    EXPECT_FALSE(isBarDrawn());
    // The page shows the duration of five minutes even before the upgrade starts, so that text
    // cannot tell whether one is running.
    Play("see \"00:05:00\"\ntap m_btnUpgrade#0\nwait 1");
    EXPECT_TRUE(isBarDrawn());
    Play("clock 300\nuntil \"Done!\" 3");
    EXPECT_FALSE(isBarDrawn());
}

TEST_F(CollectionBookTest, AFourthAdMustWaitAnHour)
{
    const auto food = StartLongUpgrade();
    const DateTime end = food->completeTime;
    // Three ads take 90 of the 135 minutes. About 45 remain, enough for another half hour, so it
    // is the hour's wait that blocks the fourth ad and not a lack of time to cut.
    for (int ad = 0; ad < 3; ++ad)
        Play("until \"-30 min\"\ntap m_btnReduceTimeAds\nwait 6\nback\nwait 1");
    // Matches 59:50 to 59:59, the start of the countdown from an hour.
    Play("see \"59:5\"\nwait 10");
    EXPECT_FALSE(GetUI<UICollectionWarehouse>()
                     ->GetNode()
                     ->Find("m_btnReduceTimeAds")
                     ->GetComponent<Button>()
                     ->IsInteractable());
    // Asks past the disabled button: the rule must hold in the game's logic as well, so the end
    // time stays at 90 minutes less.
    Skins().ReduceUpgradeTimeByAds(SKIN_TYPE::FOOD);
    EXPECT_EQ(food->completeTime, end.AddMinutes(-90));
}

TEST_F(CollectionBookTest, FinishingNowCostsFiveGemsAMinuteAndAnAdHalfAnHour)
{
    const auto food = StartLongUpgrade();
    // The price is five gems for each whole minute left and one more: 45 * 5 + 1 = 226 here, and
    // 29 * 5 + 1 = 146 below. The ad is offered at 45 minutes but not at 29:59, when less than its
    // half hour is left.
    food->completeTime = DateTime::Now().AddSeconds(45 * 60 + 20);
    Play("until \"00:45:1\" 1\nsee \"226\"\nsee \"-30 min\"");
    food->completeTime = DateTime::Now().AddSeconds(29 * 60 + 59);
    Play("until \"00:29:5\" 1\nsee \"146\"\ngone \"-30 min\"");
}

TEST_F(CollectionBookTest, AnUpgradeIsPaidForAndCollectedOnceHoweverOftenItIsAsked)
{
    const auto food = StartLongUpgrade();
    Wait(0.5);
    ASSERT_EQ(food->state, SKIN_STATE::UPGREADE);
    const int level = food->lv;
    // Enough to pay twice: 135 minutes cost at most 676 gems, so two payments would take 1352. A
    // wrong second payment would thus show up in the balance and not be refused for want of gems.
    User().m_gem = 2000;
    const int gems = User().m_gem;
    const int cost = Skins().GetForceUpgradeCost(SKIN_TYPE::FOOD);
    // A second tap before the next tick of the skin's timer must not pay again.
    Skins().ForceUpgradeComplete(SKIN_TYPE::FOOD);
    Skins().ForceUpgradeComplete(SKIN_TYPE::FOOD);
    EXPECT_EQ(User().m_gem, gems - cost);
    Skins().CompleteUpgradeSkin(SKIN_TYPE::FOOD);
    // The second call finds nothing left to collect, so the level rises by one and not by two.
    Skins().CompleteUpgradeSkin(SKIN_TYPE::FOOD);
    EXPECT_EQ(food->lv, level + 1);
}

TEST_F(CollectionBookTest, GemsThatJustCoverTheRestOfAnUpgradeFinishIt)
{
    const auto food = StartLongUpgrade();
    Wait(0.5);
    // The exact price is the edge case: it must be accepted and leave zero, not be treated as one
    // gem short.
    User().m_gem = Skins().GetForceUpgradeCost(SKIN_TYPE::FOOD);
    Skins().ForceUpgradeComplete(SKIN_TYPE::FOOD);
    EXPECT_EQ(User().m_gem, 0);
    EXPECT_NE(food->state, SKIN_STATE::UPGREADE);
}

TEST_F(CollectionBookTest, FinishingAfterTheEndTimeCostsOneGem)
{
    const auto food = StartLongUpgrade();
    const int gems = User().m_gem;
    // Ten minutes overdue must not lower the price below its minimum. No whole minute is left to
    // pay for, so only the one extra gem is charged.
    food->completeTime = DateTime::Now().AddMinutes(-10);
    Play("wait 0.5\ntap m_btnGemComplete\ngone \"Finish now\"");
    EXPECT_EQ(User().m_gem, gems - 1);
    EXPECT_EQ(food->state, SKIN_STATE::COMPLETE);
}

TEST_F(CollectionBookTest, OnlyAPaintingWhoseChapterIsPastIsUncovered)
{
    // No chapter asks for painting 1.
    const DownloadedTables tables;
    // Keeps two chapters, which ask for paintings 0 and 2. The game is restarted afterwards so
    // that it loads the edited table.
    tables.Edit("Game/Contents/table_story_oldman", [](auto& rows) {
        rows.erase(rows.begin() + 2, rows.end());
        rows[0]["target"] = 0;
        rows[1]["target"] = 2;
    });
    Play("restart\nuntil UIGame\nwait 3");
    // All three are owned, which shows that owning a painting is not enough to uncover it.
    for (const int art : {0, 1, 2})
        Game::Progress().GetSaveArt(art)->isGet = true;
    // Chapter 0 is now past and chapter 1 is the current one, so only painting 0 may open. The
    // covered paintings are tapped first, while no detail window is up that could hide a wrong
    // opening.
    User().m_currentStoryOldmanIndex = 1;
    TurnTo("Art");
    Play("tap m_btnArt#1\ntap m_btnArt#2\ngone UICollectionArtDetail\ntap m_btnArt#0\nuntil UICollectionArtDetail 1");
}

TEST_F(CollectionBookTest, TheVisitorsGoOnWithTheirStories)
{
    // The two visitors are in different states on purpose: the girl, in progress, answers a tap
    // with her quest, and the old man, whose story is open, with a dialogue.
    User().m_currentStoryOldmanState = STORY_STATE::OPEN;
    User().m_currentStoryGirlState = STORY_STATE::PROGRESS;
    User().m_currentStoryGirlIndex = 1;
    User().m_listCatchingStorySheep = std::vector{1100, 1101};
    TurnTo("Art");
    EXPECT_EQ(GetUI<UICollectionArt>()->GetNode()->GetComponentsInChildren<UICollectionArtSheep>().size(), 1u);
    Play("tap m_btnGirl\nuntil UIStoryGetQuest 1\nwait 1\nback\ntap m_btnOldMan\nuntil UIDialogue 1");
}

TEST_F(CollectionBookTest, AVisitorsBubbleStartsOverWhenTheLanguageChanges)
{
    User().m_currentStoryGirlState = STORY_STATE::PROGRESS;
    TurnTo("Art");
    const Node& bubble = *GetUI<UICollectionArt>()->GetNode()->Find("m_girl/m_objMessage");
    // The bubble comes up after about three seconds on the page, so the wait runs slightly past
    // that.
    Wait(3.1);
    ASSERT_TRUE(bubble.IsActiveInHierarchy());
    Managers::Translate()->ChangeLanguage(LANGUAGE_TYPE::DE);
    // One frame after the change the bubble must be hidden, and it then needs the full wait again.
    // The node is looked up once, so it has to survive the change of language.
    Step();
    EXPECT_FALSE(bubble.IsActiveInHierarchy());
    Wait(3.1);
    EXPECT_TRUE(bubble.IsActiveInHierarchy());
}

TEST_F(CollectionBookTest, OnceTheGirlsStoryIsOverTheGalleryIsEmptyAndCovered)
{
    // Painting 0 is owned and the old man's index has moved beyond 0, yet tapping it opens nothing
    // once the girl's state is COMPLETE. The caught sheep are still in the save, but the gallery
    // shows none.
    Game::Progress().GetSaveArt(0)->isGet = true;
    User().m_currentStoryOldmanIndex = 2;
    User().m_currentStoryOldmanState = STORY_STATE::PROGRESS;
    User().m_currentStoryGirlState = STORY_STATE::COMPLETE;
    User().m_listCatchingStorySheep = std::vector{1100, 1101};
    TurnTo("Art");
    Node* gallery = GetUI<UICollectionArt>()->GetNode();
    EXPECT_TRUE(gallery->GetComponentsInChildren<UICollectionArtSheep>().empty());
    for (const char* visitor : {"m_btnOldMan", "m_btnGirl"})
        EXPECT_FALSE(gallery->Find(visitor)->IsActiveInHierarchy()) << visitor;
    Play("tap m_btnArt#0\nwait 0.5\ngone UICollectionArtDetail");
}

TEST_F(CollectionBookTest, SeedsAreSoldUntilTheStoreIsFullOrTheGemsAreGone)
{
    const auto pen = Save().GetCollectInfo(0);
    Play("tap TabCollection\nwait 0.5\ntap TapSheep\ntap m_buttonBuySeed\nuntil UICollectionBuySeed 1\nwait 0.5");
    // One purchase fits exactly: the store goes from 9000 to 10000 and the gems from 20 to 10. The
    // next is turned down as full and costs nothing. With 9 gems, one short of the price, the tap
    // leads to the shop.
    pen->m_seedStorage = 9000;
    User().m_gem = 20;
    Tap("UICollectionBuySeed/m_buttonBuySeed");
    EXPECT_EQ(pen->m_seedStorage, 10000);
    Play(R"(tap UICollectionBuySeed/m_buttonBuySeed
            until "store is full" 1
            expect user.m_gem == 10
            back
            set user.m_gem 9
            tap UICollectionBuySeed/m_buttonBuySeed
            until UIShop 1)");
}

class WarehouseShapeTest : public GameFixture<>, public testing::WithParamInterface<int> {
protected:
    // These options replace the fixture's defaults, so the midgame start is named here; the
    // template argument alone would start on the farm.
    WarehouseShapeTest() : GameFixture({.start = Start::Midgame, .height = GetParam()}) {}
};

/// Each card of the warehouse reads as one block on a tall phone too: its skin's name and "Change", its yield and its
/// upgrade follow one another, and the card ends with them.
TEST_P(WarehouseShapeTest, ACardKeepsItsPartsTogether)
{
    Play("tap TabCollection\nwait 0.5\ntap TapWarehouse\nuntil UICollectionWarehouse 1\nwait 1");
    Node& page = *GetUI<UICollectionWarehouse>()->GetNode();
    // Screen positions grow upwards, so min.y is a rectangle's lower edge and max.y its upper one.
    // Each gap is the lower edge of one part less the upper edge of the part beneath it.
    const Rect change = ScreenRectOf(*page.Find("m_btnChange"));
    const Rect yield = ScreenRectOf(*page.Find("m_textEffectName")->GetParent());
    const Rect upgrade = ScreenRectOf(*page.Find("m_textUpgrade"));
    constexpr float WidestGap = 12;
    EXPECT_LE(change.min.y - yield.max.y, WidestGap);
    EXPECT_LE(yield.min.y - upgrade.max.y, WidestGap);
    // The card ends below its upgrade, and the cards stand in the middle of the room below the workshop.
    const Node& upgradeColumn = *page.Find("m_textUpgrade")->GetParent();
    const Rect card = ScreenRectOf(*upgradeColumn.GetParent());
    const Rect row = ScreenRectOf(*page.Find("m_transRootItem"));
    constexpr float BottomPadding = 16;
    EXPECT_NEAR(ScreenRectOf(upgradeColumn).min.y - card.min.y, BottomPadding, 1);
    // The space above the card must equal the space below it, within one unit.
    EXPECT_NEAR(row.max.y - card.max.y, card.min.y - row.min.y, 1);
}

// The height becomes part of the case's name, so 1560 is reported as 720x1560.
INSTANTIATE_TEST_SUITE_P(Heights, WarehouseShapeTest, testing::Values(1280, 1560, 1600),
                         [](const auto& info) { return "720x" + std::to_string(info.param); });

} // namespace
