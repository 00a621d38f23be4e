#pragma once

#include "ui/units/UnitListScreen.h"

/// Where one pen gets its tamed wild sheep. The list holds the unplaced ones, and then those of the other pens.
class UIUnitWildSheep : public UnitListScreen<DataSaveWildSheep> {
public:
    void SetWildSheepData(int sheepfoldIndex);

private:
    void OnCreate() override;
    Unit GetEquipped() const override;
    void SetEquipped(const Unit& unit, bool isEquip) override;
    RecordList<DataSaveWildSheep> GetDataSortType(SortByType type) const override;
    SortByType GetSortType() const override;
    void SetSortType(SortByType type) override;
    SlotUnit::Actions GetActions(const Unit& unit) override;
    void RefreshInfo() override;
    void AskToRelease(const Unit& unit);
    void AskToUnequip(const Unit& unit);

    Wired<Button> m_buttonInfo{this, "m_buttonInfo"};
    Wired<Text> m_textLimitCount{this, "m_textLimitCount"};
    int m_sheepfoldIndex = 0;
};
