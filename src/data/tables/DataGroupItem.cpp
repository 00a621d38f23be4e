/*
 * Holds the tables of items and rewards and answers three sorts of question: which row has this
 * index or position, what a run of upgrade milestones adds up to, and which reward rows a list of
 * indexes selects. Treasure hunts, gold quests and daily ads share one reward table, grouped by
 * contents type. Single lookups lead to the loaded rows, while selections return copies. The save
 * is used for registering items and for drawing a product in the editor.
 */
#include "data/tables/DataGroupItem.h"

#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"
#include "data/tables/DataGroupSheepfold.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace {

/// Offers `add` every milestone from position `index` up to and including `level`.
template <class Milestone, class Add>
UpgradeRewardTotal SumMilestones(const Table<Milestone>& milestones, int index, int level, Add add)
{
    // nextIndex is written when a milestone above the level is met. If the table ends first, it
    // keeps the value that UpgradeRewardTotal starts with.
    UpgradeRewardTotal total;
    for (; const Milestone* milestone = milestones.TryAt(index); ++index) {
        // The loop ends at the first milestone above the level, so the rows must be sorted by
        // rising level. With levels 10, 25 and 50, index 1 and level 30, it adds the 25 and sets
        // nextIndex to 2. Starting the next sum from there counts no milestone twice.
        if (milestone->level > level) {
            total.nextIndex = index;
            break;
        }
        add(*milestone, total);
    }
    return total;
}

} // namespace

bool DataGroupItem::LoadTables()
{
    // The time tickets follow their enum, the clean order has a row for each pen of a farm, and
    // the reset rewards follow ResetCount. Changing one of these constants means changing its
    // table as well.
    return m_arrayTable_ItemTimeTicket.LoadKeyed("Game/Item/table_item_timeticket", EnumCount<TimeTicketType>()) &&
           m_arrayTable_ItemBoost.LoadKeyed("Game/Item/table_item_boost") &&
           m_arrayTable_RewardSheepfoldClean.LoadKeyed("Game/Item/table_item_reward_sheepfold_clean") &&
           m_arrayTable_RewardSheepfoldCleanOrder.LoadKeyed("Game/Item/table_item_reward_sheepfold_clean_order",
                                                            DataGroupSheepfold::SheepfoldsPerFarm) &&
           m_dicTable_RewardContents.Load("Game/Item/table_item_reward_contents",
                                          &TableRewardContents::contents_type) &&
           m_arrayTable_RewardWasteland.Load("Game/Item/table_item_reward_wasteland") &&
           m_arrayTable_RewardSheepfoldUpgrade.Load("Game/Item/table_item_reward_sheepfold_upgrade") &&
           m_arrayTable_RewardFactoryUpgrade.Load("Game/Item/table_item_reward_factory_upgrade") &&
           m_arrayTable_RewardReset.Load("Game/Item/table_item_reward_reset", DataGroupSheepfold::ResetCount) &&
           m_arrayTable_RewardExpedition.Load("Game/Item/table_item_reward_expedition") &&
           m_arrayTable_ItemProduct.Load("Game/Item/table_item_product") &&
           m_arrayTable_itemArt.Load("Game/Item/table_item_art") &&
           m_arrayTable_RewardCollectionSheep.Load("Game/Item/table_item_reward_collection_sheep") &&
           m_arrayTable_RewardQuestGold.Load("Game/Item/table_item_reward_quest_gold") &&
           m_arrayTable_RewardDailyAd.Load("Game/Item/table_item_reward_daily_ad");
}

// Needs the tables loaded first, as it walks their rows.
void DataGroupItem::RegisterInSave()
{
    // Asking for a count stores 0 when the player has none.
    DataGroupSave& save = m_manager->SaveDataInfo();
    // The returned counts are dropped because the call itself does the work. Without it, an item
    // that the player never had would have no entry in the save.
    for (const TableItemTimeTicket& ticket : m_arrayTable_ItemTimeTicket)
        save.GetItemTimeTicket(ticket.index);
    for (const TableItemBoost& boost : m_arrayTable_ItemBoost)
        save.GetItemBoost(boost.index);
}

const TableItemTimeTicket* DataGroupItem::GetItemTimeTicketInfo(int index) const
{
    return m_arrayTable_ItemTimeTicket.FindIndex(index);
}

const TableItemBoost* DataGroupItem::GetItemBoostInfo(int index) const
{
    return m_arrayTable_ItemBoost.FindIndex(index);
}

const std::vector<TableItemTimeTicket>& DataGroupItem::GetTableItemTimeTickets() const
{
    return m_arrayTable_ItemTimeTicket.GetRows();
}

const TableItemProduct* DataGroupItem::GetTableItemProduct(int index) const
{
    return m_arrayTable_ItemProduct.FindIndex(index);
}

const TableItemProduct& DataGroupItem::GetRandomTableItemCollect() const
{
    // In the editor every draw brings a new product, so that a developer can fill the book quickly.
    if (Platform::GetDevice().GetRuntimePlatform() == RuntimePlatform::Editor) {
        // Goes through the products in table order and returns the first with a count of 0, so
        // nothing is random here. Once the player has them all, the normal draw below takes over.
        for (const TableItemProduct& product : m_arrayTable_ItemProduct) {
            if (m_manager->SaveDataInfo().GetDataSaveProduct(product.index)->count == 0)
                return product;
        }
    }
    return m_arrayTable_ItemProduct.Draw();
}

const TableItemArt* DataGroupItem::GetTableItemArt(int index) const
{
    return m_arrayTable_itemArt.FindIndex(index);
}

// The index is a position in the table, as in the other getters here that use TryAt, and null
// means that there is no such row. The getters that use FindIndex search the index column instead.
const TableRewardWasteland* DataGroupItem::GetRewardWastedlandInfo(int index) const
{
    return m_arrayTable_RewardWasteland.TryAt(index);
}

const TableRewardFactoryUpgrade* DataGroupItem::GetRewardFactoryUpgradeInfo(int index) const
{
    return m_arrayTable_RewardFactoryUpgrade.TryAt(index);
}

const TableRewardSheepfoldUpgrade* DataGroupItem::GetRewardSheepfoldUpgradeInfo(int index) const
{
    return m_arrayTable_RewardSheepfoldUpgrade.TryAt(index);
}

// The table is loaded with ResetCount rows, so the positions run from 0 to ResetCount - 1.
const TableRewardReset* DataGroupItem::GetRewardReset(int index) const
{
    return m_arrayTable_RewardReset.TryAt(index);
}

const TableRewardCollectionSheep* DataGroupItem::GetRewardCollectionSheepInfo(int index) const
{
    return m_arrayTable_RewardCollectionSheep.TryAt(index);
}

// An index past the end gives the first row; it does not wrap by remainder. With 5 rows, index 4
// gives row 4, while 5 and 7 both give row 0. The table needs at least one row.
const TableRewardCollectionSheep& DataGroupItem::GetRotationRewardCollectionSheepInfo(int index) const
{
    return m_arrayTable_RewardCollectionSheep.At(GetRewardCollectionSheepInfo(index) ? index : 0);
}

const TableRewardQuestGold& DataGroupItem::GetRewardGemQuestGoldInfo(int index) const
{
    return m_arrayTable_RewardQuestGold.At(index);
}

const std::vector<TableRewardFactoryUpgrade>& DataGroupItem::GetRewardFactoryUpgradeInfo() const
{
    return m_arrayTable_RewardFactoryUpgrade.GetRows();
}

const std::vector<TableRewardSheepfoldUpgrade>& DataGroupItem::GetRewardSheepfoldUpgradeInfo() const
{
    return m_arrayTable_RewardSheepfoldUpgrade.GetRows();
}

// The rates keep the order of the rows, so the position of a rate is also the index to pass to
// GetRewardGemQuestGoldInfo for its prize.
std::vector<int> DataGroupItem::GetTotalQuestGoldRewardRate() const
{
    std::vector<int> rates;
    for (const TableRewardQuestGold& prize : m_arrayTable_RewardQuestGold)
        rates.push_back(prize.reward_rate);
    return rates;
}

// The index is the position of the first milestone to count, and level is the last level to
// include. The three getters for gems and workers build on these totals.
UpgradeRewardTotal DataGroupItem::GetTotalRewardFactoryUpgrade(int index, int level) const
{
    const auto add = [](const TableRewardFactoryUpgrade& milestone, UpgradeRewardTotal& total) {
        // A worker milestone adds one worker and its reward_value is not read; a gem milestone
        // adds its value. Gems of 10, a worker and gems of 20 make addGem 30 and addWorker 1.
        // Other types of reward add nothing.
        if (milestone.reward_type == FactoryUpgradeRewardType::Add_Worker)
            ++total.addWorker;
        else if (milestone.reward_type == FactoryUpgradeRewardType::Gem)
            total.addGem += milestone.reward_value;
    };
    return SumMilestones(m_arrayTable_RewardFactoryUpgrade, index, level, add);
}

UpgradeRewardTotal DataGroupItem::GetTotalRewardSheepfoldUpgrade(int index, int level) const
{
    // A pen's milestones have no reward type, so addWorker is left untouched here.
    const auto add = [](const TableRewardSheepfoldUpgrade& milestone, UpgradeRewardTotal& total) {
        total.addGem += milestone.gem;
    };
    return SumMilestones(m_arrayTable_RewardSheepfoldUpgrade, index, level, add);
}

int DataGroupItem::GetTotalGemRewardFactoryUpgrade(int index, int level) const
{
    return GetTotalRewardFactoryUpgrade(index, level).addGem;
}

int DataGroupItem::GetTotalNewWorkerRewardFactoryUpgrade(int index, int level) const
{
    return GetTotalRewardFactoryUpgrade(index, level).addWorker;
}

int DataGroupItem::GetTotalGemRewardSheepfoldUpgrade(int index, int level) const
{
    return GetTotalRewardSheepfoldUpgrade(index, level).addGem;
}

const TableRewardExpedition* DataGroupItem::GetTableRewardExpedition(int index) const
{
    return m_arrayTable_RewardExpedition.FindIndex(index);
}

// Searches by the kind of reward, where the overload above takes the row's index.
const TableRewardExpedition* DataGroupItem::GetTableRewardExpedition(EXPEDITION_REWARD_TYPE type) const
{
    return m_arrayTable_RewardExpedition.Find(&TableRewardExpedition::reward, type);
}

const std::vector<TableRewardContents>& DataGroupItem::GetContentsRewardInfo(RewardContentsType contentsType) const
{
    return m_dicTable_RewardContents.Of(contentsType).GetRows();
}

// The search stays within the group of contentsType, so an index that exists under another type
// alone is not found.
const TableRewardContents* DataGroupItem::GetContentsRewardInfo(RewardContentsType contentsType, int index) const
{
    return m_dicTable_RewardContents.Of(contentsType).FindIndex(index);
}

// Gives the row in the table itself, which makes it the way back from a copy in one of the lists
// below to a lasting row.
const TableRewardContents* DataGroupItem::GetTreasureHuntRewardInfo(int index) const
{
    return GetContentsRewardInfo(RewardContentsType::Event_TreasureHunt, index);
}

std::vector<TableRewardContents> DataGroupItem::GetQuestGoldRewardListInfo(std::span<const int> rewards) const
{
    return SelectContentsRewards(RewardContentsType::Quest_Gold, rewards);
}

std::vector<TableRewardContents> DataGroupItem::GetTreasureHuntRewardListInfo(std::span<const int> rewards) const
{
    return SelectContentsRewards(RewardContentsType::Event_TreasureHunt, rewards);
}

std::vector<TableRewardContents> DataGroupItem::GetTreasureHuntRewardListInfo(std::span<const int> rewards,
                                                                              int rewardType) const
{
    std::vector<TableRewardContents> rows = GetTreasureHuntRewardListInfo(rewards);
    // The rows are copies, so erasing the other types leaves the table as it was. The list may end
    // up empty, and callers must allow for that.
    std::erase_if(rows, [=](const TableRewardContents& row) { return row.reward_type != rewardType; });
    return rows;
}

std::vector<TableRewardContents> DataGroupItem::GetDailyAdRewardListInfo(int index) const
{
    const TableRewardDailyAd& ad = m_arrayTable_RewardDailyAd.At(index);
    // If both fields name the same row, the list holds that row twice, so neither reward is lost.
    const int rewards[] = {ad.reward1_index, ad.reward2_index};
    return SelectContentsRewards(RewardContentsType::Daily_Ad_Reward, rewards);
}

// The result follows the order of the table, not that of rewards. An index without a row in the
// group is passed over without a message.
std::vector<TableRewardContents> DataGroupItem::SelectContentsRewards(RewardContentsType contentsType,
                                                                      std::span<const int> rewards) const
{
    std::vector<TableRewardContents> rows;
    for (const TableRewardContents& row : GetContentsRewardInfo(contentsType))
        rows.insert(rows.end(), std::ranges::count(rewards, row.index), row);
    return rows;
}
