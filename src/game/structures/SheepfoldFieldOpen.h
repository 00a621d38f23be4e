/*
 * Declares the overlay of an open pen, which turns the pen's figures into text and button states
 * and turns taps into purchases or popups. Initialize ties it to one pen, and OnEnable renews
 * everything each time it is shown, because its notices reach it only while it is active.
 */
#pragma once

#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "game/structures/FieldButtons.h"
#include "game/structures/SheepfoldField.h"
#include "game/structures/UpgradePlan.h"

/// An open pen's controls: its number, its stored wool, and the buttons for sheep, wild sheep and upgrades.
class SheepfoldFieldOpen : public SheepfoldField {
public:
    void Initialize(StructureSheepfold& sheepfold) override;

    // Reads the pen's record, so Initialize must have run.
    void SetWildSheepButtonState();
    void OnClickPurchaseSheep();

    // The nodes returned here and below belong to the overlay, so don't keep them past the pen's
    // next state.
    Node* GetButtonUpgrade() const;
    Node* GetRectTransformButtonBuySheep() const;
    Node* GetWildSheepPosition() const;

private:
    void OnCreate() override;
    void OnEnable() override { RefreshAll(); }
    void RefreshAll();
    void OnChangeGold();
    void RefreshSheepInfo();
    void RefreshUpgradeInfo();
    void RefreshStorage();
    void OnClickWildSheep();
    void OpenUpgradeUI();
    // Takes a plan that the button has already found affordable.
    void QuickUpgrade(const UpgradePlan& plan);

    Wired<FieldUpgradeButton> m_buttonUpgrade{this, "m_buttonUpgrade"};
    Wired<Button> m_buttonBuySheep{this, "m_buttonBuySheep"};
    Wired<Text> m_textSheepCost{this, "m_textSheepCost"};
    Wired<Text> m_textSheepCounter{this, "m_textSheepCounter"};
    Wired<Node> m_imageBuySheepPlus{this, "m_imageBuySheepPlus"};
    Wired<Button> m_buttonWildSheep{this, "m_buttonWildSheep"};
    Wired<Node> m_markWildSheep{this, "m_markWildSheep"};
    Wired<Text> m_textSheepfoldIndex{this, "m_textSheepfoldIndex"};
    Wired<Text> m_textStorage{this, "m_textStorage"};
};
