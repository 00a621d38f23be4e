#pragma once

#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "shell/screens/BaseUI.h"
#include "ui/rewards/UIOpenMapParticle.h"
#include "ui/shop/UIShopCommonBoost.h"

struct TableMapCost;

/// A popup with fireworks about a farm that has just been opened. Both its buttons and the back key lead on.
class FarmOpeningPopup : public BaseUI {
public:
    void SetData(const TableMapCost& tableMap);

protected:
    /// Runs again when the language changes.
    virtual void Show(const TableMapCost& tableMap) = 0;
    virtual void Confirm(const TableMapCost& tableMap) = 0;

    Wired<Text> m_textExplain{this, "m_textExplain"};

private:
    void OnCreate() override;
    void Open() override { m_particle->ShowParicle(); }
    void Escape() override;
    void Refresh();

    Wired<Button> m_btnClose{this, "m_btnClose"};
    Wired<Button> m_btnConfirm{this, "m_btnConfirm"};
    Wired<UIOpenMapParticle> m_particle{this, "m_particle"};
    const TableMapCost* m_tableMap = nullptr;
};

/// Announces the new farm.
class UIOpenMap : public FarmOpeningPopup {
private:
    void Show(const TableMapCost& tableMap) override;
    void Confirm(const TableMapCost& tableMap) override;

    Wired<Text> m_textMapName{this, "m_textMapName"};
    Wired<Image> m_imgMapIcon{this, "m_imgMapIcon"};
};

/// Shows the boost that opening the farm has put into the inventory.
class UIOpenMapReward : public FarmOpeningPopup {
private:
    void Show(const TableMapCost& tableMap) override;
    void Confirm(const TableMapCost& tableMap) override;

    Wired<UIShopCommonBoost> m_commonBoost{this, "m_commonBoost"};
};
