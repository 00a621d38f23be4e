/*
 * Gives game code one object for reading and changing progression, from research and quests to the
 * tutorial. The short methods keep no state here: they forward to the save, the loaded tables or
 * the Local group through accessors of the base class. Those that use MapData or GetMapIndex
 * answer for the current farm, so their results change when the player moves to another farm,
 * while those that call Save without an index do not pass a farm at all. Results come back as
 * shared records, which callers may change, or as pointers and references to table rows, which are
 * read-only.
 */
#pragma once

#include "data/LocalDataGroup.h"
#include "data/save/DataGroupSave.h"
#include "data/tables/DataGroupContents.h"
#include "data/tables/DataGroupItem.h"
#include "game/Game.h"
#include "game/systems/GameSystemDataPart.h"
#include "game/systems/NoticeEnums.h"

/// One thing that an expedition brought.
struct DataExpeditionReward {
    // A default-constructed reward has the type NONE and the value 0, so test the type before
    // giving value a meaning.
    EXPEDITION_REWARD_TYPE type = EXPEDITION_REWARD_TYPE::NONE;
    int value = 0;
};

/// One thing that an expedition may bring, and its chance in percent.
struct DataExpeditionRewardDraw {
    // Points to a table row without owning it, and stays null until it is filled in.
    const TableRewardExpedition* rewardExpedition = nullptr;
    int chance = 0;
};

/// Progression: research, skins, quests, achievements, the collections, expeditions, daily things and the tutorial.
/// Game code reaches it as `Game::Progress()`.
class GameSystemDataProgress : public GameSystemDataPart {
public:
    using GameSystemDataPart::GameSystemDataPart;

    /// A fraction.
    float GetResearchEffect(ResearchType type) const;
    // The result is an int, so it cannot carry a part of a percent; use GetResearchEffect for
    // calculations.
    int GetResearchEffectToPersentage(ResearchType type) const;
    bool CheckAvailableResearchUpgrade() const;
    bool CheckCompletedResearchUpgrade() const { return Save().GetResearchCompleted(); }

    // The list comes back by non-const reference from a const method, so a caller that holds a
    // const system can still change the list itself.
    RecordList<DataSaveSkin>& GetDataSaveSkins(SKIN_TYPE type) const;
    /// Adds the record when it is missing.
    Shared<DataSaveSkin> GetDataSaveSkin(SKIN_TYPE type, int index) const;
    /// The index of the equipped skin, to read or to set.
    int& CurrentSkinIndex(SKIN_TYPE type) const;
    Shared<DataSaveSkin> GetCurrentSaveSkin(SKIN_TYPE type) const
    {
        // The equipped index is read first and then looked up. Since that lookup adds a missing
        // record, even this const call can add to the save.
        return GetDataSaveSkin(type, CurrentSkinIndex(type));
    }
    const TableSkin* GetTableSkin(SKIN_TYPE type, int index) const { return Contents().GetTableSkin(type, index); }
    const TableSkinUpgrade* GetTableSkinUpgrade(int lv) const { return Contents().GetTableSkinUpgrade(lv); }
    /// In percent.
    int GetIncreaseEffectValue(INCREASE_EFFECT effect) const;

    // Quest progress belongs to the farm: the order index and the quest counters are both read
    // from MapData.
    int GetCurrentQuestOrderIndex() const { return MapData()->GetQuestOrderIndex(); }
    /// These three are null when there is no such quest.
    const TableQuestOrder* GetCurrentQuestOrderInfo() const;
    const TableQuestOrder* GetPreviousQuestOrderInfo() const;
    const TableQuest* GetCurrentQuestInfo() const;
    // Returns a reference, so unlike the three methods above it has no way to say that a quest is
    // missing. Pass only an index that exists in the table.
    const TableQuest& GetQuestInfo(int questIndex) const { return Contents().GetQuestInfo(questIndex); }
    // False means that the current order pointer is null, so ask this before following the
    // pointer.
    bool CheckCurrentQuestOrder() const { return GetCurrentQuestOrderInfo() != nullptr; }
    bool CheckCurrentQuestCompleted() const;
    bool SetNextQuestOrder();
    int GetQuestValue(QuestType questType) const { return MapData()->GetQuestValue(questType); }
    int AddQuestValue(QuestType questType, int value);
    void SetQuestArtState(QUEST_ART_STATE state);

    RecordList<DataSaveAchievement>& GetDataSaveAchievements() const { return Save().GetDataSaveAchievements(); }
    Shared<DataSaveAchievement> GetDataSaveAchievement(int index) const { return Save().GetDataSaveAchievement(index); }
    const std::vector<TableAchievement>& GetTableAchievements() const { return Contents().GetTable_Achievement(); }
    // The span is a view and owns nothing, so do not keep it longer than the rows that it looks
    // at.
    std::span<const TableAchievementTarget> GetTableAchievementTargets(int achieveIndex) const;
    const TableAchievementTarget* GetTableAchievementTarget(int achieveIndex, int targetIndex) const;
    void AddAchievement(ACHIEVEMENT_TYPE type, int count);
    void GetRewardAchievement(DataSaveAchievement& record, int targetCount);
    void SetAlertAchievement(bool isAlert);

    Shared<DataSaveCollectProduct> GetSaveCollectProduct(int i) const { return Save().GetDataSaveCollectProduct(i); }
    Shared<DataSaveProduct> GetDataSaveProduct(int index) const { return Save().GetDataSaveProduct(index); }
    const TableItemProduct* GetTableItemCollect(int index) const { return Items().GetTableItemProduct(index); }
    const TableItemProduct& GetRandomTableItemCollect() const { return Items().GetRandomTableItemCollect(); }
    const TableCollectProduct* GetTableCollectProduct(int i) const { return Contents().GetTableCollectProduct(i); }
    // Takes the index of a product, where GetTableCollectProduct takes that of a collection row.
    // Both are plain ints, so the compiler will not notice a mix-up.
    const TableCollectProduct* GetTableCollectProductContainProduct(int productIndex) const;
    void AddProduct(int index, int count) { Save().AddProduct(index, count); }
    // The product being made and its time go to Local, not to Save, through two separate setters;
    // setting one leaves the other as it was.
    void SetCreateProduct(const TableItemProduct* row) { Local().SetCreateProduct(row); }
    const TableItemProduct* GetCreateProduct() const { return Local().GetCreateProduct(); }
    void SetCreateProductTime(DateTime time) { Local().SetCreateProductTime(time); }
    const TableItemArt* GetTableItemArt(int index) const { return Items().GetTableItemArt(index); }
    Shared<DataSaveArt> GetSaveArt(int index) const { return Save().GetDataSaveArt(index); }
    void AddArt(int artIndex);
    static constexpr int CollectionSeedCost = 10;

    // BuyCollectionSeed takes the cost as an argument, so a caller passes this value, 10, to keep
    // the price it shows and the price it hands over the same.
    int GetCollectionSeedCost() const { return CollectionSeedCost; }
    void BuyCollectionSeed(int cost);
    int GetCollectionSeedBoxCount() const { return Save().GetCollectionSeedBoxCount(GetMapIndex()); }
    bool RefreshCollectionSheepExp() { return Save().RefreshCollectionSheepConsumeSeedExp(GetMapIndex()); }

    void SetAlertCollectProduct(bool isAlert);
    void SetAlertCollectArt(bool isAlert);
    void SetAlertCollectWarehouse(bool isAlert);
    // The product and art alerts are read from Local and have setters above. The three sheep
    // alerts below have none: each call asks the save afresh about the current farm.
    bool GetAlertCollectionProduct() const { return Local().GetAlertCollectionProduct(); }
    bool GetAlertCollectionArt() const { return Local().GetAlertCollectionArt(); }
    bool GetAlertCollectionWarehouse() const;
    bool GetAlertCollectionNewSheep() const { return Save().CheckNewCollectionSheep(GetMapIndex()); }
    bool GetAlertCollectionSheepProduct() const { return Save().CheckCollectionSheepProductAffection(GetMapIndex()); }
    bool GetAlertCollectionSheepSeedEmpty() const { return Save().CheckCollectionSheepSeedEmpty(GetMapIndex()); }

    Shared<DataSaveExpedition> GetDataSaveExpedition(EXPEDITION_TYPE t) const
    {
        return Save().GetDataSaveExpedition(t);
    }
    const TableExpedition* GetDataTableExpedition(EXPEDITION_TYPE t) const { return Contents().GetTableExpedition(t); }
    bool IsShownExpeditionGuide() const { return Save().UserData().m_isShownExpeditionGuide; }
    // Kept in the user data without a farm index, so the guide counts as shown on every farm.
    void ShowExpeditionGuide() { Save().UserData().m_isShownExpeditionGuide = true; }
    // The vector belongs to the caller, but its entries still point to table rows.
    std::vector<DataExpeditionRewardDraw> GetExpeditionRewardDraws(const TableExpedition& table) const;
    /// Draws what the expedition brought, into the run-time list of expedition rewards.
    void SetExpeditionReward(const DataSaveExpedition& saveExpedition);

    DateTime GetEventContentTime() { return Contents().GetStampEventContentTime(); }
    bool CheckOpenEventContent(EventContentType type) const { return Contents().CheckContentOpen(type); }
    EventContentType GetRandomEventContent() const { return Contents().GetRandomEventContent(); }
    /// True once a day: it notes the new day.
    bool IsNewDay();
    void SetShopAdsToGetGemState(SHOP_ADS_GET_GEM_STATE state) { Save().UserData().m_shopAdsToGetGemState = state; }
    SHOP_ADS_GET_GEM_STATE GetAdsGetGemState() const { return Save().UserData().m_shopAdsToGetGemState; }
    // The hour runs from this call, not from the earlier deadline: a call at 14:20 sets 15:20, and
    // a second one at 14:30 moves it to 15:30. The state in m_shopAdsToGetGemState is left alone.
    void ShowAdsGetGem() { Save().UserData().m_nextEnableAdsGemTime = DateTime::Now().AddHours(1); }

    // CheckTutorialProgress compares this with Tutorial_Complete by order, so the enum values must
    // follow the course of the tutorial. A state placed after Tutorial_Complete counts as
    // finished.
    TutorialState GetTutorialState() const { return Save().GetTutorialState(); }
    /// Whether the tutorial is unfinished.
    bool CheckTutorialProgress() const { return GetTutorialState() < TutorialState::Tutorial_Complete; }
    TutorialState SetNextTutorialState();
    TutorialState SetSkipTutorialState() { return Save().SetSkipTutorialState(); }

private:
    /// The painting that the old man is looking for, when the expedition is lucky enough to find it.
    std::optional<int> DrawExpeditionArt(EXPEDITION_TYPE type) const;
};
