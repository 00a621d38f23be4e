#pragma once

#include "data/tables/BaseGameDataGroup.h"
#include "data/tables/ItemRows.h"
#include "data/tables/Table.h"

#include <span>
#include <vector>

struct DataSaveSheepfoldCleanReward;

/// What the milestones between two levels add up to.
struct UpgradeRewardTotal {
    int addWorker = 0;
    int addGem = 0;
    /// The first milestone that is still to come, or -1 when none is left.
    int nextIndex = -1;
};

/// The items and every kind of reward. Loading gives each boost and time ticket a count in the save.
class DataGroupItem : public TableGroup<DataGroupItem> {
public:
    /// Cleaning this pen of the first farm always gives gem pieces, until their shop has been introduced.
    static constexpr int GemPieceGuideSheepfold = 5;

    bool LoadTables() override;

    const TableItemTimeTicket* GetItemTimeTicketInfo(int index) const;
    const TableItemBoost* GetItemBoostInfo(int index) const;
    const std::vector<TableItemTimeTicket>& GetTableItemTimeTickets() const;
    const std::vector<TableItemBoost>& GetTableItemBoosts() const { return m_arrayTable_ItemBoost.GetRows(); }
    const std::vector<TableItemProduct>& GetTableItemProducts() const { return m_arrayTable_ItemProduct.GetRows(); }
    const TableItemProduct* GetTableItemProduct(int index) const;
    const TableItemProduct& GetRandomTableItemCollect() const;
    const std::vector<TableItemArt>& GetTableItemArts() const { return m_arrayTable_itemArt.GetRows(); }
    const TableItemArt* GetTableItemArt(int index) const;

    // Rewards by position.
    const TableRewardWasteland* GetRewardWastedlandInfo(int index) const;
    const TableRewardFactoryUpgrade* GetRewardFactoryUpgradeInfo(int index) const;
    const TableRewardSheepfoldUpgrade* GetRewardSheepfoldUpgradeInfo(int index) const;
    const TableRewardReset* GetRewardReset(int index) const;
    const TableRewardCollectionSheep* GetRewardCollectionSheepInfo(int index) const;
    /// Starts over at the first reward when the position is outside the table.
    const TableRewardCollectionSheep& GetRotationRewardCollectionSheepInfo(int index) const;
    const TableRewardQuestGold& GetRewardGemQuestGoldInfo(int index) const;

    const std::vector<TableRewardFactoryUpgrade>& GetRewardFactoryUpgradeInfo() const;
    const std::vector<TableRewardSheepfoldUpgrade>& GetRewardSheepfoldUpgradeInfo() const;
    const std::vector<TableRewardDailyAd>& GetDailyAdInfo() const { return m_arrayTable_RewardDailyAd.GetRows(); }
    /// The weights of the gold quest's gem prizes.
    std::vector<int> GetTotalQuestGoldRewardRate() const;

    // The milestones from position `index` up to and including `level`. An index of -1 means that all are paid.
    UpgradeRewardTotal GetTotalRewardFactoryUpgrade(int index, int level) const;
    int GetTotalGemRewardFactoryUpgrade(int index, int level) const;
    int GetTotalNewWorkerRewardFactoryUpgrade(int index, int level) const;
    UpgradeRewardTotal GetTotalRewardSheepfoldUpgrade(int index, int level) const;
    int GetTotalGemRewardSheepfoldUpgrade(int index, int level) const;

    const TableRewardExpedition* GetTableRewardExpedition(int index) const;
    const TableRewardExpedition* GetTableRewardExpedition(EXPEDITION_REWARD_TYPE type) const;

    /// Empty for a kind without rows.
    const std::vector<TableRewardContents>& GetContentsRewardInfo(RewardContentsType contentsType) const;
    const TableRewardContents* GetContentsRewardInfo(RewardContentsType contentsType, int index) const;
    const TableRewardContents* GetTreasureHuntRewardInfo(int index) const;
    // The rows that `rewards` names, in table order, each as often as it is named.
    std::vector<TableRewardContents> GetQuestGoldRewardListInfo(std::span<const int> rewards) const;
    std::vector<TableRewardContents> GetTreasureHuntRewardListInfo(std::span<const int> rewards) const;
    std::vector<TableRewardContents> GetTreasureHuntRewardListInfo(std::span<const int> rewards, int rewardType) const;
    std::vector<TableRewardContents> GetDailyAdRewardListInfo(int index) const;

    const TableRewardSheepfoldCleanOrder& GetSheepfoldCleanRewardOrderInfo(int sheepfoldIndex) const;
    /// None for an index below 0.
    const TableRewardSheepfoldClean* GetSheepfoldCleanRewardInfo(int rewardIndex) const;
    /// None when that pen gives no reward of the type.
    const TableRewardSheepfoldClean* GetSheepfoldCleanRewardInfo(SheepfoldCleaningRewardType type,
                                                                 int sheepfoldIndex) const;
    /// One draw of gem pieces from a cleaning row; -1 when the row is of another type.
    int GetSheepfoldCleanRandomRewardPieceGem(const TableRewardSheepfoldClean& info) const;
    /// What cleaning that pen of the current farm turns up this time; often nothing.
    std::vector<DataSaveSheepfoldCleanReward> GetSheepfoldCleanRandomReward(int sheepfoldIndex) const;

private:
    friend class TableChecker;

    void RegisterInSave() override;
    std::vector<TableRewardContents> SelectContentsRewards(RewardContentsType contentsType,
                                                           std::span<const int> rewards) const;
    std::vector<SheepfoldCleaningRewardType> DrawCleanRewardTypes(int sheepfoldIndex) const;
    /// A number of gem pieces or an item; -1 when the row offers none.
    int DrawCleanRewardValue(const TableRewardSheepfoldClean& info) const;

    Table<TableItemTimeTicket> m_arrayTable_ItemTimeTicket;
    Table<TableItemBoost> m_arrayTable_ItemBoost;
    Table<TableRewardSheepfoldClean> m_arrayTable_RewardSheepfoldClean;
    Table<TableRewardSheepfoldCleanOrder> m_arrayTable_RewardSheepfoldCleanOrder;
    GroupedTable<TableRewardContents, RewardContentsType> m_dicTable_RewardContents;
    Table<TableRewardWasteland> m_arrayTable_RewardWasteland;
    Table<TableRewardSheepfoldUpgrade> m_arrayTable_RewardSheepfoldUpgrade;
    Table<TableRewardFactoryUpgrade> m_arrayTable_RewardFactoryUpgrade;
    Table<TableRewardReset> m_arrayTable_RewardReset;
    Table<TableRewardExpedition> m_arrayTable_RewardExpedition;
    Table<TableItemProduct> m_arrayTable_ItemProduct;
    Table<TableItemArt> m_arrayTable_itemArt;
    Table<TableRewardCollectionSheep> m_arrayTable_RewardCollectionSheep;
    Table<TableRewardQuestGold> m_arrayTable_RewardQuestGold;
    Table<TableRewardDailyAd> m_arrayTable_RewardDailyAd;
};
