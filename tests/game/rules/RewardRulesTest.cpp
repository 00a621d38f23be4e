/*
 * Checks what the game pays out: level milestones, rows of the common reward table, skins,
 * expeditions, time tickets, the gold quest and gold moved out of storage. Most tests follow one
 * pattern: note a balance or count, trigger the reward, and compare the change with an amount
 * worked out from the tables. Amounts that depend on income use the income of the current state,
 * so it is read next to the payment it belongs to. Where a comparison could pass with nothing
 * paid, an assertion first makes sure that something is due.
 */
#include "data/LocalDataGroup.h"
#include "data/tables/DataGroupContents.h"
#include "data/tables/DataGroupFactory.h"
#include "data/tables/DataGroupItem.h"
#include "game/contents/ContentExpedition.h"
#include "game/contents/ContentQuest.h"
#include "game/contents/ContentSkin.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemNotice.h"
#include "game/systems/GameSystemTimer.h"
#include "support/GameFixture.h"
#include "support/Rules.h"
#include "ui/shop/UIShopCommonTimeticket.h"

#include <map>
#include <set>

using namespace rules;

namespace {

// Pen and factory milestones

/// Buys the levels up to the target at their price, as a press of the upgrade button does.
template <class Structure>
int UpgradeTo(Structure& structure, int target)
{
    // The target must lie above the current level, or the plan asks for no levels or a negative
    // number of them. Going from 5 to 8 plans 3 levels, priced at levels 5, 6 and 7.
    UpgradePlan plan{.levels = target - structure.GetCurrentLevel()};
    for (int level = structure.GetCurrentLevel(); level < target; ++level) {
        // The two structures name their price method differently. The branch not taken is
        // discarded when the template is instantiated, so each structure needs only its own
        // method.
        if constexpr (std::is_same_v<Structure, StructureFactory>)
            plan.cost += structure.GetCostFactoryUpgrade(level);
        else
            plan.cost += structure.GetCostSheepfoldUpgrade(level);
    }
    // Adding the full cost first keeps the purchase independent of the gold the save starts with.
    Game::Wallet().AddGold(plan.cost);
    return structure.BuyUpgrade(plan);
}

using MilestoneRuleTest = GameFixture<Start::Midgame>;

TEST_F(MilestoneRuleTest, APensMilestonesGiveTheirGemsOnceEach)
{
    const int from = Pen(0).GetCurrentLevel();
    const int to = from + 30;
    int gems = 0;
    // A milestone at the starting level counts as passed and one at the target as reached: from
    // level 10 to 40, levels 11 to 40 count.
    for (const TableRewardSheepfoldUpgrade& milestone : Tables().ItemInfo().GetRewardSheepfoldUpgradeInfo())
        if (milestone.level > from && milestone.level <= to)
            gems += milestone.gem;
    ASSERT_GT(gems, 0) << "the levels pass a milestone";

    // The upgrade popup flies the gems that the purchase returns into the balance.
    EXPECT_EQ(UpgradeTo(Pen(0), to), gems);
    EXPECT_EQ(Pen(0).GetCurrentLevel(), to);
    // This holds as long as the table has no milestone with gems at the very next level.
    EXPECT_EQ(UpgradeTo(Pen(0), to + 1), 0) << "a milestone passed is not paid again";
}

TEST_F(MilestoneRuleTest, TheFactorysMilestonesBringWorkersAndGems)
{
    const int from = Factory().GetCurrentLevel();
    const int to = from + 60;
    int gems = 0;
    int workers = 0;
    for (const TableRewardFactoryUpgrade& milestone : Tables().ItemInfo().GetRewardFactoryUpgradeInfo()) {
        if (milestone.level <= from || milestone.level > to)
            continue;
        // A worker milestone brings one worker per row, whatever its reward_value says. In the gem
        // rows that value is the number of gems.
        if (milestone.reward_type == FactoryUpgradeRewardType::Add_Worker)
            ++workers;
        else
            gems += milestone.reward_value;
    }
    ASSERT_GT(workers, 0);
    ASSERT_GT(gems, 0);

    // Read before the purchase, since the checks below measure the growth from here.
    const int workersBefore = Factory().GetData()->m_workerCount;
    EXPECT_EQ(UpgradeTo(Factory(), to), gems);
    Wait(1);
    EXPECT_EQ(Factory().GetData()->m_workerCount, workersBefore + workers);
    // The workers present in the game must match the saved count, so a worker that is only saved
    // or only created fails here.
    EXPECT_EQ(std::ssize(Game::Maker().GetTotalListWorker()), workersBefore + workers);
    // Then a level at a time, so that some purchases bring gems alone: each milestone is paid once.
    int paid = 0;
    int due = 0;
    // Each purchase covers one level, so the gems returned are summed here, and a milestone paid
    // twice would push the sum above what is due.
    for (int level = to + 1; level <= to + 60; ++level)
        paid += UpgradeTo(Factory(), level);
    for (const TableRewardFactoryUpgrade& milestone : Tables().ItemInfo().GetRewardFactoryUpgradeInfo())
        if (milestone.level > to && milestone.level <= to + 60 &&
            milestone.reward_type == FactoryUpgradeRewardType::Gem)
            due += milestone.reward_value;
    // Without a gem milestone in this stretch, a sum of 0 would prove nothing.
    ASSERT_GT(due, 0);
    EXPECT_EQ(paid, due);
}

TEST_F(MilestoneRuleTest, MilestonesThatAreAllPaidStayPaidAfterALoad)
{
    // Taking the last row as the highest milestone relies on the table being in order of level.
    const int penLast = Tables().ItemInfo().GetRewardSheepfoldUpgradeInfo().back().level;
    const int factoryLast = Tables().ItemInfo().GetRewardFactoryUpgradeInfo().back().level;
    UpgradeTo(Pen(0), penLast);
    UpgradeTo(Factory(), factoryLast);
    Wait(1);
    // The index tells how far the rewards have been paid. It is noted after the purchases, so that
    // the load has a finished state to bring back.
    const int penPaid = Pen(0).GetData()->m_rewardUpgradeIndex;
    const int factoryPaid = Factory().GetData()->m_upgradeRewardIndex;

    // The upgrade popups would show the first milestone as the next, and a purchase would pay them all again.
    Restart();
    // The structures are looked up again only once the game scene is there.
    Until("Scene_Game");
    EXPECT_EQ(Pen(0).GetData()->m_rewardUpgradeIndex, penPaid);
    EXPECT_EQ(Factory().GetData()->m_upgradeRewardIndex, factoryPaid);
}

// Rewards named by a table row

/// A row of the common reward table pays by its type: gold in seconds of income, the rest in items.
class CommonRewardRuleTest : public GameFixture<Start::Midgame>, public testing::WithParamInterface<CommonRewardType> {
protected:
    // Finds the first row of the type, whatever content it belongs to. Rows with a count of 0 are
    // passed over, as paying them would change nothing to compare. The result is null when no row
    // fits, which the test asserts against.
    static const TableRewardContents* RowOfType(CommonRewardType type)
    {
        for (const RewardContentsType contents : EnumValues<RewardContentsType>())
            for (const TableRewardContents& row : Tables().ItemInfo().GetContentsRewardInfo(contents))
                if (row.GetRewardType() == type && row.reward_count > 0)
                    return &row;
        return nullptr;
    }
};

INSTANTIATE_TEST_SUITE_P(Rules, CommonRewardRuleTest,
                         testing::Values(CommonRewardType::ProductionPoint, CommonRewardType::Gold,
                                         CommonRewardType::Boost, CommonRewardType::TimeTicket),
                         [](const auto& info) { return EnumName(info.param); });

TEST_P(CommonRewardRuleTest, ARewardRowPaysWhatItNames)
{
    const TableRewardContents* row = RowOfType(GetParam());
    ASSERT_TRUE(row);
    const BigInteger gold = Game::Wallet().GetGold();
    const int points = Game::Wallet().GetProductionPoint();
    // reward_index names a boost only in a row of that type, so the inventory is asked only then.
    // The 0 used otherwise is not compared with anything.
    const int boosts =
        row->GetRewardType() == CommonRewardType::Boost ? Game::Items().GetItemBoost(row->reward_index) : 0;
    const int tickets =
        row->GetRewardType() == CommonRewardType::TimeTicket ? Game::Items().GetItemTimeTicket(row->reward_index) : 0;
    const BigInteger income = Game::Wallet().GetMapProductPerSecond();

    Game::Wallet().ReceiveCommonReward(row->contents_type, row->index);
    switch (row->GetRewardType()) {
    case CommonRewardType::Gold:
        // The count is in seconds: an income of 20 with a count of 60 pays 1200.
        EXPECT_EQ(Game::Wallet().GetGold() - gold, income * row->reward_count);
        break;
    case CommonRewardType::ProductionPoint:
        EXPECT_EQ(Game::Wallet().GetProductionPoint() - points, row->reward_count);
        break;
    case CommonRewardType::Boost:
        EXPECT_EQ(Game::Items().GetItemBoost(row->reward_index) - boosts, row->reward_count);
        break;
    case CommonRewardType::TimeTicket:
        EXPECT_EQ(Game::Items().GetItemTimeTicket(row->reward_index) - tickets, row->reward_count);
        break;
    default:
        // Reached when a type is added to the instantiated values without a case of its own here.
        FAIL();
    }
}

using SkinRewardRuleTest = GameFixture<Start::Midgame>;

TEST_F(SkinRewardRuleTest, ASkinRewardGivesThatSkin)
{
    for (const SKIN_TYPE skin : EnumValues<SKIN_TYPE>()) {
        // The last skin of the kind is the one to win. The assertion below keeps it from being the
        // first, at index 0.
        const int won = std::ssize(Game::Contents().Skin().GetTableSkins(skin)) - 1;
        ASSERT_GT(won, 0);
        // The skin must still be closed, or the check after the reward would pass without it.
        EXPECT_NE(Game::Contents().Skin().GetDataSaveSkin(skin, won)->state, SKIN_STATE::OPEN);
        // This call grants the skin, despite its name.
        Game::Contents().Skin().GetSkin(skin, won);
        EXPECT_EQ(Game::Contents().Skin().GetDataSaveSkin(skin, won)->state, SKIN_STATE::OPEN)
            << static_cast<int>(skin);
    }
}

// Expeditions

using ExpeditionRuleTest = GameFixture<Start::Midgame>;

TEST_F(ExpeditionRuleTest, TheGemExpeditionFindsThePaintingOfAChapterThatSeeksItAtSea)
{
    const auto paintings = [](EXPEDITION_TYPE type) {
        int found = 0;
        for (int trip = 0; trip < 100; ++trip) {
            // The draw leaves its finds in the local data and does not return them, so they are
            // read from there after each trip.
            Game::Progress().SetExpeditionReward(*Game::Progress().GetDataSaveExpedition(type));
            const auto& rewards = Tables().LocalData().GetListRewardExpedition();
            // The empty list is ruled out before its front is read. A painting adds 1 to the
            // count.
            found += !rewards.empty() && rewards.front()->type == EXPEDITION_REWARD_TYPE::ART;
        }
        return found;
    };
    // Draws vary, so a hundred trips are made for each answer: where no painting may come, all
    // hundred must lack it, and elsewhere one is enough.
    for (const int chapter : {3, 4, 5}) {
        Save().UserData().m_currentStoryOldmanIndex = chapter;
        EXPECT_EQ(paintings(EXPEDITION_TYPE::EXPEDITION_FREE), 0) << "chapter " << chapter;
        if (chapter == 3)
            EXPECT_EQ(paintings(EXPEDITION_TYPE::EXPEDITION_GEM_50), 0) << "the third chapter's painting is not at sea";
        else
            EXPECT_GT(paintings(EXPEDITION_TYPE::EXPEDITION_GEM_50), 0) << "chapter " << chapter;
    }
}

TEST_F(ExpeditionRuleTest, AReturnedExpeditionPaysWhatItDrewWithinItsTable)
{
    using enum EXPEDITION_REWARD_TYPE;
    // Gathered over all trips, since a single trip may well miss both.
    bool reachedAMaximum = false, broughtTheMostFinds = false;
    // For goods, the row's range runs over the pieces themselves: the value drawn is the number of
    // a piece and not an amount.
    const TableRewardExpedition& pieces = *Tables().ItemInfo().GetTableRewardExpedition(GOODS);
    for (int trip = 0; trip < 30; ++trip) {
        DataSaveExpedition& expedition = *Game::Progress().GetDataSaveExpedition(EXPEDITION_TYPE::EXPEDITION_FREE);
        // The same expedition is used for each trip, so it is set to completed again before it
        // pays.
        expedition.m_state = EXPEDITION_STATE::COMEPLTE;
        // Expeditions pay gold and gems into storage, not into the balance, so storage is what
        // gets compared.
        const BigInteger storedGold = Game::Wallet().GetStorageGold();
        const int storedGems = Game::Wallet().GetStorageGem();
        const BigInteger income = Game::Wallet().GetProductPerSecond();
        // Only items in the inventory are noted. An index missing from the map reads as 0 below,
        // which fits an item not owned before.
        std::map<int, int> boosts, tickets;
        for (const auto& [index, count] : Save().GetInventoryBoost())
            boosts[index] = count;
        for (const auto& [index, count] : Save().GetInventoryTimeTicket())
            tickets[index] = count;
        std::map<int, int> goods;
        for (int piece = pieces.min; piece <= pieces.max; ++piece)
            goods[piece] = Save().GetDataSaveProduct(piece)->count;

        Game::Contents().Expedition().RewardExpedition(expedition);
        const auto& rewards = Tables().LocalData().GetListRewardExpedition();
        const TableExpedition& row = *Game::Progress().GetDataTableExpedition(EXPEDITION_TYPE::EXPEDITION_FREE);
        // A painting comes alone, and such a trip is left out of the limits and sums below.
        if (rewards.size() == 1 && rewards.front()->type == ART)
            continue;
        EXPECT_GE(std::ssize(rewards), row.reward_min);
        EXPECT_LE(std::ssize(rewards), row.reward_max);
        broughtTheMostFinds |= std::ssize(rewards) == row.reward_max;

        BigInteger gold;
        int gems = 0;
        for (const auto& reward : rewards) {
            const TableRewardExpedition& kind = *Tables().ItemInfo().GetTableRewardExpedition(reward->type);
            EXPECT_GE(reward->value, kind.min);
            EXPECT_LE(reward->value, kind.max);
            // A kind whose smallest and largest value are equal is left out, because it would
            // reach its maximum on every draw.
            reachedAMaximum |= kind.min < kind.max && reward->value == kind.max;
            // Since a kind comes at most once, the item checks below can expect exactly one more
            // than before.
            EXPECT_EQ(std::ranges::count(rewards, reward->type, [](const auto& r) { return r->type; }), 1)
                << "each kind once";
            switch (reward->type) {
            case COIN:
                // The value multiplies the income a second noted before the payment: 50 a second
                // with a value of 600 is 30000 gold.
                gold += income * reward->value;
                break;
            case GEM:
                gems += reward->value * ContentExpedition::GemsPerRewardValue;
                break;
            case BOOST:
                // For items the value is the index of the one found, and a find brings one of it.
                EXPECT_EQ(Game::Items().GetItemBoost(reward->value), boosts[reward->value] + 1);
                break;
            case TIMETICKET:
                EXPECT_EQ(Game::Items().GetItemTimeTicket(reward->value), tickets[reward->value] + 1);
                break;
            case GOODS:
                EXPECT_EQ(Save().GetDataSaveProduct(reward->value)->count, goods[reward->value] + 1);
                break;
            default:
                break;
            }
        }
        // Checked on trips without coins or gems too: the sums are then 0 and storage must not
        // have moved.
        EXPECT_EQ(Game::Wallet().GetStorageGold() - storedGold, gold);
        EXPECT_EQ(Game::Wallet().GetStorageGem() - storedGems, gems);
    }
    EXPECT_TRUE(reachedAMaximum) << "a row's largest value is drawn too";
    EXPECT_TRUE(broughtTheMostFinds) << "an expedition brings as many finds as its row allows, too";
}

// Time tickets and the gold quest

using TicketRuleTest = GameFixture<Start::Midgame>;

TEST_F(TicketRuleTest, ATimeTicketIsWorthItsMinutesOfIncome)
{
    // Tickets are measured in minutes: 10 minutes at 3 gold a second are worth 1800.
    for (const TableItemTimeTicket& ticket : Tables().ItemInfo().GetTableItemTimeTickets())
        EXPECT_EQ(UIShopCommonTimeticket::CalculateRewardGold(ticket.time),
                  Game::Wallet().GetMapProductPerSecond() * 60 * ticket.time);
}

TEST_F(TicketRuleTest, TheGoldQuestPaysItsMinutesOfIncome)
{
    const ContentQuest& quest = Game::Contents().Quest();
    for (int resets = 0; resets < GameSystemData::MaxResetCount; ++resets) {
        // The quest's row is looked up after the reset count is set, so each pass compares the
        // reward with the row for that count.
        Save().GetCurrentMapData()->m_resetCount = resets;
        const int row = quest.CurrentQuestGoldInfo().reward_gold_time;
        EXPECT_EQ(quest.GetQuestGoldRewardGold(), Game::Wallet().GetMapProductPerSecond() * row * 60);
    }
    // With an income of 0 both sides above would be 0, and with 1 a reward that left the income
    // out would go unnoticed.
    EXPECT_GT(Game::Wallet().GetMapProductPerSecond(), 1);
}

TEST_F(TicketRuleTest, GoldPaidIntoTheBalanceFromStorageIsShownAtOnce)
{
    Game::Wallet().AddStorageGold(500);
    std::vector<BigInteger> shown;
    // The listener is added after the gold is stored, so it records only what the transfer itself
    // announces.
    Game::Notice().NoticeChangeGold.AddEventListener([&](const BigInteger& balance) { shown.push_back(balance); });
    // The result is the amount moved. It equals the 500 just added only if storage was empty
    // before.
    EXPECT_EQ(Game::Wallet().AllTransitionStorageGold(true), 500);
    // Exactly one notice is expected, and it must carry the balance as it stands after the
    // transfer.
    EXPECT_THAT(shown, testing::ElementsAre(Game::Wallet().GetGold()));
}

} // namespace
