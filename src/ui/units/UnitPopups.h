#pragma once

#include "shell/screens/BaseUI.h"
#include "ui/units/UnitCard.h"

/// Shows a unit's card and asks before something is done with it. Closing it changes nothing and tells nobody.
class UnitConfirmPopup : public BaseUI {
protected:
    /// A tap on a confirm button runs `act`, closes the popup and runs `onConfirmed`.
    template <class Record>
    void Ask(const std::shared_ptr<Record>& unit, Callback<> act, Callback<> onConfirmed)
    {
        m_card->Show(unit);
        m_act = std::move(act);
        m_onConfirmed = std::move(onConfirmed);
    }

private:
    void OnCreate() override;
    void Confirm();

    Wired<Button> m_buttonClose{this, "m_buttonClose"};
    WiredList<Button> m_confirmButtons{this, "confirm"};
    Wired<UnitCard> m_card{this, "m_card"};
    Callback<> m_act;
    Callback<> m_onConfirmed;
};

/// Sells a manager for half of what it cost.
class UIUnitManagerSell : public UnitConfirmPopup {
public:
    void SetEquipSlotData(std::shared_ptr<DataSaveUnitManager> manager, Callback<> onSold);

private:
    Wired<Text> m_textPrice{this, "m_textPrice"};
};

/// Sells a sheepdog for half of what it cost, or releases a wild animal for nothing.
class UIUnitSheepdogSell : public UnitConfirmPopup {
public:
    void SetEquipSlotData(std::shared_ptr<DataSaveSheepdog> unit, Callback<> onGone);

private:
    void SetButtonState(bool isSheepdog);

    Wired<Text> m_textTitle{this, "m_textTitle"};
    Wired<Text> m_textPrice{this, "m_textPrice"};
    Wired<Node> m_transformSale{this, "m_transformSale"};
    Wired<Node> m_transformRelease{this, "m_transformRelease"};
};

/// Releases a wild sheep for good.
class UIUnitWildSheepSell : public UnitConfirmPopup {
public:
    void SetEquipSlotData(std::shared_ptr<DataSaveWildSheep> sheep, Callback<> onReleased);
};

/// Asks before a wild sheep is taken off another pen, which is left to the opener.
class UIUnitWildSheepUnequip : public UnitConfirmPopup {
public:
    void SetEquipSlotData(const std::shared_ptr<DataSaveWildSheep>& sheep, Callback<> onConfirmed);

private:
    Wired<Text> m_textUnequipDescription{this, "m_textUnequipDescription"};
};
