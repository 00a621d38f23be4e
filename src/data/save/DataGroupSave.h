#pragma once

#include "data/save/SaveRecords.h"
#include "engine/base/Signal.h"

#include <memory>
#include <string>
#include <vector>

class ManagerData;
struct ITableShopPackage;
struct Product;
struct TableInapp;
struct TableRewardCollectionSheep;
struct TableShopPackage;
struct TableShopPackageReward;

/// The player's saved state in memory, the operations that change it, and its way to and from storage.
///
/// The operations are silent: they send no notice and do not save, unless they say so. A farm index must name a farm
/// (every farm of the map table has records) unless the operation says what it gives without one. Lists returned by
/// value are new, and hold the stored records themselves. A lookup that finds nothing gives null.
class DataGroupSave : public Tracked {
public:
    explicit DataGroupSave(ManagerData& manager) : m_manager(manager) {}

    DataSaveUserInfo& UserData() { return *m_global.user; }
    DataSaveEnvironment& UserEnvironment() { return *m_local.environment; }
    UserEnvironmentGameOption& GameOption() { return UserEnvironment().GameOption(); }
    UserEnvironmentSoundOption& GameSound() { return UserEnvironment().SoundOption(); }
    DataSaveDailyAd& DailyAdReward() { return *m_local.dailyAd; }

    // Loading and saving: DataGroupSave.cpp

    void LoadLocalData();
    /// Loads the global group from the preference store or, once after LoadCloud(), starts reading it from the cloud.
    void LoadData();
    /// False until the global group has been loaded. Until then its records are a new player's and are never saved.
    bool IsGlobalDataLoaded() const { return m_isGlobalLoaded; }
    /// None of the three flushes the preference store. False when what was written did not read back, and so was not
    /// stored; a group that was never loaded is not written, which is no failure.
    bool SaveAll();
    bool SaveLocalData();
    bool SaveGlobalData();
    void SaveCloud(Callback<bool> callback);
    /// Returns to the title scene, whose loading then takes the global group from the cloud.
    void LoadCloud();
    /// Replaces the global records when the cloud answers: with its save, or else with this device's.
    void LoadCloud(Callback<bool> callback);
    bool IsWaitingForCloud() const { return m_cloudRead != nullptr; }
    /// Takes this device's save instead, and drops the answer if it still comes.
    void StopWaitingForCloud();
    /// Forgets the player's records without saving them.
    void Release();

    // Checking what was loaded: DataGroupSaveRepair.cpp

    /// Mends what the records hold that the tables or the records themselves cannot go with, and logs each mend.
    /// Runs once the tables are loaded; a save of another writer, or damage that still decodes, then plays.
    void RepairAgainstTables();
    /// The same for what the farm's own tables decide. Runs as the farm starts, with its tables loaded.
    void RepairFarm(int mapIndex);

    // Farms and progress: DataGroupSaveProgress.cpp

    /// The farm's record, created with its collection record when missing.
    std::shared_ptr<DataSaveMap> CreateMapData(int mapIndex);
    RecordList<DataSaveMap> GetMapData() const { return m_global.map.Values(); }
    /// Null for an index that names no farm.
    std::shared_ptr<DataSaveMap> GetMapData(int mapIndex) const { return m_global.map.Get(mapIndex); }
    std::shared_ptr<DataSaveMap> GetCurrentMapData() const { return GetMapData(GetCurrentMapIndex()); }
    int GetCurrentMapIndex() const { return m_global.user->m_selectedMapIndex; }
    /// False, and the selection stays, for an index that names no farm.
    bool SetCurrentMap(int mapIndex);
    void SetMapMoveChangeData(int moveMapIndex);
    /// 0 when no pen is open.
    int GetLastOpenSheepfoldIndex(int mapIndex, bool excludeAppearState);
    /// Resets the farm and writes both groups.
    void SetResetData(int mapIndex);

    void SetOpenContentState(OpenContentType type, bool value) { UserData().m_dicOpenContent[type] = value; }
    bool GetOpenContentState(OpenContentType type) { return UserData().m_dicOpenContent[type]; }
    TutorialState GetTutorialState() const { return m_global.user->m_tutorialState; }
    TutorialState SetNextTutorialState();
    TutorialState SetSkipTutorialState() { return UserData().m_tutorialState = TutorialState::Tutorial_Complete; }
    void AddPlayTime(float time) { UserData().m_playTime += time; }

    int GetCurrentResearchIndex() { return CurrentFarm().m_researchIndex; }
    std::shared_ptr<DataSaveResearch> GetResearchInfo(ResearchType type);
    void SetResearchUpgrade(ResearchType type);
    void SetResearchInfo(ResearchType type, int level);
    /// Whether the farm moved on to its next research tier.
    bool SetResearchTearUpgrade();
    bool GetResearchCompleted();

    void CheckExpeditionData();
    /// Null for MAX.
    std::shared_ptr<DataSaveExpedition> GetDataSaveExpedition(EXPEDITION_TYPE type);
    bool IsEnableAlarmExpedition() const;

    int GetCurrentQuestOrder(int mapIndex) { return Farm(mapIndex).GetQuestOrderIndex(); }
    /// Returns the position before the step.
    int SetNextQuestOrder(int mapIndex) { return Farm(mapIndex).SetNextQuestOrder(); }
    int GetQuestValue(int mapIndex, QuestType questType) { return Farm(mapIndex).GetQuestValue(questType); }
    int AddQuestValue(int mapIndex, QuestType questType, int value);
    /// True past the end of the quest order.
    bool CheckQuestCompleted(int mapIndex, int questOrderIndex);
    int AddAccrueCount(AccrueCountType type) { return CurrentFarm().AddAccrueCount(type); }
    int GetAccrueCount(AccrueCountType type) { return CurrentFarm().GetAccrueCount(type); }
    int ResetAccrueCount(AccrueCountType type) { return CurrentFarm().ResetAccrueCount(type); }
    RecordList<DataSaveAchievement>& GetDataSaveAchievements() { return GetDataSaveAchievements(GetCurrentMapIndex()); }
    RecordList<DataSaveAchievement>& GetDataSaveAchievements(int mapIndex);
    std::shared_ptr<DataSaveAchievement> GetDataSaveAchievement(int index);

    // The wallet: DataGroupSaveWallet.cpp
    // An Add returns the new amount, and no balance falls below 0. A positive AddStorage puts an amount aside; a
    // negative one moves up to that much into the balance. AllTransition moves all of it and returns how much.

    BigInteger GetGold() { return CurrentFarm().m_gold; }
    BigInteger GetGold(int mapIndex) { return Farm(mapIndex).m_gold; }
    BigInteger AddGold(const BigInteger& value) { return AddGold(GetCurrentMapIndex(), value); }
    BigInteger AddGold(int mapIndex, const BigInteger& value);
    BigInteger GetStorageGold() { return CurrentFarm().m_storageGold; }
    BigInteger GetStorageGold(int mapIndex) { return Farm(mapIndex).m_storageGold; }
    BigInteger AddStorageGold(const BigInteger& value) { return AddStorageGold(GetCurrentMapIndex(), value); }
    BigInteger AddStorageGold(int mapIndex, const BigInteger& value);
    BigInteger AllTransitionStorageGold(int mapIndex);

    int GetGem() const { return m_global.user->m_gem; }
    int AddGem(int value);
    int GetStorageGem() const { return m_global.user->m_storageGem; }
    int AddStorageGem(int value);
    int AllTransitionStorageGem();
    int GetGemPieces() const { return m_global.user->m_gemPieces; }
    /// Capped by the current row of the gem-pieces shop.
    int AddGemPieces(int value);

    int GetResearchPoint(int mapIndex) { return Farm(mapIndex).m_researchPoint; }
    /// Spending is reported to analytics.
    int AddResearchPoint(int mapIndex, int value);
    int GetProductionPoint() const { return m_global.user->m_productionPoint; }
    int AddProductionPoint(int value);
    int GetStorageProductionPoint() const { return m_global.user->m_storageProductionPoint; }
    int AddStorageProductionPoint(int value);
    void AllTransitionStorageProductionPoint();

    BigInteger GetQuestGold() { return CurrentFarm().m_questGold; }
    BigInteger GetQuestGold(int mapIndex) { return Farm(mapIndex).m_questGold; }
    BigInteger AddQuestGold(const BigInteger& value) { return AddQuestGold(GetCurrentMapIndex(), value); }
    BigInteger AddQuestGold(int mapIndex, const BigInteger& value);
    int GetQuestGoldCompletedCount() { return CurrentFarm().m_questGoldCount; }
    int AddQuestGoldCompletedCount(int count);

    // Units: DataGroupSaveUnits.cpp

    std::shared_ptr<DataSaveSheepdog> CreateSheepdogData(int mapIndex, const BigInteger& cost);
    /// Always on the first farm.
    std::shared_ptr<DataSaveSheepdog> CreateFirstFreeSheepdogData(const BigInteger& cost);
    std::shared_ptr<DataSaveSheepdog> CreateWildAnimalData(int mapIndex, int unitIndex, UnitGradeType grade);
    std::shared_ptr<DataSaveUnitManager> CreateManagerData(int mapIndex, const BigInteger& cost);
    std::shared_ptr<DataSaveWildSheep> CreateWildSheepData(int mapIndex, int unitIndex, UnitGradeType grade);
    void RemoveSheepdogData(int mapIndex, std::shared_ptr<DataSaveSheepdog> sheepdog);
    void RemoveWildAnimalData(int mapIndex, std::shared_ptr<DataSaveSheepdog> animal);
    void RemoveUnitManagerData(int mapIndex, std::shared_ptr<DataSaveUnitManager> manager);
    void RemoveWildSheepData(int mapIndex, std::shared_ptr<DataSaveWildSheep> sheep);

    /// A sheepdog or a wild animal, as for every operation on an equipped sheepdog.
    std::shared_ptr<DataSaveSheepdog> GetSheepdogInfo(int mapIndex, unsigned id);
    std::shared_ptr<DataSaveUnitManager> GetUnitManagerInfo(int mapIndex, unsigned id);
    std::shared_ptr<DataSaveWildSheep> GetWildSheepInfo(int mapIndex, GameUnitType unitType, unsigned id);

    std::shared_ptr<DataSaveSheepdog> SetEquipSheepdog(bool isEquip, int mapIndex, unsigned id, int sheepfoldIndex);
    std::shared_ptr<DataSaveUnitManager> SetEquipUnitManager(bool isEquip, int mapIndex, unsigned id);
    /// Also marks the pen's record, so it needs the pen's index to unequip as well.
    std::shared_ptr<DataSaveWildSheep> SetEquipWildSheep(bool isEquip, int mapIndex, unsigned id, int sheepfoldIndex);
    void AllUnequipWildSheep(int mapIndex);
    std::shared_ptr<DataSaveSheepdog> SetStampSkillSheepdog(int mapIndex, unsigned id, int secondTime);
    std::shared_ptr<DataSaveUnitManager> SetStampSkillUnitManager(int mapIndex, unsigned id, int secondTime);
    std::shared_ptr<DataSaveSheepdog> SetStampSkillCoolTimeSheepdog(int mapIndex, unsigned id);
    std::shared_ptr<DataSaveUnitManager> SetStampSkillCoolTimeUnitManager(int mapIndex, unsigned id);

    std::shared_ptr<DataSaveSheepdog> GetEquipSheepdogData(int mapIndex, int sheepfoldIndex);
    /// By pen.
    RecordList<DataSaveSheepdog> GetEquipSheepdogData(int mapIndex);
    /// Both newest first.
    RecordList<DataSaveSheepdog> GetUnequipSheepdogData(int mapIndex);
    RecordList<DataSaveSheepdog> GetUnequipWildAnimalData(int mapIndex);
    std::shared_ptr<DataSaveUnitManager> GetEquipUnitManagerData(int mapIndex);
    RecordList<DataSaveUnitManager> GetTotalEquipUnitManagerData(int mapIndex);
    RecordList<DataSaveUnitManager> GetTotalUnequipUnitManagerData(int mapIndex);
    std::shared_ptr<DataSaveWildSheep> GetEquipWildSheepData(int mapIndex, int sheepfoldIndex);
    /// By pen.
    RecordList<DataSaveWildSheep> GetEquipWildSheepData(int mapIndex);
    RecordList<DataSaveWildSheep> GetUnequipWildSheepData(int mapIndex);
    /// These three give null or an empty list for an index that names no farm.
    std::shared_ptr<DataSaveWildSheep> GetEquipWildSheepFromSheepfold(int mapIndex, int sheepfoldIndex);
    const RecordList<DataSaveWildSheep>& GetAllWildSheepList(int mapIndex) const;
    RecordList<DataSaveWildSheep> GetAllEquipWildSheep(int mapIndex);

    int GetHasUnitSheepdogCount(int mapIndex) { return std::ssize(Farm(mapIndex).m_listNormalSheepdogData); }
    int GetHasUnitManagerCount(int mapIndex) { return std::ssize(Farm(mapIndex).m_listManagerData); }
    int GetHasWildSheepCount(int mapIndex) { return std::ssize(Collection(mapIndex).m_listWildSheepData); }
    int GetHasWildAnimalCount(int mapIndex) { return std::ssize(Collection(mapIndex).m_listWildAnimalData); }
    bool IsExistSheepdogUnit() { return GetHasUnitSheepdogCount(GetCurrentMapIndex()) > 0; }
    bool IsExistManagerUnit() { return GetHasUnitManagerCount(GetCurrentMapIndex()) > 0; }
    bool IsExistWildAnimalUnit() { return GetHasWildAnimalCount(GetCurrentMapIndex()) > 0; }
    bool CheckUnitSheepdogMax(int mapIndex) { return Farm(mapIndex).CheckMaxUnitSheepdog(); }
    bool CheckUnitManagerMax(int mapIndex) { return Farm(mapIndex).CheckMaxUnitManager(); }
    bool CheckCollectionWildSheepMax(int mapIndex) { return Collection(mapIndex).CheckMaxWildSheep(); }
    bool CheckCollectionWildAnimalMax(int mapIndex) { return Collection(mapIndex).CheckMaxWildAnimal(); }
    int GetUnitSheepdogMaxCount() const { return DataSaveMap::MaxSheepdogs; }
    int GetUnitManagerMaxCount() const { return DataSaveMap::MaxManagers; }
    int GetCollectionWildSheepMaxCount() const { return DataSaveCollect::MaxWildSheep; }
    int GetCollectionWildAnimalMaxCount() const { return DataSaveCollect::MaxWildAnimals; }
    void SetConstentSheepdog(int indexMap, bool value) { Farm(indexMap).SetActiveContentSheepdog(value); }
    void SetConstentManager(int indexMap, bool value) { Farm(indexMap).SetActiveContentManager(value); }
    bool GetContentSheepdog(int indexMap) { return Farm(indexMap).GetActiveContentSheepdog(); }
    bool GetContentManager(int indexMap) { return Farm(indexMap).GetActiveContentManager(); }

    // Boosts and time tickets: DataGroupSaveItems.cpp

    /// The item that doubles all earnings for as long as it is owned.
    static constexpr int UnlimitedDoubleIndex = static_cast<int>(BoostMultiplyType::Unlimited_Double);

    Dictionary<int, int>& GetInventoryBoost() { return UserData().m_dicItemBoost; }
    Dictionary<int, int>& GetInventoryTimeTicket() { return UserData().m_dicItemTimeTicket; }
    int GetItemBoost(int boostIndex) { return GetInventoryBoost()[boostIndex]; }
    int GetItemTimeTicket(int timeTicketIndex) { return GetInventoryTimeTicket()[timeTicketIndex]; }
    /// A negative count is a use: it starts the boost once and is reported to analytics. Returns the new count.
    int AddItemBoost(int boostIndex, int count);
    /// A negative count is reported to analytics; what the ticket does is the caller's business.
    int AddItemTimeTicket(int ticketIndex, int count);
    int GetStorageItemBoost(int boostIndex) { return UserData().m_dicStorageItemBoost[boostIndex]; }
    int GetStorageItemTimeTicket(int ticketIndex) { return UserData().m_dicStorageItemTimeTicket[ticketIndex]; }
    int AddStorageItemBoost(int boostIndex, int count);
    int AddStorageItemTimeTicket(int ticketIndex, int count);
    /// Whether anything moved.
    bool AllTransitionStorageItemBoost();
    void AllTransitionStorageItemTimeTicket();

    /// Starts or extends a boost. With `minutes` below 1 it runs for the item's own time.
    void AddUsedItemBoost(int boostIndex, int minutes);
    void AddTotalUsedItemBoost(int seconds) { GetTotalUsedItemBoost()->AddEffectSecondsTime(seconds); }
    /// Running and ended ones alike.
    EnumDictionary<BoostMultiplyType, std::shared_ptr<DataSaveItemBoost>>& GetUsedItemBoost();
    /// Null unless it is running.
    std::shared_ptr<DataSaveItemBoost> GetUsedItemBoost(BoostMultiplyType boostType);
    std::shared_ptr<DataSaveItemBoost> GetTotalUsedItemBoost() { return UserData().m_TotalUsedItemBoost; }
    bool CheckUnlimitedDoubleActive() { return GetItemBoost(UnlimitedDoubleIndex) > 0; }
    std::shared_ptr<DataSaveItemBoost> GetAdBoostInfo(int mapIndex) { return Farm(mapIndex).m_ADBoost; }
    /// Does nothing unless CheckAddADBoostTime.
    void AddADBoostTime(int mapIndex, int seconds);
    /// Whether less than 22 hours are left.
    bool CheckAddADBoostTime(int mapIndex);
    bool CheckADBoostActive(int mapIndex);

    // Collections: DataGroupSaveCollections.cpp

    std::shared_ptr<DataSaveCollect> CreateCollectData(int mapIndex);
    /// These six give null, false or an empty list for an index that names no farm.
    std::shared_ptr<DataSaveCollect> GetCollectInfo(int mapIndex) const { return m_global.collect.Get(mapIndex); }
    const RecordList<DataSaveCollectionSheep>& GetAllCollectionSheepList(int mapIndex) const;
    std::shared_ptr<DataSaveCollectionSheep> GetCollectionSheepInfo(int mapIndex, int unitIndex, int id) const;
    bool CheckCollectedSheep(int mapIndex, int sheepIndex) const;
    bool CheckNewCollectionSheep(int mapIndex) const;
    bool CheckCollectionSheepProductAffection(int mapIndex) const;
    RecordList<DataSaveCollectionSheep> GetAllMapsCollectionSheepList() const;
    /// Adds a sheep to the farm's collection pen.
    std::shared_ptr<DataSaveCollectionSheep> SetCollectSheepData(int mapIndex, GameUnitType type, int unitIndex);
    /// Adds experience, and returns whether the sheep gained affection by it.
    bool SetCollectionSheepExp(int mapIndex, int unitIndex, int id, int exp);
    /// Feeds the sheep for the time that the pen was closed, and returns whether any gained affection.
    bool RefreshCollectionSheepConsumeSeedExp(int mapIndex);
    DateTime GetLastCloseCollectionSheep(int mapIndex) { return Collection(mapIndex).m_lastCloseTime; }

    /// Adds, despite its name.
    int SetCollectionSheepAffection(int mapIndex, int value);
    int GetCollectionSheepAffection(int mapIndex) { return Collection(mapIndex).GetCollectionSheepAffection(); }
    int SetCollectionSheepRewardIndex(int mapIndex, int rewardIndex);
    int GetCollectionSheepRewardIndex(int mapIndex) { return Collection(mapIndex).GetCollectionSheepRewardIndex(); }
    const TableRewardCollectionSheep* GetCurrentCollectionSheepRewardInfo(int mapIndex);
    bool CheckCollectionSheepReward(int mapIndex);

    int AddCollectionSeedBox(int mapIndex) { return Collection(mapIndex).AddSeedBox(); }
    int GetCollectionSeedBoxCount(int mapIndex) { return Collection(mapIndex).GetSeedBoxCount(); }
    int AddCollectionSeed(int mapIndex, int seed) { return Collection(mapIndex).AddSeed(seed); }
    int GetCollectionSeed(int mapIndex) { return Collection(mapIndex).GetSeed(); }
    bool CheckCollectionSheepSeedEmpty(int mapIndex);

    RecordList<DataSaveProduct>& GetListProduct() { return UserData().m_listProduct.Ensure(); }
    RecordList<DataSaveCollectProduct>& GetListCollectProduct() { return UserData().m_listCollectProduct.Ensure(); }
    RecordList<DataSaveArt>& GetDataSaveArts() { return UserData().m_listArts.Ensure(); }
    /// These three add the record when it is missing.
    std::shared_ptr<DataSaveProduct> GetDataSaveProduct(int index);
    std::shared_ptr<DataSaveCollectProduct> GetDataSaveCollectProduct(int index);
    std::shared_ptr<DataSaveArt> GetDataSaveArt(int index);
    void AddProduct(int index, int count);
    void AddArt(int index) { GetDataSaveArt(index)->isGet = true; }

    // Purchases: DataGroupSavePurchases.cpp

    /// Grants what a bought or restored product holds, and saves. It works in any scene. A transaction that was granted
    /// already is not granted again.
    void PurchaseItem(bool isSuccess, const Product* product);
    /// Whether the purchase was granted and the save that holds the grant has been stored.
    bool IsPurchaseKept(const Product& product) const;
    /// The global group in memory has just been stored as it is.
    void OnGlobalDataStored() { m_unstoredGrants.clear(); }
    void AddShopPackageItems(const ITableShopPackage* packageData);
    void AddShopPackageRewardItems(const TableShopPackageReward* packageRewardData);
    /// Marks the package as bought.
    void CheckPurchasePackage(const TableShopPackage& packageData);
    /// These two add the record when it is missing.
    std::shared_ptr<DataSaveShopPackage> GetSaveShopPackage(int packageIndex);
    std::shared_ptr<DataSaveShopGem> GetSaveShopGem(int gemIndex);
    /// Turns the gem pieces, with their bonus, into pending gems.
    void PurchasePiecesGem();
    void SetNextPiecesIndex();

private:
    friend class SaveInspector;

    DataSaveMap& Farm(int mapIndex) { return *m_global.map.At(mapIndex); }
    DataSaveMap& CurrentFarm() { return Farm(GetCurrentMapIndex()); }
    DataSaveCollect& Collection(int mapIndex) { return *m_global.collect.At(mapIndex); }

    void LoadGlobalData(GlobalSaveGroup group);
    void ResetUpgradeMultiples();
    RecordList<DataSaveSheepdog> GetAnimalsAndSheepdogs(int mapIndex);
    bool IsPaidOut(const TableInapp& inapp);
    bool HasGranted(const std::string& transactionID) const;
    void AddGrantedTransaction(const std::string& transactionID);
    void GrantProduct(const Product& product, const TableInapp& inapp);
    void GrantGemPack(int inappIndex);
    void GrantPlayPoints(int inappIndex);
    void GrantGems(int count);

    ManagerData& m_manager;
    GlobalSaveGroup m_global;
    LocalSaveGroup m_local;
    bool m_isGlobalLoaded = false;
    bool m_isLocalLoaded = false;
    bool m_isLoadDataFromCloud = false;
    /// Lives while the cloud's answer is wanted. The answer is addressed to it, and so is dropped once it is gone.
    std::unique_ptr<Tracked> m_cloudRead;
    /// The transactions granted since the global group was last stored or loaded.
    std::vector<std::string> m_unstoredGrants;
};
