#pragma once

#include "ui/upgrade/UpgradePopup.h"

class StructureFactory;

/// Raises the level of the factory.
class UIFactoryUpgrade : public UpgradePopup {
public:
    UIFactoryUpgrade();

    /// `onClose` runs however the popup is left.
    void SetUpgradeData(Callback<> onClose);

private:
    int GetLevel() const override;
    UpgradePlan Plan() const override;
    std::optional<Milestone> NextMilestone() const override;
    void ShowStats(std::optional<int> upgradedLevel) override;
    int Buy(const UpgradePlan& plan) override;
    void MoveToSheepfold(bool isNext) override;
    void ShowWorkers(std::optional<int> upgradedLevel);

    Wired<Image> m_imageFactory{this, "m_imageFactory"};
    /// The ship that sails for the factory, as it looks now.
    Wired<Image> m_imageShip{this, "m_imageShip"};
    Wired<UpgradeStat> m_statWorkers{this, "m_statWorkers"};
    Wired<UpgradeStat> m_statWorkerCapacity{this, "m_statWorkerCapacity"};
    Wired<UpgradeStat> m_statPickUpTime{this, "m_statPickUpTime"};
    Wired<UpgradeStat> m_statWorkerSpeed{this, "m_statWorkerSpeed"};
    Wired<UpgradeStat> m_statShipCapacity{this, "m_statShipCapacity"};
    Wired<UpgradeStat> m_statShipSpeed{this, "m_statShipSpeed"};

    Ref<StructureFactory> m_factory;
};
