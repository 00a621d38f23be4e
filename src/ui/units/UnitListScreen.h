#pragma once

#include "core/Nullable.h"
#include "engine/widgets/RecyclingList.h"
#include "shell/screens/BaseUI.h"
#include "ui/common/SortBy.h"
#include "ui/units/UnitSlots.h"

/// A screen for one workplace: the unit that works there, over a sorted list of the others.
template <class Record>
class UnitListScreen : public BaseUI {
protected:
    using Unit = std::shared_ptr<Record>;

    /// Null when the place is empty.
    virtual Unit GetEquipped() const = 0;
    /// Changes the save and tells the farm.
    virtual void SetEquipped(const Unit& unit, bool isEquip) = 0;
    virtual RecordList<Record> GetDataSortType(SortByType type) const = 0;
    virtual SortByType GetSortType() const = 0;
    virtual void SetSortType(SortByType type) = 0;
    virtual SlotUnit::Actions GetActions(const Unit& unit) = 0;
    /// The counts, and whatever else depends on how many units there are.
    virtual void RefreshInfo() = 0;

    void OnCreate() override;
    void Fill();
    void RefreshSlotList();
    /// Shows the unit that is equipped now, with the slot's effect.
    void RefillEquipSlot();
    /// Puts a new unit at the top of the list, whatever the order, and scrolls there.
    void ShowFirst(const Unit& unit);
    /// Whoever works here makes way.
    void Equip(const Unit& unit);
    void Unequip(const Unit& unit);
    EquipSlotUnit& GetEquipSlot() const { return *m_equipSlot; }

    static void ShowCount(Text* label, int count, int limit);
    static void BindInfo(Button* button, const char* key);

private:
    void ShowList();
    void OnGetItemByIndex(Node* cell, int index);
    void OnChangeSortByType(SortByType type);

    Wired<Button> m_buttonClose{this, "m_buttonClose"};
    Wired<EquipSlotUnit> m_equipSlot{this, "m_equipSlot"};
    Wired<SortBy> m_sortPanel{this, "m_sortPanel"};
    Wired<RecyclingList> m_scrollView{this, "m_scrollView"};
    Wired<Node> m_transformListEmpty{this, "m_transformListEmpty"};
    RecordList<Record> m_listData;
};

/// The same for units that are bought with gold and have a skill.
template <class Record>
class SkillUnitScreen : public UnitListScreen<Record> {
protected:
    virtual BigInteger GetCost() const = 0;
    virtual bool IsAtLimit() const = 0;
    virtual std::shared_ptr<Record> CreateUnit() = 0;
    virtual void RefreshMaxCount() = 0;

    void OnCreate() override;

private:
    void RefreshInfo() override;
    bool IsBuyable() const;
    void OnClickBuy();
    void OnClickSkill();

    Wired<Button> m_buttonBuy{this, "m_buttonBuy"};
    Wired<Shine> m_shinyEffectBuy{this, "m_buttonBuy"};
    Wired<Text> m_textCost{this, "m_textCost"};
};
