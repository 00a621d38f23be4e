/*
 * Checks the rules bound to time and count: boosts, resets, events and daily ads, along with the
 * notices that items and gems send. Tests set up a midgame farm, act through the game's systems
 * and compare the result with the data tables. Time limits are stamps on the device clock, so a
 * test reads them as seconds from now and moves that clock to let them pass. For items, gems and
 * events the notices matter as much as the state: some tests record what listeners hear, and one
 * sends a notice itself to see how the game answers.
 */
#include "data/LocalDataGroup.h"
#include "data/tables/DataGroupContents.h"
#include "data/tables/DataGroupItem.h"
#include "data/tables/DataGroupSheepfold.h"
#include "game/contents/ContentBoostItem.h"
#include "game/contents/ContentDailyAd.h"
#include "game/contents/ContentGameEvent.h"
#include "game/contents/ContentShop.h"
#include "game/contents/ContentWorldMap.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemInGame.h"
#include "game/systems/GameSystemNotice.h"
#include "game/systems/GameSystemTimer.h"
#include "support/GameFixture.h"
#include "support/Rules.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace rules;

namespace {

// Turns negative once the time has passed.
double SecondsUntil(DateTime time)
{
    return (time - DateTime::Now()).TotalSeconds();
}

// Boosts

/// The multipliers that boost items come in.
std::vector<BoostMultiplyType> ItemMultipliers()
{
    std::vector<BoostMultiplyType> types = EnumValues<BoostMultiplyType>();
    // Keeps the multipliers numbered 2 and up. A type left in the list has to have an item in the
    // table, or its test fails at once.
    std::erase_if(types, [](BoostMultiplyType type) { return static_cast<int>(type) < 2; });
    return types;
}

class BoostRuleTest : public GameFixture<Start::Midgame>, public testing::WithParamInterface<BoostMultiplyType> {
protected:
    /// The shortest item of the multiplier.
    static TableItemBoost Item(BoostMultiplyType type)
    {
        std::optional<TableItemBoost> shortest;
        // The strict comparison keeps the first item when several share the shortest time.
        for (const TableItemBoost& item : Tables().ItemInfo().GetTableItemBoosts())
            if (item.MultiplyType() == type && (!shortest || item.time < shortest->time))
                shortest = item;
        // With no item of the multiplier a default row goes back, so that a test can fail on its
        // time and does not read an empty optional.
        return shortest.value_or(TableItemBoost{});
    }
};

INSTANTIATE_TEST_SUITE_P(Rules, BoostRuleTest, testing::ValuesIn(ItemMultipliers()),
                         [](const auto& info) { return EnumName(info.param); });

TEST_P(BoostRuleTest, ABoostRunsItsMinutesAndASecondOneAddsItsOwn)
{
    const TableItemBoost item = Item(GetParam());
    ASSERT_GT(item.time, 0) << "there is an item of the multiplier";
    const int owned = Game::Items().GetItemBoost(item.index);
    Game::Items().AddItemBoost(item.index, 2);
    // A negative amount uses an item up, and that starts its boost. Two are added and one used, so
    // the player ends with one more than before.
    Game::Items().AddItemBoost(item.index, -1);
    // The handle is kept and read again after the second boost, which must lengthen this same
    // running boost and not start another.
    const auto running = Save().GetUsedItemBoost(item.MultiplyType());
    ASSERT_TRUE(running);
    EXPECT_NEAR(SecondsUntil(running->m_timeStampDurationTime), item.time * 60, 0.01);
    EXPECT_EQ(Game::Items().GetTotalUsedBoostItemEffect(), item.multiple);
    EXPECT_EQ(Game::Items().GetItemBoost(item.index), owned + 1);

    Game::Items().AddItemBoost(item.index, -1);
    // An item of 10 minutes leaves 600 seconds after the first use and 1200 after the second, as
    // no time passes between the two.
    EXPECT_NEAR(SecondsUntil(running->m_timeStampDurationTime), 2 * item.time * 60, 0.01);
    EXPECT_EQ(Game::Items().GetTotalUsedBoostItemEffect(), item.multiple) << "one multiplier, however long";
    EXPECT_NEAR(SecondsUntil(Game::Items().GetTotalUsedItemBoost()->m_timeStampDurationTime), 2 * item.time * 60, 0.01)
        << "all item boosts together";

    MoveDeviceClock(2 * item.time * 60 + 1);
    Step();
    // With no boost left the effect is 1, which leaves a product unchanged, and not 0.
    EXPECT_EQ(Game::Items().GetTotalUsedBoostItemEffect(), 1);
}

TEST_P(BoostRuleTest, OnlyBoostsThatRunOutHaveACountdown)
{
    const TableItemBoost item = Item(GetParam());
    // The count is set straight on the farm's data, which is enough to bring in the reset's
    // multiplier without playing a reset.
    Game::Farm().GetCurrentMapData()->m_resetCount = 1;
    ASSERT_GT(Game::Data().GetResetCount(), 0) << "the reset's multiplier, which never runs out";
    Game::Items().AddItemBoost(item.index, 1);
    Game::Items().AddItemBoost(item.index, -1);
    // Run with both an item boost and the reset's multiplier present, so the missing timer below
    // comes from a choice and not from having nothing to register.
    Game::Contents().BoostItem().RegisterTimerBoostItem();
    EXPECT_NE(Game::Timer().GetTimer(item.MultiplyType()), nullptr);
    EXPECT_EQ(Game::Timer().GetTimer(BoostMultiplyType::Unlimited_Reset), nullptr);
}

/// Items and gems owned or pending tell the counters, with whether an item is new to the player.
class ItemNoticeRuleTest : public GameFixture<Start::Midgame> {
protected:
    void SetUp() override
    {
        Game::Notice().NoticeChangeItemBoost.AddEventListener([this](int count, bool isNew) {
            m_heard.push_back({"boost", count, isNew});
        });
        Game::Notice().NoticeChangeItemTimeTicket.AddEventListener([this](int count, bool isNew) {
            m_heard.push_back({"ticket", count, isNew});
        });
        // The gem notice has no flag for something new, so false is filled in and the three kinds
        // fit one record.
        Game::Notice().NoticeChangeGem.AddEventListener([this](int gems) { m_heard.push_back({"gems", gems, false}); });
    }

    struct Heard {
        std::string item;
        // For items this is the amount of the change, which may be negative; for gems it is the
        // total owned afterwards.
        int count;
        bool isNew;
        // Lets EXPECT_EQ compare whole lists, so an additional notice or a wrong order fails as
        // well as a wrong value.
        bool operator==(const Heard&) const = default;
    };

    /// What the action made the inventory hear.
    std::vector<Heard> After(const std::function<void()>& action)
    {
        // Forgets what was heard earlier, so the list holds just this action's notices and an
        // empty one means silence.
        m_heard.clear();
        action();
        return m_heard;
    }

    std::vector<Heard> m_heard;
};

// One long sequence in which the counts build on each other, so a step put in or moved changes the
// numbers expected after it.
TEST_F(ItemNoticeRuleTest, OwnedAndPendingItemsAndGemsTellTheCounters)
{
    const int boost = Tables().ItemInfo().GetTableItemBoosts().front().index;
    const int ticket = Tables().ItemInfo().GetTableItemTimeTickets().front().index;
    using List = std::vector<Heard>;
    EXPECT_EQ(After([&] { Game::Items().AddItemBoost(boost, 2); }), (List{{"boost", 2, true}}));
    // Using an item sends the same notice with a negative count, and the flag is still true.
    EXPECT_EQ(After([&] { Game::Items().AddItemBoost(boost, -1); }), (List{{"boost", -1, true}}));
    // The last argument silences the notice, but the item is still added.
    EXPECT_EQ(After([&] { Game::Items().AddItemBoost(boost, 1, false); }), List{});
    EXPECT_EQ(After([&] { Game::Items().AddItemTimeTicket(ticket, 2); }), (List{{"ticket", 2, true}}));
    EXPECT_EQ(After([&] { Game::Items().AddItemTimeTicket(ticket, 1, false); }), List{});

    // The inventory marks what was gained and not yet looked at, and unmarks what was used.
    LocalDataGroup& marks = Tables().LocalData();
    const auto ticketType = static_cast<TimeTicketType>(ticket);
    EXPECT_TRUE(marks.GetNewBoostItem(boost, false));
    EXPECT_TRUE(marks.GetNewTimeTicketItem(ticketType, false));
    Game::Items().AddItemBoost(boost, -1);
    Game::Items().AddItemTimeTicket(ticket, -1);
    EXPECT_FALSE(marks.GetNewBoostItem(boost, false));
    EXPECT_FALSE(marks.GetNewTimeTicketItem(ticketType, false));

    // Taken after the uses above; the counts further down are measured from here.
    const int owned = Game::Items().GetItemBoost(boost);
    EXPECT_EQ(After([&] { Game::Items().AddStorageItemBoost(boost, 3); }), List{}) << "pending, not yet owned";
    EXPECT_EQ(Game::Items().GetItemBoost(boost), owned);
    // On pending items a negative amount moves that many over to the owned ones. Of 3 pending, 2
    // arrive and 1 stays, and the notice does not call them new.
    EXPECT_EQ(After([&] { Game::Items().AddStorageItemBoost(boost, -2); }), (List{{"boost", 2, false}}));
    EXPECT_EQ(Game::Items().GetItemBoost(boost), owned + 2);
    EXPECT_EQ(Game::Items().GetStorageItemBoost(boost), 1);
    // Five are asked for while one is pending, so one moves: the owned count goes from owned + 2
    // to owned + 3.
    EXPECT_EQ(Game::Items().AddStorageItemBoost(boost, -5), 0) << "no more than is pending moves";
    EXPECT_EQ(Game::Items().GetItemBoost(boost), owned + 3);
    EXPECT_EQ(After([&] { Game::Items().AddStorageItemTimeTicket(ticket, 3); }), List{});
    EXPECT_EQ(After([&] { Game::Items().AddStorageItemTimeTicket(ticket, -1); }), (List{{"ticket", 1, false}}));
    // Zero is neither an addition nor an arrival and must not send a notice with an empty count.
    EXPECT_EQ(After([&] { Game::Items().AddStorageItemBoost(boost, 0); }), List{}) << "a share of none";
    EXPECT_EQ(After([&] { Game::Items().AddStorageItemTimeTicket(ticket, 0); }), List{}) << "a share of none";

    EXPECT_EQ(After([&] { Game::Wallet().AddStorageGem(30); }), List{});
    // Worked out before the move, since the notice carries the new total and not the 20 that
    // arrive. Ten of the 30 stay pending.
    const int gems = Game::Wallet().GetGem() + 20;
    EXPECT_EQ(After([&] { Game::Wallet().AddStorageGem(-20); }), (List{{"gems", gems, false}}))
        << "the pending gems arrive";

    Game::Items().AddStorageItemBoost(boost, 1);
    // The flag decides whether the move is announced. The pending item arrives either way, as the
    // count on the next line shows.
    EXPECT_EQ(After([&] { EXPECT_TRUE(Game::Items().AllTransitionStorageItemBoost(false)); }), List{});
    EXPECT_EQ(Game::Items().GetItemBoost(boost), owned + 4);
    Game::Items().AddStorageItemBoost(boost, 1);
    // Announced as new, unlike the partial move above, which sends false.
    EXPECT_EQ(After([&] { EXPECT_TRUE(Game::Items().AllTransitionStorageItemBoost(true)); }),
              (List{{"boost", 1, true}}));
    EXPECT_EQ(After([&] { EXPECT_FALSE(Game::Items().AllTransitionStorageItemBoost(true)); }), List{})
        << "nothing pending";

    // Joins the 10 gems still pending from before, so the silent move that follows empties both.
    Game::Wallet().AddStorageGem(5);
    EXPECT_EQ(After([&] { Game::Wallet().AllTransitionStorageGem(false); }), List{});
    Game::Wallet().AddStorageGem(5);
    const List heard = After([&] { Game::Wallet().AllTransitionStorageGem(true); });
    // The list is stored first and the total read afterwards, so the notice is compared with the
    // gems as they stand once the move is done.
    EXPECT_EQ(heard, (List{{"gems", Game::Wallet().GetGem(), false}}));
}

TEST_F(ItemNoticeRuleTest, AnItemBoughtInTheShopIsOneMoreAndOnlyTheGemsAreHeard)
{
    using List = std::vector<Heard>;
    ContentShop& shop = Game::Contents().Shop();
    const TableShopBoost& boost = Tables().ContentsInfo().GetTable_ShopBoost().at(0);
    const TableShopTimeticket& ticket = Tables().ContentsInfo().GetTable_ShopTimeticket().at(0);
    // Adds the price of both items to what the farm already has, so neither purchase can fail for
    // want of gems.
    Game::Wallet().AddGem(boost.cost + ticket.cost);
    const int boosts = Game::Items().GetItemBoost(boost.item);
    const int tickets = Game::Items().GetItemTimeTicket(ticket.item);
    const int gems = Game::Wallet().GetGem();

    // The player chose the item, so it does not call for a look at the inventory.
    EXPECT_EQ(After([&] { EXPECT_TRUE(shop.ShopBuyBoost(boost)); }), (List{{"gems", gems - boost.cost, false}}));
    // The second notice has both prices taken off, because gem notices give the total that is
    // left.
    EXPECT_EQ(After([&] { EXPECT_TRUE(shop.ShopBuyTimeTicket(ticket)); }),
              (List{{"gems", gems - boost.cost - ticket.cost, false}}));
    EXPECT_EQ(Game::Items().GetItemBoost(boost.item), boosts + 1);
    EXPECT_EQ(Game::Items().GetItemTimeTicket(ticket.item), tickets + 1);
}

using AdBoostRuleTest = GameFixture<Start::Midgame>;

TEST_F(AdBoostRuleTest, TheResetsMultiplierIsAmongTheBoostsOnlyAfterAReset)
{
    const auto hasResetBoost = [] {
        const auto boosts = Game::Items().GetUsedBoostItemToList(true);
        return std::ranges::any_of(
            boosts, [](const auto& boost) { return boost->m_multiplyType == BoostMultiplyType::Unlimited_Reset; });
    };
    for (const int resets : {0, 1}) {
        // Goes from no reset to one on the same farm, so the boost has to follow the count each
        // time the list is asked for.
        Game::Farm().GetCurrentMapData()->m_resetCount = resets;
        EXPECT_EQ(hasResetBoost(), resets > 0) << resets << " resets";
    }
}

TEST_F(AdBoostRuleTest, TheAdBoostTakesMoreTimeOnlyWhileItHasLessThanItsLimitLeft)
{
    // Twenty-two hours, 79,200 seconds. The limit decides whether more time may be added; it does
    // not cap the time that results.
    constexpr int Limit = 22 * 3600;
    EXPECT_FALSE(Game::Items().CheckADBoostActive());
    Game::Items().AddADBoostTime(Limit - 60);
    EXPECT_TRUE(Game::Items().CheckADBoostActive());
    EXPECT_EQ(Game::Items().GetADBoostEffect(), 2);
    // 79,140 seconds are left, just under the limit, so the full hour is added and the total of
    // 82,740 goes past it.
    Game::Items().AddADBoostTime(3600);
    const DateTime end = Game::Items().GetADBoost()->m_timeStampDurationTime;
    EXPECT_NEAR(SecondsUntil(end), Limit - 60 + 3600, 0.01);
    Game::Items().AddADBoostTime(3600);
    EXPECT_EQ(Game::Items().GetADBoost()->m_timeStampDurationTime, end) << "full";
    // Sets exactly the limit to fix the boundary: the boost must already count as full there, not
    // only above it.
    Game::Farm().GetCurrentMapData()->m_ADBoost->m_timeStampDurationTime = DateTime::Now().AddSeconds(Limit);
    Game::Items().AddADBoostTime(3600);
    EXPECT_NEAR(SecondsUntil(Game::Items().GetADBoost()->m_timeStampDurationTime), Limit, 0.01) << "full at its limit";

    // This end lies later than the stamp set by hand just above, so passing it ends the boost in
    // either case.
    MoveDeviceClock(SecondsUntil(end) + 1);
    EXPECT_FALSE(Game::Items().CheckADBoostActive());
    EXPECT_EQ(Game::Items().GetADBoostEffect(), 1);

    // Never more than a day ahead; one that is must come from a clock set back, and counts as over.
    Game::Items().AddADBoostTime(Limit - 1);
    Game::Items().AddADBoostTime(Limit);
    // One second under the limit still lets time be added, but 79,199 + 79,200 seconds would reach
    // too far ahead, so here the result is cut to the maximum.
    EXPECT_NEAR(SecondsUntil(Game::Items().GetADBoost()->m_timeStampDurationTime), DataSaveItemBoost::MaxAdSeconds,
                0.01);
    // Sixty seconds beyond the maximum can only be written by hand here, as adding time stops at
    // the maximum.
    Game::Farm().GetCurrentMapData()->m_ADBoost->m_timeStampDurationTime =
        DateTime::Now().AddSeconds(DataSaveItemBoost::MaxAdSeconds + 60);
    EXPECT_FALSE(Game::Items().CheckADBoostActive());
    EXPECT_EQ(Game::Items().GetADBoostEffect(), 1);
}

// Resets

using ResetRuleTest = GameFixture<Start::Midgame>;

TEST_F(ResetRuleTest, AResetCostsItsPensPriceTimesItsIncreaseAndPaysItsRowOnce)
{
    const DataGroupSheepfold& pens = Tables().SheepfoldInfo();
    // Covers the row of every allowed reset. A pen price of 1000 with an increase of 3 makes a
    // reset cost 3000.
    for (int resets = 0; resets < GameSystemData::MaxResetCount; ++resets) {
        const TableSheepfoldReset& row = *pens.GetSheepfoldResetInfo(resets);
        EXPECT_EQ(pens.GetCostSheepfoldReset(resets), pens.GetCostSheepfoldForGold(row.sheepfold_index) * row.increase);
        EXPECT_EQ(pens.GetSheepfoldResetIncrease(resets), row.increase);
    }

    for (int resets = 1; resets <= 2; ++resets) {
        // Counts pending gems along with the owned ones, so the reward is found wherever it stands
        // at that moment.
        const auto allGems = [] { return Game::Wallet().GetGem() + Game::Wallet().GetStorageGem(); };
        const int gems = allGems();
        const int points = Game::Wallet().GetResearchPoint();
        Game::Contents().WorldMap().ResetMap(Data().GetMapIndex());
        Game::Farm().GetCurrentMapData()->IncreaseResetCount();
        // The farm is opened twice after each reset. The reward must be there once, so a second
        // payment on the second visit would show in the sums below.
        for (int visit = 0; visit < 2; ++visit) {
            Restart();
            Until("Scene_Game");
        }
        // Rows are counted from 0, so the first reset pays row 0.
        const TableRewardReset& reward = *Tables().ItemInfo().GetRewardReset(resets - 1);
        EXPECT_EQ(allGems() - gems, reward.gem) << "after reset " << resets;
        EXPECT_EQ(Game::Wallet().GetResearchPoint() - points, reward.research_point);
        EXPECT_EQ(Game::Items().GetResetEffect(), Tables().SheepfoldInfo().GetSheepfoldResetIncrease(resets - 1));
    }
}

TEST_F(ResetRuleTest, AnotherFarmCanBeResetWhenItsGoldPaysForItsNextReset)
{
    const ContentWorldMap& worlds = Game::Contents().WorldMap();
    const auto other = Save().GetMapData(1);
    EXPECT_FALSE(worlds.GetAnyResetMap());
    // The other farm has to be open before its gold can count towards a reset.
    other->m_state = MAP_STATE::OPEN;
    const BigInteger price = Tables().SheepfoldInfo().GetCostSheepfoldReset(other->GetResetCount());
    // One coin below the price and then the price itself fix the boundary: having exactly enough
    // is enough.
    other->m_gold = price - 1;
    EXPECT_FALSE(worlds.GetAnyEnableResetWithoutCurrentMap()) << "a coin short";
    other->m_gold = price;
    EXPECT_TRUE(worlds.GetAnyEnableResetWithoutCurrentMap());

    other->IncreaseResetCount();
    EXPECT_TRUE(worlds.GetAnyResetMap());
    // The price is asked for again because the farm's reset count has gone up and another row now
    // applies.
    other->m_gold = Tables().SheepfoldInfo().GetCostSheepfoldReset(other->GetResetCount());
    EXPECT_TRUE(worlds.GetAnyEnableResetWithoutCurrentMap());
    while (other->GetResetCount() < GameSystemData::MaxResetCount)
        other->IncreaseResetCount();
    EXPECT_FALSE(worlds.GetAnyEnableResetWithoutCurrentMap()) << "reset as often as a farm may be";

    // The wallet's gold belongs to the farm being played, so even with the price of a first reset
    // in it the answer must stay false.
    Game::Wallet().AddGold(Tables().SheepfoldInfo().GetCostSheepfoldReset(0));
    EXPECT_FALSE(worlds.GetAnyEnableResetWithoutCurrentMap()) << "the farm being played is not another";
}

// Events

using EventRuleTest = GameFixture<Start::Midgame>;

TEST_F(EventRuleTest, TheNextEventComesWithinTheTablesWaitAndKeepsItsTime)
{
    const TableEventTime& wait = Tables().ContentsInfo().GetTableEventTimeInfo(EventTimeType::EventContent);
    std::set<int> waits;
    for (int draw = 0; draw < 200; ++draw) {
        const double seconds = SecondsUntil(Tables().ContentsInfo().StampEventContentTime());
        EXPECT_GE(seconds, wait.interval_min);
        EXPECT_LE(seconds, wait.interval_max);
        // Cut to whole seconds, so more than 20 different values mean waits that really differ and
        // not tiny shifts of the clock.
        waits.insert(static_cast<int>(seconds));
    }
    EXPECT_GT(waits.size(), 20u) << "the wait is drawn";
    const DateTime next = Game::Progress().GetEventContentTime();
    // Asking twice must give the same stamp. A getter that drew a new time on each call would keep
    // putting the event off.
    EXPECT_EQ(Game::Progress().GetEventContentTime(), next) << "until it comes";
}

TEST_F(EventRuleTest, ATreasureHuntLastsItsTimeAndLongerForEveryPen)
{
    const TableEventContent& hunt = ContentGameEvent::GetEventInfo(EventContentType::EventTreasureHunt);
    // This is the index of the last open pen and not a count of pens. With a limit of 60, an index
    // of 4 and 5 seconds for each, the hunt lasts 80.
    const int pens = Game::InGame().GetLastOpenSheepfoldIndex();
    ASSERT_GT(pens, 0);
    const DateTime end = Game::Contents().GameEvent().SetStampEventTreasureHunt();
    EXPECT_NEAR(SecondsUntil(end), hunt.limit_time + pens * hunt.standard_multiply, 0.01);
}

TEST_F(EventRuleTest, AnEventThatHasComeTakesPartInTheDrawOnEveryFarm)
{
    const struct {
        EventContentType event;
        OpenContentType opened;
    } cases[] = {
        {EventContentType::EventMusician, OpenContentType::EventMusician},
        {EventContentType::EventMole, OpenContentType::EventMole},
        {EventContentType::EventEmergency, OpenContentType::EventEmergency},
        {EventContentType::EventTreasureHunt, OpenContentType::EventTreasureHunt},
    };
    // The treasure hunt opens with its first, before any has been found.
    Save().SetOpenContentState(OpenContentType::EventTreasureHunt_First_Complete, false);
    for (const auto& rule : cases) {
        ASSERT_TRUE(Game::Progress().CheckOpenEventContent(rule.event)) << EnumName(rule.event);
        // The state is closed by hand first, so finding it open afterwards can only come from the
        // event's start.
        Save().SetOpenContentState(rule.opened, false);
        Game::Contents().GameEvent().StartEventContent(rule.event, true);
        EXPECT_TRUE(Save().GetOpenContentState(rule.opened)) << EnumName(rule.event);
    }
}

TEST_F(EventRuleTest, AnEmergencyCountsUpToItsTargetAndNoFurther)
{
    ContentGameEvent& events = Game::Contents().GameEvent();
    events.SetEventEmergencyTarget(1000);
    events.ResetEventEmergencyVolume();
    // The result tells whether the target has been reached: 400 and then 999 of 1000 are not
    // enough, and the last one makes it true.
    EXPECT_FALSE(events.AddEventEmergencyVolume(400));
    EXPECT_EQ(events.GetEventEmergencyLeftVolume(), 600);
    EXPECT_FALSE(events.AddEventEmergencyVolume(599));
    EXPECT_EQ(events.GetEventEmergencyLeftVolume(), 1);
    EXPECT_TRUE(events.AddEventEmergencyVolume(1));
    // Volume beyond the target still reports success, but the count stays at 1000 and what is left
    // never goes below 0.
    EXPECT_TRUE(events.AddEventEmergencyVolume(500));
    EXPECT_EQ(events.GetEventEmergencyVolume(), 1000);
    EXPECT_EQ(events.GetEventEmergencyLeftVolume(), 0);
}

/// How an event's end is heard: an emergency that was won or lost keeps its place until its popup has paid or been
/// turned down, so that no other event comes meanwhile.
struct EventEndCase {
    const char* rule;
    EventContentType event;
    // What the end notice carries along: empty when the event simply passes, otherwise its result.
    Args end;
    bool staysActive;
};

// The mole also carries a value and still ends, so a result alone does not keep an event active;
// it has to be an emergency's.
const EventEndCase EventEndCases[] = {
    {"an emergency won", EventContentType::EventEmergency, {true}, true},
    {"an emergency let pass", EventContentType::EventEmergency, {}, false},
    {"a mole chased off", EventContentType::EventMole, {false}, false},
    {"a musician who leaves", EventContentType::EventMusician, {}, false},
};

class EventEndRuleTest : public GameFixture<Start::Midgame>, public testing::WithParamInterface<EventEndCase> {};

INSTANTIATE_TEST_SUITE_P(Rules, EventEndRuleTest, testing::ValuesIn(EventEndCases), NameOf<EventEndCase>);

TEST_P(EventEndRuleTest, AnEventEndsWhenItsEndIsHeardUnlessAnEmergencyHasAResult)
{
    const EventEndCase& rule = GetParam();
    ContentGameEvent& events = Game::Contents().GameEvent();
    // Set active by hand, as only the answer to the end notice is tested and not the event itself.
    events.SetEventActiveState(rule.event, true);
    Game::Notice().NoticeEventContents.SendEventNotice(rule.event, false, rule.end);
    EXPECT_EQ(events.GetEventActiveState(rule.event), rule.staysActive);
}

// Daily ads

using DailyAdRuleTest = GameFixture<Start::Midgame>;

TEST_F(DailyAdRuleTest, EachAdOfTheDayOffersTheTwoRewardsOfItsRow)
{
    const auto& ads = Tables().ItemInfo().GetDailyAdInfo();
    // The loop below uses the ad's number both as a row and as the argument, so the table must
    // have exactly one row for each ad of the day.
    ASSERT_EQ(std::ssize(ads), ContentDailyAd::RewardsPerDay);
    for (int ad = 0; ad < std::ssize(ads); ++ad) {
        std::vector<int> offered;
        for (const TableRewardContents& reward : Game::Contents().DailyAD().GetCurrentReward(ad)) {
            EXPECT_EQ(reward.contents_type, RewardContentsType::Daily_Ad_Reward);
            offered.push_back(reward.index);
        }
        // The order of the two rewards is left open, but a missing, additional or repeated one
        // fails.
        EXPECT_THAT(offered, testing::UnorderedElementsAre(ads[ad].reward1_index, ads[ad].reward2_index));
    }
    // Both lists must have one entry for each ad, which fits a gem reward and an item reward in
    // every pair.
    EXPECT_EQ(std::ssize(Game::Contents().DailyAD().GetTotalRewardGemInfo()), std::ssize(ads));
    EXPECT_EQ(std::ssize(Game::Contents().DailyAD().GetTotalRewardItemInfo()), std::ssize(ads));
}

} // namespace
