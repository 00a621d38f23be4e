#pragma once

#include "data/tables/BaseGameDataGroup.h"
#include "data/tables/ContentsRows.h"
#include "data/tables/ItemRows.h"
#include "data/tables/Table.h"
#include "engine/base/DateTime.h"

#include <string>
#include <string_view>
#include <vector>

/// One of the five researches of a tier, as it stands on the current farm.
struct SlotResearchOrderData {
    int m_index = 0;
    int m_cost = 0;
    ResearchType m_researchType{};
    /// Over all tiers.
    int m_level = 0;
    /// The level-ups that this tier allows.
    int m_max_level = 0;
    std::string m_title;
    std::string m_content;
    std::string m_icon;
    float m_effectPersent = 0;
};

/// The tables of research, quests, expeditions, events, the shop, collections, skins and stories.
/// It also keeps the time of the next random event, which is not saved.
class DataGroupContents : public TableGroup<DataGroupContents> {
public:
    /// The random events, each with its row: all kinds but the daily ad.
    static constexpr int EventKindCount = static_cast<int>(EventContentType::EventDailyAd);

    bool LoadTables() override;

    // Research.
    const TableResearch* GetTableResearchInfo(ResearchType type) const;
    /// A fraction; 0 at level 0.
    float GetResearchEffect(ResearchType type, int level) const;
    const TableResearchOrder& GetTableResearchOrderInfo(int researchIndex) const;
    int GetResearchOrderTotalCount() const { return m_arrayTable_ResearchOrderInfo.GetCount(); }
    int GetCurrentResearchOrderIndex() const;
    /// A negative index means the current farm's tier. Empty when there is no such tier.
    std::vector<SlotResearchOrderData> GetSlotResearchOrderData(int index) const;
    std::vector<SlotResearchOrderData> ConvertToSlotResearchOrderData(int researchIndex) const;

    // Quests, achievements and expeditions.
    const TableQuest& GetQuestInfo(QuestType type) const;
    const TableQuest& GetQuestInfo(int questIndex) const;
    const TableQuestOrder* GetQuestOrderInfo(int orderIndex) const;
    /// The count that a step of the quest order asks for.
    int GetQuestTarget(const TableQuestOrder& order) const;
    const TableQuestArt* GetTableQuestArtByMapIndex(int mapIndex) const;
    /// The row for the number of resets that the farm has had.
    const TableQuestGold& GetCurrentQuestGoldInfo(int mapIndex) const;
    /// The steps of each achievement, in the order of the achievement rows.
    const std::vector<std::vector<TableAchievementTarget>>& GetTable_AchievementTarget() const;
    const TableExpedition* GetTableExpedition(int index) const;
    const TableExpedition* GetTableExpedition(EXPEDITION_TYPE type) const;

    // Random events.
    const TableEventTime& GetTableEventTimeInfo(EventTimeType type) const;
    const TableEventContent& GetTableEventContentInfo(EventContentType type) const;
    /// Whether the current farm has come far enough for that event.
    bool CheckContentOpen(EventContentType type) const;
    /// One of the open events, drawn by weight; the angel sheep when none is open.
    EventContentType GetRandomEventContent() const;
    /// When the next event is due. A new time is drawn once the last has passed.
    DateTime GetStampEventContentTime();
    DateTime StampEventContentTime();
    void ResetEventContentTime() { m_timerEventContent = {}; }
    const TableEventMusician* GetEventMusicianInfo(int index) const;

    // The treasure hunt.
    const TableEventTreasureHunt* GetTreasureHuntInfoBySheepfoldIndex(int mapIndex, int sheepfoldIndex) const;
    /// The row of that pen, or of the nearest pen before it that has one.
    const TableEventTreasureHunt* GetCurrentTreasureHuntInfo(int mapIndex, int sheepfoldIndex) const;
    /// The types of reward that the chest may hold, each once.
    std::vector<TreasureHuntRewardType> GetEventTreasureHuntRewardArray(const TableEventTreasureHunt& data) const;
    TreasureHuntRewardType GetRandomTreasureHuntRewardType(const TableEventTreasureHunt& data) const;
    const TableEventTreasureHuntRewardRate& GetTreasureHuntRewardRateInfo(TreasureHuntRewardType rewardType) const;
    const TableRewardContents* GetRandomEventTreasureHuntRewardInfo(int mapIndex, int sheepfoldIndex) const;

    // The shop.
    const TablePlaypoint* GetTablePlaypoint(int inappIndex) const;
    const TableShopPackage* GetTableShopPackage(int index) const;
    /// A package of the shop, or else a pen's.
    const ITableShopPackage* GetTableShopPackageByInappIndex(int inappIndex) const;
    const TableShopPackageReward* GetTableShopPackageReward(int index) const;
    const TableShopGemston* GetTableShopGemston(int index) const;
    const TableShopGemston* GetTableShopGemstonByInappIndex(int inappIndex) const;
    const TableShopBoost* GetTableShopBoost(int index) const;
    const TableShopTimeticket* GetTableShopTimeticket(int index) const;
    const TableShopPiecesGem* GetTableShopPiecesGem(int index) const;
    /// The level that the player's gem-piece chest has now.
    const TableShopPiecesGem* GetTableShopPiecesGem() const;
    const TableInapp* GetTableInapp(int index) const;
    const TableInapp* GetTableInapp(std::string_view id) const;
    const std::vector<TableInapp>& GetTableInapps() const { return GetTable_Inapp(); }

    // Collections, skins and stories.
    const TableCollectProduct* GetTableCollectProduct(int index) const;
    const TableCollectProduct* GetTableCollectProductConatinProduct(int productIndex) const;
    const TableSkin* GetTableSkin(SKIN_TYPE type, int index) const;
    const std::vector<TableSkin>& GetTableSkins(SKIN_TYPE type) const;
    const TableSkinUpgrade* GetTableSkinUpgrade(int level) const;
    const TableStoryOldman* GetTableStoryOldman(int index) const;
    const TableStoryGirl* GetTableStoryGirl(int index) const;
    const TableStoryGirl* GetTableStoryGirlByMapIndex(int mapIndex) const;

    // Whole tables.
    const std::vector<TableExpedition>& GetTableExpeditions() const { return m_arrayTable_ExpeditionInfo.GetRows(); }
    const std::vector<TablePlaypoint>& GetTable_PlaypointGem() const { return m_arrayTable_PlaypointGem.GetRows(); }
    const std::vector<TableShopPackage>& GetTable_ShopPackageInfo() const
    {
        return m_arrayTable_ShopPackageInfo.GetRows();
    }
    const std::vector<TableShopPackageReward>& GetTable_ShopPackageRewardInfo() const
    {
        return m_arrayTable_ShopPackageRewardInfo.GetRows();
    }
    const std::vector<TableShopGemston>& GetTable_ShopGemstone() const { return m_arrayTable_ShopGemstone.GetRows(); }
    const std::vector<TableShopBoost>& GetTable_ShopBoost() const { return m_arrayTable_ShopBoost.GetRows(); }
    const std::vector<TableShopTimeticket>& GetTable_ShopTimeticket() const
    {
        return m_arrayTable_ShopTimeticket.GetRows();
    }
    const std::vector<TableShopPiecesGem>& GetTable_ShopPiecesGem() const
    {
        return m_arrayTable_ShopPiecesGem.GetRows();
    }
    const std::vector<TableRandomBoostGroup>& GetTable_RandomBoostGroup() const
    {
        return m_arrayTable_RandomBoostGroup.GetRows();
    }
    const std::vector<TableRandomBoostItem>& GetTable_RandomBoostItem() const
    {
        return m_arrayTable_RandomBoostItem.GetRows();
    }
    const std::vector<TableSheepfoldPackage>& GetTable_SheepfoldPackage() const
    {
        return m_arrayTable_SheepfoldPackage.GetRows();
    }
    const std::vector<TableCollectProduct>& GetTable_CollectProduct() const
    {
        return m_arrayTable_CollectProduct.GetRows();
    }
    const std::vector<TableAchievement>& GetTable_Achievement() const { return m_arrayTable_Achievement.GetRows(); }
    const std::vector<TableInapp>& GetTable_Inapp() const { return m_arrayTable_Inapp.GetRows(); }
    const std::vector<TableSkin>& GetTable_SkinFood() const { return m_arrayTable_SkinFood.GetRows(); }
    const std::vector<TableSkin>& GetTable_SkinWagon() const { return m_arrayTable_SkinWagon.GetRows(); }
    const std::vector<TableSkin>& GetTable_SkinShip() const { return m_arrayTable_SkinShip.GetRows(); }
    const std::vector<TableCollectWarehouse>& GetTable_CollectWarehouse() const
    {
        return m_arrayTable_CollectWarehouse.GetRows();
    }
    const std::vector<TableSkinUpgrade>& GetTable_CollectWarehouseUpgrade() const
    {
        return m_arrayTable_CollectWarehouseUpgrade.GetRows();
    }
    const std::vector<TableStoryOldman>& GetTable_StoryOldman() const { return m_arrayTable_StoryOldman.GetRows(); }
    const std::vector<TableStoryGirl>& GetTable_StoryGirl() const { return m_arrayTable_StoryGirl.GetRows(); }
    const std::vector<TableLoadingTipOrder>& GetLoadingTipOrderInfo() const
    {
        return m_arrayTable_LoadingTipOrder.GetRows();
    }
    const std::vector<TableQuestArt>& GetTable_QuestArt() const { return m_arrayTable_QuestArt.GetRows(); }

private:
    friend class TableChecker;

    bool LoadTableEvents();
    bool LoadTableShop();
    bool LoadTableAchievements();
    bool LoadTableCollections();
    const Table<TableSkin>& GetSkinTable(SKIN_TYPE type) const;

    Table<TableResearch> m_arrayTable_ResearchInfo;
    Table<TableResearchOrder> m_arrayTable_ResearchOrderInfo;
    Table<TableExpedition> m_arrayTable_ExpeditionInfo;
    Table<TableEventTime> m_arrayTable_EventTime;
    Table<TableEventContent> m_arrayTable_EventContentInfo;
    Table<TableEventMusician> m_arrayTable_EventMusicianInfo;
    Table<TableEventTreasureHuntRewardRate> m_arrayTable_EventTreasureHuntRewardRateInfo;
    Table<TablePlaypoint> m_arrayTable_PlaypointGem;
    Table<TableShopPackage> m_arrayTable_ShopPackageInfo;
    Table<TableShopPackageReward> m_arrayTable_ShopPackageRewardInfo;
    Table<TableShopGemston> m_arrayTable_ShopGemstone;
    Table<TableShopBoost> m_arrayTable_ShopBoost;
    Table<TableShopTimeticket> m_arrayTable_ShopTimeticket;
    Table<TableShopPiecesGem> m_arrayTable_ShopPiecesGem;
    Table<TableRandomBoostGroup> m_arrayTable_RandomBoostGroup;
    Table<TableRandomBoostItem> m_arrayTable_RandomBoostItem;
    Table<TableSheepfoldPackage> m_arrayTable_SheepfoldPackage;
    Table<TableQuest> m_arrayTable_QuestInfo;
    Table<TableQuestOrder> m_arrayTable_QuestOrderInfo;
    Table<TableCollectProduct> m_arrayTable_CollectProduct;
    Table<TableAchievement> m_arrayTable_Achievement;
    Table<TableInapp> m_arrayTable_Inapp;
    Table<TableSkin> m_arrayTable_SkinFood;
    Table<TableSkin> m_arrayTable_SkinWagon;
    Table<TableSkin> m_arrayTable_SkinShip;
    Table<TableCollectWarehouse> m_arrayTable_CollectWarehouse;
    Table<TableSkinUpgrade> m_arrayTable_CollectWarehouseUpgrade;
    Table<TableStoryOldman> m_arrayTable_StoryOldman;
    Table<TableStoryGirl> m_arrayTable_StoryGirl;
    Table<TableLoadingTipOrder> m_arrayTable_LoadingTipOrder;
    Table<TableQuestArt> m_arrayTable_QuestArt;
    GroupedTable<TableEventTreasureHunt> m_dicTable_EventTreasureHuntInfo;
    GroupedTable<TableQuestGold> m_dicTable_QuestGoldInfo;
    std::vector<std::vector<TableAchievementTarget>> m_arrayTable_AchievementTarget;

    DateTime m_timerEventContent;
};
