#pragma once

#include "data/LocalDataGroup.h"
#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"
#include "data/tables/DataGroupContents.h"
#include "data/tables/DataGroupItem.h"
#include "data/tables/DataGroupMap.h"
#include "data/tables/DataGroupSheepfold.h"
#include "engine/base/Math.h"
#include "game/Game.h"
#include "game/systems/BaseGameSystem.h"
#include "game/systems/NoticeEnums.h"

/// One thing that an expedition brought.
struct DataExpeditionReward {
    EXPEDITION_REWARD_TYPE type = EXPEDITION_REWARD_TYPE::NONE;
    int value = 0;
};

/// One thing that an expedition may bring, and its chance in percent.
struct DataExpeditionRewardDraw {
    const TableRewardExpedition* rewardExpedition = nullptr;
    int chance = 0;
};

/// Orders running boosts, the one that ends soonest first.
struct SortComparerItemBoost {
    bool operator()(const std::shared_ptr<DataSaveItemBoost>& a, const std::shared_ptr<DataSaveItemBoost>& b) const
    {
        return a->m_timeStampDurationTime < b->m_timeStampDurationTime;
    }
};

/// The game scene's way to the save and the tables. It knows the current farm, and follows a change of currencies,
/// items, alerts or farms with its notice. Unit and structure records change silently.
class GameSystemData : public BaseGameSystem {
public:
    static constexpr int MaxSheepfold = 30;
    static constexpr int MaxWasteland = 10;
    static constexpr int MaxResetCount = 5;
    static constexpr int CollectionSeedCost = 10;

    template <class Record>
    using Shared = std::shared_ptr<Record>;

    void Initialize() override;

    ManagerData& GetData() const { return *m_dataManager; }
    UserEnvironmentGameOption& GameOption() const { return Save().GameOption(); }
    int GetMapIndex() const { return m_mapData->m_index; }
    int GetResetCount() const { return m_mapData->GetResetCount(); }

    // The wallet: GameSystemDataWallet.cpp
    // An Add returns the new amount; spend by adding a negative one, after checking the balance. A reward is first put
    // aside with a positive AddStorage, and moved into the balance with negative ones as its icons land.

    BigInteger GetGold() const { return m_mapData->m_gold; }
    BigInteger GetGold(int mapIndex) const { return Save().GetGold(mapIndex); }
    BigInteger AddGold(const BigInteger& value) { return AddGold(GetMapIndex(), value); }
    BigInteger AddGold(int mapIndex, const BigInteger& value);
    BigInteger GetStorageGold() const { return m_mapData->m_storageGold; }
    BigInteger AddStorageGold(const BigInteger& value);
    BigInteger AllTransitionStorageGold(bool isUseNotice);
    int GetGem() const { return Save().GetGem(); }
    int AddGem(int value);
    int GetStorageGem() const { return Save().GetStorageGem(); }
    int AddStorageGem(int value);
    int AllTransitionStorageGem(bool isUseNotice);
    int GetGemPieces() const { return Save().GetGemPieces(); }
    int AddGemPieces(int value);
    int GetResearchPoint() const { return m_mapData->m_researchPoint; }
    int AddResearchPoint(int value) { return AddResearchPoint(GetMapIndex(), value); }
    int AddResearchPoint(int mapIndex, int value);
    int GetProductionPoint() const { return Save().GetProductionPoint(); }
    int AddProductionPoint(int point);

    /// Computes the farm's gold per second afresh, stores it and announces it.
    BigInteger GetMapProductPerSecond();
    /// As last computed.
    const BigInteger& GetProductPerSecond() const { return m_productPerSecond; }
    BigInteger GetFactoryProductPerSecond() const;
    BigInteger GetTotalSheepfoldProductPerSecond() const;
    BigInteger GetSheepfoldProductPerSecond(int sheepfoldIndex) const;

    const TableRewardContents* GetTableRewardContents(RewardContentsType contents, int index) const;
    void ReceiveCommonReward(RewardContentsType contents, int index);

    // Boosts and time tickets: GameSystemDataItems.cpp

    int GetItemBoost(int index) const { return Save().GetItemBoost(index); }
    /// A negative count uses the item.
    int AddItemBoost(int index, int count, bool enableNotice = true);
    int GetItemTimeTicket(int index) const { return Save().GetItemTimeTicket(index); }
    int AddItemTimeTicket(int index, int count, bool enableNotice = true);
    int GetStorageItemBoost(int boostIndex) const { return Save().GetStorageItemBoost(boostIndex); }
    int AddStorageItemBoost(int boostIndex, int value);
    bool AllTransitionStorageItemBoost(bool isUseNotice);
    int GetStorageItemTimeTicket(int index) const { return Save().GetStorageItemTimeTicket(index); }
    int AddStorageItemTimeTicket(int index, int value);

    /// Null unless it is running, as is the combined record of the item boosts.
    Shared<DataSaveItemBoost> GetADBoost() const { return CheckADBoostActive() ? m_mapData->m_ADBoost : nullptr; }
    Shared<DataSaveItemBoost> GetTotalUsedItemBoost() const;
    bool CheckADBoostActive() const { return m_mapData->CheckActiveADBoost(); }
    bool CheckAddADBoostTime() const { return Save().CheckAddADBoostTime(GetMapIndex()); }
    void AddADBoostTime(int addSecond);
    bool CheckUnlimitedDubleActive() const { return Save().CheckUnlimitedDoubleActive(); }
    bool CheckBoostActive(BoostMultiplyType type) const { return Save().GetUsedItemBoost(type) != nullptr; }

    /// Each is 1 when it is not in force.
    int GetADBoostEffect() const { return CheckADBoostActive() ? 2 : 1; }
    int GetUnlimitedDoubleEffect() const { return CheckUnlimitedDubleActive() ? 2 : 1; }
    int GetResetEffect() const;
    /// The sum of those of the three above that are in force.
    float GetCurrentUnlimitedBoostEffect() const;
    /// The sum of the running item boosts.
    int GetTotalUsedBoostItemEffect() const;
    float GetTotalEffectMultiply() const;
    /// The multipliers of the running item boosts.
    std::vector<int> GetBoostEffectList() const;
    /// The running item boosts from the highest down, then the permanent ones if asked for, then the ad boost.
    RecordList<DataSaveItemBoost> GetUsedBoostItemToList(bool includeUnlimitedItem) const;

    // Structures and farms: GameSystemDataFarm.cpp. The first three create a new farm's records.

    Shared<DataSaveFactory> GetFactoryData();
    const RecordList<DataSaveWasteland>& GetAllWastelandData();
    const RecordList<DataSaveSheepfold>& GetAllSheepfoldData();
    Shared<DataSaveWasteland> CreateWastelandData(EventWastelandState state);
    Shared<DataSaveSheepfold> CreateSheepfoldData(SheepfoldType type, EventSheepfoldState state);
    RecordList<DataSaveSheepfold> CreateGroupSheepfoldData();
    int GetWastelandReward(int wastelandIndex) const { return Pens().GetWastelandRewardIndex(wastelandIndex); }
    int GetWastelandSheep(int index) const { return Pens().GetWastelandSheepIndex(GetMapIndex(), index); }
    int GetSheepfoldSheep(int index) const { return Pens().GetSheepfoldSheepIndex(GetMapIndex(), index); }
    /// Adds a kind of sheep to the farm's collection pen; false when it was there already.
    bool CollectSheep(int sheepIndex);

    Shared<DataSaveMap> GetMapData(int index) const { return Save().GetMapData(index); }
    const Shared<DataSaveMap>& GetCurrentMapData() const { return m_mapData; }
    const TableMapCost* GetMapTable(int mapIndex) const { return Maps().GetMapCostInfo(mapIndex); }
    const TableMapCost* GetMapTableByArtIndex(int artIndex) const { return Maps().GetMapCostInfoByArtIndex(artIndex); }
    const TableMapCost* GetCurrentMapTable() const { return GetMapTable(GetMapIndex()); }
    const std::vector<TableWorld>& GetTableWorlds() const { return Maps().GetTableWorlds(); }
    const TableWorld* GetTableWorld(int index) const { return Maps().GetTableWorld(index); }
    const TableWorldMapFarmInfo* GetTableWorldMapFarmInfo(int map) const
    {
        return Maps().GetTableWorldMapFarmInfo(map);
    }
    void SetMapState(MAP_STATE state) { m_mapData->SetMapSate(state); }
    void SetMapState(int mapIndex, MAP_STATE state);
    /// The farm's last pen makes the next farm available.
    void SetOpenEnableNextMap(int openedSheepfoldIndex);
    void SetOpenMap(int mapIndex);
    /// Whatever the caller changed before, such as paying the price, reaches the disk in one flush with the reset.
    void SetMapReset(int index, bool isReloadScene);
    bool GetAlertEanbleReset() const { return Local().GetAlertEanbleReset(); }

    // Sheepdogs, wild animals, managers and wild sheep: GameSystemDataUnits.cpp

    BigInteger GetSheepdogCost() const;
    bool CheckBuySheepdogCostEnough() const { return GetSheepdogCost() <= GetGold(); }
    Shared<DataSaveSheepdog> CreateSheepdogData();
    Shared<DataSaveSheepdog> CreateFirstFreeSheepdogData();
    void RemoveSheepdogData(Shared<DataSaveSheepdog> record) { Save().RemoveSheepdogData(GetMapIndex(), record); }
    Shared<DataSaveSheepdog> SetEquipSheepdog(bool isEquip, unsigned id, int sheepfoldIndex);
    Shared<DataSaveSheepdog> GetEquipUnitSheepdogData(int sheepfoldIndex) const;
    RecordList<DataSaveSheepdog> GetEquipSheepdogData() const { return Save().GetEquipSheepdogData(GetMapIndex()); }
    /// The three lists of unequipped units also end the cool-downs that have run out.
    RecordList<DataSaveSheepdog> GetUnequipSheepdogData();
    void SetContentSheepdog(bool value) { m_mapData->SetActiveContentSheepdog(value); }
    int GetSheepdogSkillTotalSecondDuration(int minutes) const;
    Shared<DataSaveSheepdog> SetStampSheepdogSkill(unsigned id, int minutes);
    Shared<DataSaveSheepdog> SetStampSheepdogCoolTime(unsigned id);

    Shared<DataSaveSheepdog> CreateWildAnimalData(int unitIndex, UnitGradeType grade);
    void RemoveWildAnimalData(Shared<DataSaveSheepdog> record) { Save().RemoveWildAnimalData(GetMapIndex(), record); }
    RecordList<DataSaveSheepdog> GetUnequipWildAnimalData();

    BigInteger GetManagerCost() const;
    bool CheckBuyManagerCostEnough() const { return GetManagerCost() <= GetGold(); }
    Shared<DataSaveUnitManager> CreateManagerData();
    void RemoveManagerData(Shared<DataSaveUnitManager> record) { Save().RemoveUnitManagerData(GetMapIndex(), record); }
    Shared<DataSaveUnitManager> SetEquipManager(bool isEquip, unsigned id);
    Shared<DataSaveUnitManager> GetEquipManagerData() const { return Save().GetEquipUnitManagerData(GetMapIndex()); }
    RecordList<DataSaveUnitManager> GetTotalEquipManagerData() const;
    RecordList<DataSaveUnitManager> GetUnequipManagerData();
    bool GetContentManager() const { return m_mapData->GetActiveContentManager(); }
    void SetContentManager(bool value) { m_mapData->SetActiveContentManager(value); }
    int GetManagerSkillTotalSecondDuration(int minutes) const;
    Shared<DataSaveUnitManager> SetStampManagerSkill(unsigned id, int minutes);
    Shared<DataSaveUnitManager> SetStampManagerCoolTime(unsigned id);

    Shared<DataSaveWildSheep> CreateWildSheepData(int unitIndex, UnitGradeType grade);
    void RemoveWildSheepData(Shared<DataSaveWildSheep> record);
    Shared<DataSaveWildSheep> SetEquipWildSheep(bool isEquip, unsigned id, int sheepfoldIndex);
    Shared<DataSaveWildSheep> GetEquipWildSheepData(int sheepfoldIndex) const;
    /// By pen.
    RecordList<DataSaveWildSheep> GetEquipWildSheepData() const { return Save().GetEquipWildSheepData(GetMapIndex()); }
    /// Newest first.
    RecordList<DataSaveWildSheep> GetUnequipWildSheepData() const;
    int GetTotalWildSheepCount() const { return Save().GetHasWildSheepCount(GetMapIndex()); }
    int GetLimitMaxWildSheepCount() const { return Save().GetCollectionWildSheepMaxCount(); }
    int GetWildSheepTotalEffect() const;

    static void PlaySkillSoundBySheepdogType(SheepdogType type);
    static void PlaySkillSoundByFactoryManagerType(FactoryManagerType type);
    static std::string GetRichTextColorForGrade(UnitGradeType grade, std::string_view value);
    static Color GetColorForSkillTime(SkillState skillState);

    // Progression: GameSystemDataProgress.cpp

    /// A fraction.
    float GetResearchEffect(ResearchType type) const;
    int GetResearchEffectToPersentage(ResearchType type) const;
    bool CheckAvailableResearchUpgrade() const;
    bool CheckCompletedResearchUpgrade() const { return Save().GetResearchCompleted(); }

    RecordList<DataSaveSkin>& GetDataSaveSkins(SKIN_TYPE type) const;
    /// Adds the record when it is missing.
    Shared<DataSaveSkin> GetDataSaveSkin(SKIN_TYPE type, int index) const;
    /// The index of the equipped skin, to read or to set.
    int& CurrentSkinIndex(SKIN_TYPE type) const;
    Shared<DataSaveSkin> GetCurrentSaveSkin(SKIN_TYPE type) const
    {
        return GetDataSaveSkin(type, CurrentSkinIndex(type));
    }
    const TableSkin* GetTableSkin(SKIN_TYPE type, int index) const { return Contents().GetTableSkin(type, index); }
    const TableSkinUpgrade* GetTableSkinUpgrade(int lv) const { return Contents().GetTableSkinUpgrade(lv); }
    /// In percent.
    int GetIncreaseEffectValue(INCREASE_EFFECT effect) const;

    int GetCurrentQuestOrderIndex() const { return m_mapData->GetQuestOrderIndex(); }
    /// These three are null when there is no such quest.
    const TableQuestOrder* GetCurrentQuestOrderInfo() const;
    const TableQuestOrder* GetPreviousQuestOrderInfo() const;
    const TableQuest* GetCurrentQuestInfo() const;
    const TableQuest& GetQuestInfo(int questIndex) const { return Contents().GetQuestInfo(questIndex); }
    bool CheckCurrentQuestOrder() const { return GetCurrentQuestOrderInfo() != nullptr; }
    bool CheckCurrentQuestCompleted() const;
    bool SetNextQuestOrder();
    int GetQuestValue(QuestType questType) const { return m_mapData->GetQuestValue(questType); }
    int AddQuestValue(QuestType questType, int value);
    void SetQuestArtState(QUEST_ART_STATE state);

    RecordList<DataSaveAchievement>& GetDataSaveAchievements() const { return Save().GetDataSaveAchievements(); }
    Shared<DataSaveAchievement> GetDataSaveAchievement(int index) const { return Save().GetDataSaveAchievement(index); }
    const std::vector<TableAchievement>& GetTableAchievements() const { return Contents().GetTable_Achievement(); }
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
    const TableCollectProduct* GetTableCollectProductContainProduct(int productIndex) const;
    void AddProduct(int index, int count) { Save().AddProduct(index, count); }
    void SetCreateProduct(const TableItemProduct* row) { Local().SetCreateProduct(row); }
    const TableItemProduct* GetCreateProduct() const { return Local().GetCreateProduct(); }
    void SetCreateProductTime(DateTime time) { Local().SetCreateProductTime(time); }
    const TableItemArt* GetTableItemArt(int index) const { return Items().GetTableItemArt(index); }
    Shared<DataSaveArt> GetSaveArt(int index) const { return Save().GetDataSaveArt(index); }
    void AddArt(int artIndex);
    int GetCollectionSeedCost() const { return CollectionSeedCost; }
    void BuyCollectionSeed(int cost);
    int GetCollectionSeedBoxCount() const { return Save().GetCollectionSeedBoxCount(GetMapIndex()); }
    bool RefreshCollectionSheepExp() { return Save().RefreshCollectionSheepConsumeSeedExp(GetMapIndex()); }

    void SetAlertCollectProduct(bool isAlert);
    void SetAlertCollectArt(bool isAlert);
    void SetAlertCollectWarehouse(bool isAlert);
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
    void ShowExpeditionGuide() { Save().UserData().m_isShownExpeditionGuide = true; }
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
    void ShowAdsGetGem() { Save().UserData().m_nextEnableAdsGemTime = DateTime::Now().AddHours(1); }

    TutorialState GetTutorialState() const { return Save().GetTutorialState(); }
    /// Whether the tutorial is unfinished.
    bool CheckTutorialProgress() const { return GetTutorialState() < TutorialState::Tutorial_Complete; }
    TutorialState SetNextTutorialState();
    TutorialState SetSkipTutorialState() { return Save().SetSkipTutorialState(); }

private:
    DataGroupSave& Save() const { return m_dataManager->SaveDataInfo(); }
    LocalDataGroup& Local() const { return m_dataManager->LocalData(); }
    DataGroupContents& Contents() const { return m_dataManager->ContentsInfo(); }
    DataGroupItem& Items() const { return m_dataManager->ItemInfo(); }
    DataGroupMap& Maps() const { return m_dataManager->MapInfo(); }
    DataGroupSheepfold& Pens() const { return m_dataManager->SheepfoldInfo(); }

    void TransitionAllStorages();
    static void AnnounceGold(const BigInteger& balance, const BigInteger& change);
    void CreateFirstGroup();
    int SkillSeconds(int minutes, ResearchType research) const;
    /// The painting that the old man is looking for, when the expedition is lucky enough to find it.
    std::optional<int> DrawExpeditionArt(EXPEDITION_TYPE type) const;

    Ref<ManagerData> m_dataManager;
    Shared<DataSaveMap> m_mapData;
    BigInteger m_productPerSecond;
};
