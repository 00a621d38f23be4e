#pragma once

#include "data/save/DataGroupSave.h"
#include "data/tables/DataGroupSheepfold.h"
#include "game/Game.h"
#include "game/systems/GameSystemDataPart.h"
#include "game/systems/NoticeEnums.h"

/// Orders running boosts, the one that ends soonest first.
struct SortComparerItemBoost {
    bool operator()(const std::shared_ptr<DataSaveItemBoost>& a, const std::shared_ptr<DataSaveItemBoost>& b) const
    {
        return a->m_timeStampDurationTime < b->m_timeStampDurationTime;
    }
};

/// Boosts and time tickets: owned, put aside and running, and the multipliers in force.
/// Game code reaches it as `Game::Items()`.
class GameSystemDataItems : public GameSystemDataPart {
public:
    using GameSystemDataPart::GameSystemDataPart;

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
    Shared<DataSaveItemBoost> GetADBoost() const { return CheckADBoostActive() ? MapData()->m_ADBoost : nullptr; }
    Shared<DataSaveItemBoost> GetTotalUsedItemBoost() const;
    bool CheckADBoostActive() const { return MapData()->CheckActiveADBoost(); }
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
};
