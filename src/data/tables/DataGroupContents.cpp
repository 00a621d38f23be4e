// Loading, and the lookups of quests, expeditions, the shop, collections and stories.

#include "data/tables/DataGroupContents.h"

#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"
#include "data/tables/DataGroupMap.h"
#include "data/tables/DataGroupSheepfold.h"

// The chain of && stops at the first table that fails to load, so the tables after it keep what
// they held before and the caller gets false. The four helpers take part in the same chain, which
// makes a single false stand for a failure anywhere in the group.
bool DataGroupContents::LoadTables()
{
    // The gold quest table is grouped by map_index and asks for ResetCount + 1 rows, since a farm
    // can stand at 0 resets as well as at ResetCount. With a ResetCount of 3, the positions 0 to 3
    // are needed. GetCurrentQuestGoldInfo uses the farm's reset count as the position.
    return m_arrayTable_ResearchInfo.LoadKeyed("Game/Contents/table_research") &&
           m_arrayTable_ResearchOrderInfo.Load("Game/Contents/table_research_order") &&
           m_arrayTable_ExpeditionInfo.Load("Game/Contents/table_expedition") && LoadTableEvents() && LoadTableShop() &&
           m_arrayTable_QuestInfo.LoadKeyed("Game/Contents/table_quest") &&
           m_arrayTable_QuestOrderInfo.Load("Game/Contents/table_quest_order") &&
           m_arrayTable_CollectProduct.Load("Game/Contents/table_collect_product") && LoadTableAchievements() &&
           m_arrayTable_Inapp.Load("Game/Contents/table_inapp") && LoadTableCollections() &&
           m_arrayTable_LoadingTipOrder.Load("Game/Contents/table_loading_tip_order") &&
           m_arrayTable_QuestArt.Load("Game/Contents/table_quest_art") &&
           m_dicTable_QuestGoldInfo.Load("Game/Contents/table_quest_gold", &TableQuestGold::map_index,
                                         {"map_index", DataGroupMap::FarmCount, DataGroupSheepfold::ResetCount + 1});
}

bool DataGroupContents::LoadTableEvents()
{
    // The time and reward rate tables are tied to the size of their enum because their getters
    // turn the enum value straight into a row position. A value added to the enum needs its row in
    // the file, at the same place. The event contents are looked up by index instead, for the
    // kinds below EventDailyAd.
    return m_arrayTable_EventTime.Load("Game/Contents/table_event_time", EnumCount<EventTimeType>()) &&
           m_arrayTable_EventContentInfo.LoadKeyed("Game/Contents/table_event_content", EventKindCount) &&
           m_arrayTable_EventMusicianInfo.Load("Game/Contents/table_event_musician") &&
           m_dicTable_EventTreasureHuntInfo.Load("Game/Contents/table_event_treasurehunt",
                                                 &TableEventTreasureHunt::map_index) &&
           m_arrayTable_EventTreasureHuntRewardRateInfo.Load("Game/Contents/table_event_treasurehunt_reward_rate",
                                                             EnumCount<TreasureHuntRewardType>());
}

bool DataGroupContents::LoadTableShop()
{
    return m_arrayTable_PlaypointGem.Load("Game/Contents/table_playpoint_gem") &&
           m_arrayTable_ShopPackageInfo.Load("Game/Contents/table_shop_package") &&
           m_arrayTable_ShopPackageRewardInfo.Load("Game/Contents/table_shop_package_reward") &&
           m_arrayTable_ShopGemstone.Load("Game/Contents/table_shop_gem") &&
           m_arrayTable_ShopBoost.Load("Game/Contents/table_shop_boost") &&
           m_arrayTable_ShopTimeticket.Load("Game/Contents/table_shop_timeticket") &&
           m_arrayTable_ShopPiecesGem.Load("Game/Contents/table_shop_pieces") &&
           m_arrayTable_RandomBoostGroup.Load("Game/Contents/table_shop_randomboost_group") &&
           m_arrayTable_RandomBoostItem.Load("Game/Contents/table_shop_randomboost_item") &&
           m_arrayTable_SheepfoldPackage.Load("Game/Contents/table_sheepfold_package");
}

// Loads the achievements first, because their index values give the names of the target files. One
// file is read per achievement row, so a new achievement needs its own target file or the whole
// load fails.
bool DataGroupContents::LoadTableAchievements()
{
    if (!m_arrayTable_Achievement.Load("Game/Contents/table_achievement"))
        return false;
    // The lists are appended below, so without this a second load would leave the old lists in
    // front and shift the new ones away from their achievements.
    m_arrayTable_AchievementTarget.clear();
    for (const TableAchievement& achievement : m_arrayTable_Achievement) {
        Table<TableAchievementTarget> targets;
        // The index is padded to two digits: achievement 3 reads table_achievement_target_03 and
        // achievement 12 reads table_achievement_target_12.
        if (!targets.Load(fmt::format("Game/Contents/table_achievement_target_{:02}", achievement.index)))
            return false;
        // The list lands at the position of the achievement's row, which need not equal
        // achievement.index. The rows go into the member because targets ends with this round of
        // the loop.
        m_arrayTable_AchievementTarget.push_back(targets.GetRows());
    }
    return true;
}

bool DataGroupContents::LoadTableCollections()
{
    return m_arrayTable_SkinFood.Load("Game/Contents/table_warehouse_skin_food") &&
           m_arrayTable_SkinWagon.Load("Game/Contents/table_warehouse_skin_wagon") &&
           m_arrayTable_SkinShip.Load("Game/Contents/table_warehouse_skin_ship") &&
           m_arrayTable_CollectWarehouse.Load("Game/Contents/table_warehouse_ability") &&
           m_arrayTable_CollectWarehouseUpgrade.Load("Game/Contents/table_warehouse_upgrade") &&
           m_arrayTable_StoryOldman.Load("Game/Contents/table_story_oldman") &&
           m_arrayTable_StoryGirl.Load("Game/Contents/table_story_girl");
}

// The enum's number is the index of the quest's row, so renumbering QuestType means changing the
// table too.
const TableQuest& DataGroupContents::GetQuestInfo(QuestType type) const
{
    return GetQuestInfo(static_cast<int>(type));
}

// Looks the row up by its index column and gives a reference, so callers have no null to test,
// unlike with GetQuestOrderInfo.
const TableQuest& DataGroupContents::GetQuestInfo(int questIndex) const
{
    return m_arrayTable_QuestInfo.WithIndex(questIndex);
}

// Here the argument is a position in the quest order, not the value of a column. Null means that
// the order has no such step.
const TableQuestOrder* DataGroupContents::GetQuestOrderInfo(int orderIndex) const
{
    return m_arrayTable_QuestOrderInfo.TryAt(orderIndex);
}

// Joins two tables: the order row names the quest and the level, and the quest row holds the
// counts for its levels.
int DataGroupContents::GetQuestTarget(const TableQuestOrder& order) const
{
    const std::vector<int>& targets = GetQuestInfo(order.quest_index).listQuestValue;
    // Levels count from 1 and the list from 0. With the values 5, 10 and 20, level 2 gives
    // targets[1], which is 10, while levels 0 and 4 fall through to the error. std::ssize is
    // signed, so the comparison with an int level does not mix signed and unsigned.
    if (order.quest_level >= 1 && order.quest_level <= std::ssize(targets))
        return targets[order.quest_level - 1];
    Log::Error("Table {}: quest {} has no level {}", m_arrayTable_QuestInfo.GetPath(), order.quest_index,
               order.quest_level);
    // The caller gets 0 for a level outside the list and cannot tell it from a 0 written in the
    // table; the log has the difference.
    return 0;
}

const TableQuestGold& DataGroupContents::GetCurrentQuestGoldInfo(int mapIndex) const
{
    // The save may hold no data for this farm. It then counts as never reset and gets the row at
    // position 0.
    const auto farm = m_manager->SaveDataInfo().GetMapData(mapIndex);
    return m_dicTable_QuestGoldInfo.Of(mapIndex).At(farm ? farm->m_resetCount : 0);
}

const TableQuestArt* DataGroupContents::GetTableQuestArtByMapIndex(int mapIndex) const
{
    return m_arrayTable_QuestArt.Find(&TableQuestArt::mapIndex, mapIndex);
}

const std::vector<std::vector<TableAchievementTarget>>& DataGroupContents::GetTable_AchievementTarget() const
{
    return m_arrayTable_AchievementTarget;
}

const TableExpedition* DataGroupContents::GetTableExpedition(int index) const
{
    return m_arrayTable_ExpeditionInfo.FindIndex(index);
}

// MAX marks the end of the enum and is no expedition, so it gives null without a search. The other
// values are used as row indexes.
const TableExpedition* DataGroupContents::GetTableExpedition(EXPEDITION_TYPE type) const
{
    return type != EXPEDITION_TYPE::MAX ? GetTableExpedition(static_cast<int>(type)) : nullptr;
}

// Searches by the in-app product that the row is sold as, not by the row's own index.
const TablePlaypoint* DataGroupContents::GetTablePlaypoint(int inappIndex) const
{
    return m_arrayTable_PlaypointGem.Find(&TablePlaypoint::inapp_index, inappIndex);
}

const TableShopPackage* DataGroupContents::GetTableShopPackage(int index) const
{
    return m_arrayTable_ShopPackageInfo.FindIndex(index);
}

// Searches two tables whose rows share the ITableShopPackage base, which is why the result is a
// pointer to that base. The shop's table comes first, so its row wins if both tables hold the same
// inappIndex. Null means that neither has it.
const ITableShopPackage* DataGroupContents::GetTableShopPackageByInappIndex(int inappIndex) const
{
    if (const ITableShopPackage* package =
            m_arrayTable_ShopPackageInfo.Find(&ITableShopPackage::inappIndex, inappIndex))
        return package;
    return m_arrayTable_SheepfoldPackage.Find(&ITableShopPackage::inappIndex, inappIndex);
}

const TableShopPackageReward* DataGroupContents::GetTableShopPackageReward(int index) const
{
    return m_arrayTable_ShopPackageRewardInfo.FindIndex(index);
}

const TableShopGemston* DataGroupContents::GetTableShopGemston(int index) const
{
    return m_arrayTable_ShopGemstone.FindIndex(index);
}

// The inappIndex is a different number from the index that GetTableShopGemston takes, so the two
// must not be swapped.
const TableShopGemston* DataGroupContents::GetTableShopGemstonByInappIndex(int inappIndex) const
{
    return m_arrayTable_ShopGemstone.Find(&TableShopGemston::inappIndex, inappIndex);
}

const TableShopBoost* DataGroupContents::GetTableShopBoost(int index) const
{
    return m_arrayTable_ShopBoost.FindIndex(index);
}

const TableShopTimeticket* DataGroupContents::GetTableShopTimeticket(int index) const
{
    return m_arrayTable_ShopTimeticket.FindIndex(index);
}

const TableShopPiecesGem* DataGroupContents::GetTableShopPiecesGem(int index) const
{
    return m_arrayTable_ShopPiecesGem.FindIndex(index);
}

// The saved m_gemPiecesIndex is used as a row index. Null means that the table has no row for it,
// so callers have to test the result.
const TableShopPiecesGem* DataGroupContents::GetTableShopPiecesGem() const
{
    return GetTableShopPiecesGem(m_manager->SaveDataInfo().UserData().m_gemPiecesIndex);
}

const TableInapp* DataGroupContents::GetTableInapp(int index) const
{
    return m_arrayTable_Inapp.FindIndex(index);
}

// Compares the text id of the in-app product, where the overload above takes the row's number.
const TableInapp* DataGroupContents::GetTableInapp(std::string_view id) const
{
    return m_arrayTable_Inapp.Find(&TableInapp::id, id);
}

const TableCollectProduct* DataGroupContents::GetTableCollectProduct(int index) const
{
    return m_arrayTable_CollectProduct.FindIndex(index);
}

// Finds a set by one of its members. Null means that no set holds the product.
const TableCollectProduct* DataGroupContents::GetTableCollectProductConatinProduct(int productIndex) const
{
    const auto holdsProduct = [=](const TableCollectProduct& set) {
        return std::ranges::count(set.GetProducts(), productIndex) > 0;
    };
    // Find compares what the lambda returns with the second argument, so passing true asks for a
    // set for which holdsProduct holds.
    return m_arrayTable_CollectProduct.Find(holdsProduct, true);
}

// Picks the table for a kind of skin, for both GetTableSkin and GetTableSkins. A new SKIN_TYPE
// needs a case here, or its skins will seem not to exist.
const Table<TableSkin>& DataGroupContents::GetSkinTable(SKIN_TYPE type) const
{
    switch (type) {
    case SKIN_TYPE::FOOD:
        return m_arrayTable_SkinFood;
    case SKIN_TYPE::WAGON:
        return m_arrayTable_SkinWagon;
    case SKIN_TYPE::SHIP:
        return m_arrayTable_SkinShip;
    }
    // The function returns a reference, so the empty table has to outlive the call; a plain local
    // would leave the reference dangling. Callers with another type value get an empty list of
    // skins.
    static const Table<TableSkin> noSkins;
    return noSkins;
}

const TableSkin* DataGroupContents::GetTableSkin(SKIN_TYPE type, int index) const
{
    return GetSkinTable(type).FindIndex(index);
}

const std::vector<TableSkin>& DataGroupContents::GetTableSkins(SKIN_TYPE type) const
{
    return GetSkinTable(type).GetRows();
}

// The upgrade level is matched with the row's index column, not used as a position.
const TableSkinUpgrade* DataGroupContents::GetTableSkinUpgrade(int level) const
{
    return m_arrayTable_CollectWarehouseUpgrade.FindIndex(level);
}

const TableStoryOldman* DataGroupContents::GetTableStoryOldman(int index) const
{
    return m_arrayTable_StoryOldman.FindIndex(index);
}

const TableStoryGirl* DataGroupContents::GetTableStoryGirl(int index) const
{
    return m_arrayTable_StoryGirl.FindIndex(index);
}

// Finds the story by the farm it belongs to, where GetTableStoryGirl takes the row's own index.
const TableStoryGirl* DataGroupContents::GetTableStoryGirlByMapIndex(int mapIndex) const
{
    return m_arrayTable_StoryGirl.Find(&TableStoryGirl::map_index, mapIndex);
}
