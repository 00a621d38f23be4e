/*
 * Declares the manager version of the shared unit screen, which is filled through SetManagerData
 * and otherwise works through overrides called by its base.
 */
#pragma once

#include "ui/units/UnitListScreen.h"

/// Where the factory's managers are bought, put to work and sold.
class UIUnitManager : public SkillUnitScreen<DataSaveUnitManager> {
public:
    // It takes no index, unlike the pen screens, because GetEquipped looks up a single manager.
    void SetManagerData() { Fill(); }

private:
    void OnCreate() override;
    Unit GetEquipped() const override;
    // The unit must not be null, as its id is read both when equipping and when unequipping.
    void SetEquipped(const Unit& unit, bool isEquip) override;
    RecordList<DataSaveUnitManager> GetDataSortType(SortByType type) const override;
    SortByType GetSortType() const override;
    void SetSortType(SortByType type) override;
    SlotUnit::Actions GetActions(const Unit& unit) override;
    BigInteger GetCost() const override;
    bool IsAtLimit() const override;
    Unit CreateUnit() override;
    void RefreshMaxCount() override;
    void OfferForSale(const Unit& unit);

    Wired<Button> m_buttonInfo{this, "m_buttonInfo"};
    Wired<Text> m_textLimitCount{this, "m_textLimitCount"};
};
