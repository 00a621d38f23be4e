#pragma once

#include "core/BigInteger.h"
#include "core/EnumDictionary.h"
#include "core/Fields.h"
#include "core/Nullable.h"
#include "data/save/DataSaveItemBoost.h"
#include "data/save/DataSaveUnits.h"
#include "data/save/SaveEnums.h"
#include "engine/base/DateTime.h"

#include <memory>

/// A farm's factory.
struct DataSaveFactory {
    int m_level = 1;
    BigInteger m_storageWool;
    /// Only stored.
    BigInteger m_storageTransferWool;
    FactoryType m_factoryType = FactoryType::Normal;
    EventFactoryState m_eventState = EventFactoryState::Close;
    int m_workerCount = 0;
    WorkerType m_workerType = WorkerType::Worker_1;
    int m_upgradeRewardIndex = 0;
    TransportType m_transportType = TransportType::Transport_1;

    FIELDS(m_level, m_storageWool, m_storageTransferWool, m_factoryType, m_eventState, m_workerCount, m_workerType,
           m_upgradeRewardIndex, m_transportType)
};

/// A find that waits in a pen being cleaned.
struct DataSaveSheepfoldCleanReward {
    SheepfoldCleaningRewardType m_type = SheepfoldCleaningRewardType::PieceGem;
    /// A number of gem pieces, or an item's index.
    int m_value = 0;

    FIELDS(m_type, m_value)
};

/// One pen of a farm.
struct DataSaveSheepfold {
    int m_index = 0;
    int m_mapIndex = -1;
    int m_wastelandIndex = 0;
    int m_level = 1;
    BigInteger m_storageWool;
    SheepfoldType m_sheepfoldType = SheepfoldType::Top;
    EventSheepfoldState m_eventState = EventSheepfoldState::Close;
    /// When the construction ends.
    DateTime m_dateTime;
    int m_sheepCount = 0;
    SheepType m_sheepType = SheepType::Sheep_1;
    GameUnitType m_specialUnitType = GameUnitType::None;
    unsigned m_specialUnitId = 0;
    int m_rewardUpgradeIndex = 0;
    SavedList<DataSaveSheepfoldCleanReward> m_listCleaningReward = SavedList<DataSaveSheepfoldCleanReward>::None();

    FIELDS(m_index, m_mapIndex, m_wastelandIndex, m_level, m_storageWool, m_sheepfoldType, m_eventState, m_dateTime,
           m_sheepCount, m_sheepType, m_specialUnitType, m_specialUnitId, m_rewardUpgradeIndex, m_listCleaningReward)

    void SetConstructionTimeStamp(double seconds) { m_dateTime = DateTime::Now().AddSeconds(seconds); }
    void SetCleaningRewardData(RecordList<DataSaveSheepfoldCleanReward> rewards);
    RecordList<DataSaveSheepfoldCleanReward>& GetCleaningRewardData() { return m_listCleaningReward.Ensure(); }
    void RemoveCleaningRewardData();
};

/// The ground that has to be cleared before a farm's next three pens can be built.
struct DataSaveWasteland {
    /// So many ads in a row may shorten the construction before a cool-down.
    static constexpr int MaxADShowCount = 3;

    int m_index = 0;
    int m_mapIndex = -1;
    WastelandType m_wastelandType = WastelandType::Normal;
    EventWastelandState m_eventState = EventWastelandState::Close;
    /// When the construction ends.
    DateTime m_dateTime;
    int m_adShowCount = 0;
    DateTime m_adCoolTime;
    SheepType m_sheepType = SheepType::Sheep_1;

    FIELDS(m_index, m_mapIndex, m_wastelandType, m_eventState, m_dateTime, m_adShowCount, m_adCoolTime, m_sheepType)

    void SetConstructionTimeStamp(double minutes) { m_dateTime = DateTime::Now().AddMinutes(minutes); }
    /// Brings the end forward, whatever the sign.
    void SetDecreaseConstructionTime(double minutes);
    /// Both say whether the ads are used up.
    bool AddADShowCount();
    bool GetADShowCount() const { return m_adShowCount >= MaxADShowCount; }
    void ResetADShowCount() { m_adShowCount = 0; }
    void SetConstructionADCoolTimeStamp(double minutes) { m_adCoolTime = DateTime::Now().AddMinutes(minutes); }
};

/// One line of research on a farm.
struct DataSaveResearch {
    int m_index = 0;
    ResearchType m_type = ResearchType::Increase_Product_Wool;
    int m_level = 0;
    /// The levels bought within the current tier.
    int m_upgradeCounter = 0;

    FIELDS(m_index, m_type, m_level, m_upgradeCounter)
};

/// The progress of one achievement on a farm.
struct DataSaveAchievement {
    int index = 0;
    int currentCount = 0;
    int rewardCount = 0;

    FIELDS(index, currentCount, rewardCount)
};

/// One farm.
struct DataSaveMap {
    static constexpr int MaxSheepdogs = 50;
    static constexpr int MaxManagers = 50;

    int m_index = -1;
    MAP_STATE m_state = MAP_STATE::CLOSE;
    BigInteger m_gold;
    BigInteger m_storageGold;
    int m_researchPoint = 0;
    BigInteger m_questGold;
    int m_questGoldCount = 0;
    /// Null until the farm is first played, and again after a reset.
    std::shared_ptr<DataSaveFactory> m_factoryData;
    SavedList<DataSaveUnitManager> m_listManagerData;
    SavedList<DataSaveWasteland> m_listWastelandData;
    SavedList<DataSaveSheepfold> m_listSheepfoldData;
    SavedList<DataSaveSheepdog> m_listNormalSheepdogData;
    int m_resetCount = 0;
    /// The next ids to hand out. Sheepdogs and wild animals share theirs.
    unsigned m_managerID = 0;
    unsigned m_sheepdogID = 0;
    unsigned m_wildsheepID = 0;
    /// How many were created, which sets the next one's price.
    int m_sheepdogCounter = 0;
    int m_managerCounter = 0;
    int m_wildSheepCounter = 0;
    bool m_activeContentSheepdog = false;
    bool m_activeContentManager = false;
    std::shared_ptr<DataSaveItemBoost> m_ADBoost = std::make_shared<DataSaveItemBoost>(BoostMultiplyType::AD);
    int m_researchIndex = 0;
    Nullable<EnumDictionary<ResearchType, std::shared_ptr<DataSaveResearch>>> m_dicResearchInfo;
    int m_currentQuesetOrderIndex = 0;
    Nullable<EnumDictionary<QuestType, int>> m_dicQuestInfo;
    Nullable<EnumDictionary<AccrueCountType, int>> m_dicAccrueCounter;
    DateTime m_lastOfflineTime = DateTime::Now();
    QUEST_ART_STATE m_questArtState = QUEST_ART_STATE::CLOSE_QUEST;
    SavedList<DataSaveAchievement> m_listAchievement;
    bool m_isEnableResetReward = false;

    FIELDS(m_index, m_state, m_gold, m_storageGold, m_researchPoint, m_questGold, m_questGoldCount, m_factoryData,
           m_listManagerData, m_listWastelandData, m_listSheepfoldData, m_listNormalSheepdogData, m_resetCount,
           m_managerID, m_sheepdogID, m_wildsheepID, m_sheepdogCounter, m_managerCounter, m_wildSheepCounter,
           m_activeContentSheepdog, m_activeContentManager, m_ADBoost, m_researchIndex, m_dicResearchInfo,
           m_currentQuesetOrderIndex, m_dicQuestInfo, m_dicAccrueCounter, m_lastOfflineTime, m_questArtState,
           m_listAchievement, m_isEnableResetReward)

    void SetMapSate(MAP_STATE state) { m_state = state; }
    DateTime GetOfflineTime() const { return m_lastOfflineTime; }
    void SetOfflineTime(DateTime time = DateTime::Now()) { m_lastOfflineTime = time; }
    bool CheckActiveADBoost() { return m_ADBoost->CheckActiveBoost(); }

    /// Each returns the id handed out.
    unsigned CreateSheepdogID(bool isNormalSheepdog);
    unsigned CreateManagerID(bool isNormalManager);
    unsigned CreateWildSheepID();
    int GetManagerTotalCount() const { return m_managerCounter; }
    int GetSheepdogTotalCount() const { return m_sheepdogCounter; }
    bool CheckMaxUnitSheepdog() const { return std::ssize(m_listNormalSheepdogData) >= MaxSheepdogs; }
    bool CheckMaxUnitManager() const { return std::ssize(m_listManagerData) >= MaxManagers; }
    int GetMaxUnitSheepdogCount() const { return MaxSheepdogs; }
    int GetMaxUnitManagerCount() const { return MaxManagers; }
    void SetActiveContentSheepdog(bool isActive) { m_activeContentSheepdog = isActive; }
    bool GetActiveContentSheepdog() const { return m_activeContentSheepdog; }
    void SetActiveContentManager(bool isActive) { m_activeContentManager = isActive; }
    bool GetActiveContentManager() const { return m_activeContentManager; }

    int GetQuestOrderIndex() const { return m_currentQuesetOrderIndex; }
    /// Returns the position before the step.
    int SetNextQuestOrder() { return m_currentQuesetOrderIndex++; }
    int GetQuestValue(QuestType type) { return m_dicQuestInfo[type]; }
    int AddQuestValue(QuestType type, int value);
    void SetQuestArtState(QUEST_ART_STATE state) { m_questArtState = state; }
    int GetAccrueCount(AccrueCountType eventType) { return m_dicAccrueCounter[eventType]; }
    int AddAccrueCount(AccrueCountType eventType);
    int ResetAccrueCount(AccrueCountType eventType) { return m_dicAccrueCounter[eventType] = 0; }

    /// Takes away the farm's gold, structures, managers and sheepdogs.
    void SetResetData(const BigInteger& basicGold);
    int GetResetCount() const { return m_resetCount; }
    /// Returns the count before.
    int IncreaseResetCount() { return m_resetCount++; }
};
