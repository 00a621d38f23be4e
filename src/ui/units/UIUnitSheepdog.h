/*
 * Declares the sheepdog version of the shared unit screen, tied to a single pen by its index.
 */
#pragma once

#include "ui/units/UnitListScreen.h"

/// Where one pen gets its sheepdog or tamed wild animal, and where dogs are bought and sold.
class UIUnitSheepdog : public SkillUnitScreen<DataSaveSheepdog> {
public:
    // Call this to choose the pen and fill the screen; calling it again switches to another pen.
    void SetSheepdogData(int sheepfoldIndex);

private:
    Unit GetEquipped() const override;
    void SetEquipped(const Unit& unit, bool isEquip) override;
    RecordList<DataSaveSheepdog> GetDataSortType(SortByType type) const override;
    SortByType GetSortType() const override;
    void SetSortType(SortByType type) override;
    SlotUnit::Actions GetActions(const Unit& unit) override;
    BigInteger GetCost() const override;
    bool IsAtLimit() const override;
    Unit CreateUnit() override;
    void RefreshMaxCount() override;
    void OfferForSale(const Unit& unit);

    Wired<Text> m_textSheepdogLimitCount{this, "m_textSheepdogLimitCount"};
    Wired<Text> m_textWildAnimalLimitCount{this, "m_textWildAnimalLimitCount"};
    // Stays at 0, which is itself a pen index, until SetSheepdogData is called.
    int m_sheepfoldIndex = 0;
};
