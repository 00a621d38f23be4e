#pragma once

#include "data/save/DataSaveUserInfo.h"
#include "data/tables/ContentsRows.h"
#include "engine/render/Sprite.h"
#include "game/contents/BaseGameSystemContents.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

/// Keys the countdown after which a skin's ads may be watched again. The numbers are those of SKIN_TYPE.
enum class SKIN_ADS_TYPE { FOOD, WAGON, SHIP };

/// Unlocks, equips and upgrades the warehouse's skins. An upgrade always concerns the equipped skin of a kind.
class ContentSkin : public BaseGameSystemContents {
public:
    static constexpr std::array Kinds{SKIN_TYPE::FOOD, SKIN_TYPE::WAGON, SKIN_TYPE::SHIP};
    static constexpr int upgradeGemPerMin = 5;
    static constexpr int MinutesSavedPerAd = 30;
    /// After this many ads there is an hour's wait.
    static constexpr int AdsPerCycle = 3;

    void Initialize() override { CheckUpagradeSkin(); }

    const std::vector<TableSkin>& GetTableSkins(SKIN_TYPE type) const;
    const TableSkin* GetTableSkin(SKIN_TYPE type, int index) const;
    const TableSkin* GetCurrentTableSkin(SKIN_TYPE type) const;
    std::shared_ptr<DataSaveSkin> GetDataSaveSkin(SKIN_TYPE type, int index) const;
    std::shared_ptr<DataSaveSkin> GetCurrentSaveSkin(SKIN_TYPE type) const;
    const TableSkinUpgrade* GetTableSkinUpgrade(int lv) const;
    /// The farm whose own look a skin takes, or none: the first ship is built in the style of the farm it sails
    /// for, while a ship won later looks the same on every farm.
    static std::optional<int> GetStyleMapIndex(SKIN_TYPE type, int index);
    /// The picture that the skin screens show of a skin, in the current farm's style where it takes one.
    static Sprite GetSkinIcon(SKIN_TYPE type, const TableSkin& row);

    int GetStorageProductionPoint() const;
    /// A positive value is put aside; a negative one moves that much into the balance.
    int AddStorageProductionPoint(int value);

    /// Unlocks a skin.
    void GetSkin(SKIN_TYPE type, int index);
    /// Refused for a locked skin, and while the equipped one is being upgraded.
    void ChangeEquipSkin(SKIN_TYPE type, int index);

    /// Whether the skin is idle, below its last level, and the points for the next are there.
    bool CanUpgradeSkin(SKIN_TYPE type) const;
    void UpgradeSkin(SKIN_TYPE type);
    void ReduceUpgradeTimeByAds(SKIN_TYPE type);
    /// The gems that ending the running upgrade costs now: at least 1.
    int GetForceUpgradeCost(SKIN_TYPE type) const;
    /// Ends a running upgrade for gems.
    void ForceUpgradeComplete(SKIN_TYPE type);
    /// The player confirms a finished upgrade, which raises the level.
    void CompleteUpgradeSkin(SKIN_TYPE type);

private:
    void CheckUpagradeSkin();
    void RegisterTimerUpgrade(SKIN_TYPE type);
    void RegisterTimerWaitAds(SKIN_TYPE type);
    void FinishUpgrade(SKIN_TYPE type);
    void OnCompleteUpgradeSkin(int kind, TimeSpan time);
    void OnCompleteSkinWaitAds(int kind, TimeSpan time);
};
