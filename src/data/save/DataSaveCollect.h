#pragma once

#include "core/Fields.h"
#include "core/Nullable.h"
#include "data/save/DataSaveUnits.h"
#include "data/save/SaveEnums.h"
#include "engine/base/DateTime.h"

/// One sheep of a farm's collection pen.
struct DataSaveCollectionSheep {
    int m_id = 0;
    int m_unitIndex = -1;
    EventCollectionSheepState m_eventState = EventCollectionSheepState::Appear;
    int m_mapIndex = -1;
    int m_sheepfoldIndex = -1;
    /// When it has finished eating.
    DateTime m_timeStamp;
    /// The seed position it eats at, or -1.
    int m_seedIndex = -1;
    int m_exp = 0;
    int m_storageAffection = 0;
    /// Affection on its way to the pen's gauge.
    int m_transferAffection = 0;

    FIELDS(m_id, m_unitIndex, m_eventState, m_mapIndex, m_sheepfoldIndex, m_timeStamp, m_seedIndex, m_exp,
           m_storageAffection, m_transferAffection)

    void SetStampEatTime(double seconds) { m_timeStamp = DateTime::Now().AddSeconds(seconds); }
    bool CheckLeftEatTime() const { return m_timeStamp > DateTime::Now(); }
    int GetAffection() const { return m_storageAffection; }
    int AddAffection(int value);
    void ResetAffection() { m_storageAffection = 0; }
    /// Starts handing over all that it has gathered, and returns how much that is.
    int TransferAffection();
    int GetTransferAffection() const { return m_transferAffection; }
    void ResetTransferAffection() { m_transferAffection = 0; }
};

/// What a farm keeps through a reset: its collection pen with its seeds, and its wild sheep and animals.
struct DataSaveCollect {
    static constexpr int SeedsPerBox = 1000;
    static constexpr int SeedPositionCount = 15;
    static constexpr int MaxWildSheep = 40;
    static constexpr int MaxWildAnimals = 10;

    int m_index = -1;
    int m_mapIndex = -1;
    EventCollectionState m_eventState = EventCollectionState::Lock;
    SavedList<DataSaveCollectionSheep> m_listCollectionSheep;
    int m_seedStorage = 0;
    /// The seeds lying on the field. They still count in m_seedStorage.
    int m_scatterSeed = 0;
    int m_collectionSheepRewardIndex = 0;
    int m_collectionSheepAffection = 0;
    SavedList<DataSaveWildSheep> m_listWildSheepData;
    SavedList<DataSaveSheepdog> m_listWildAnimalData;
    Nullable<StoredArray<CollectionSeedState>> m_arraySeedPositionState =
        StoredArray<CollectionSeedState>(SeedPositionCount, CollectionSeedState::Empty);
    /// When the feeding was last settled.
    DateTime m_lastCloseTime;

    FIELDS(m_index, m_mapIndex, m_eventState, m_listCollectionSheep, m_seedStorage, m_scatterSeed,
           m_collectionSheepRewardIndex, m_collectionSheepAffection, m_listWildSheepData, m_listWildAnimalData,
           m_arraySeedPositionState, m_lastCloseTime)

    void ResetSeedState();
    /// A position outside the field is ignored.
    void SetSeedState(int index, CollectionSeedState state);
    int AddScatterSeed(int seed);
    int GetScatterSeed() const { return m_scatterSeed; }
    void ResetScatterSeed() { m_scatterSeed = 0; }
    /// Takes eaten seeds off the field and the stock, and returns GetSeedOneBoxUnitsExceptScatterSeed().
    int SetConsumeSeedWithScatterSeed(int count);

    int GetSeed() const { return m_seedStorage; }
    int AddSeed(int seed);
    /// Returns the number of whole boxes.
    int AddSeedBox();
    int GetSeedBoxCount() const { return m_seedStorage / SeedsPerBox; }
    /// The seeds in the opened box.
    int GetSeedOneBoxUnits() const;
    int GetTotalSeedExceptScatterSeed() const;
    int GetSeedBoxCountExceptScatterSeed() const { return GetTotalSeedExceptScatterSeed() / SeedsPerBox; }
    int GetSeedOneBoxUnitsExceptScatterSeed() const;
    void SetStampCloseTime() { m_lastCloseTime = DateTime::Now(); }

    int GetCollectionSheepAffection() const { return m_collectionSheepAffection; }
    int AddCollectionSheepAffection(int value);
    int GetCollectionSheepRewardIndex() const { return m_collectionSheepRewardIndex; }
    /// Ignores a negative index, and returns the one now held.
    int SetCollectionSheepRewardIndex(int rewardIndex);

    bool CheckMaxWildSheep() const { return std::ssize(m_listWildSheepData) >= MaxWildSheep; }
    bool CheckMaxWildAnimal() const { return std::ssize(m_listWildAnimalData) >= MaxWildAnimals; }
    int GetMaxWildSheepCount() const { return MaxWildSheep; }
    int GetMaxWildAnimalCount() const { return MaxWildAnimals; }
    /// Unequips every wild animal and wild sheep.
    void ResetState();
};
