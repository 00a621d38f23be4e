#pragma once

#include "core/BigInteger.h"
#include "data/AnalyticsEnums.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Wired.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "game/structures/UpgradePlan.h"

#include <functional>

// The buttons that pens, wastelands and the factory have in common.

/// A structure's upgrade button. A tap opens the upgrade popup; holding it buys level after level.
class FieldUpgradeButton : public Component {
public:
    Callback<> OnOpenPopup;
    /// Only ever called with a plan that the gold pays for.
    Callback<const UpgradePlan&> OnQuickUpgrade;

    void Show(int level, UpgradePlan plan);

private:
    void OnCreate() override;
    void OnRepeat();
    void OpenPopup();

    Wired<Text> m_textCurrentLevel{this, "m_textCurrentLevel"};
    Wired<Text> m_textCurrentLevelCost{this, "m_textCurrentLevelCost"};
    Wired<Node> m_objectUpgradeCost{this, "m_objectUpgradeCost"};
    Wired<Node> m_textMaxLevel{this, "m_textMaxLevel"};
    Wired<Node> m_imageLevelUpArrow{this, "m_imageLevelUpArrow"};
    Wired<Animator> m_animatorUpgradeEffect{this, "m_animatorUpgradeEffect"};
    UpgradePlan m_plan;
    /// During the tutorial a held button opens the popup, once.
    bool m_isTutorial = false;
};

/// Stands in the empty place of a sheepdog or a manager, under an arrow while one is affordable.
class HireButton : public Component {
public:
    Callback<> OnClick;
    std::function<bool()> IsAffordable;

    void Show(bool isShown);
    void RefreshArrow();

private:
    void OnCreate() override;

    Wired<Node> m_arrow{this, "m_arrow"};
};

/// A button with a price in gems. It stays live without them, and then leads to the shop.
class GemButton : public Component {
public:
    void ShowPrice(int gems);
    /// Pays the price and reports what for. With too few gems, opens the shop instead and returns false.
    bool TryPay(ITEM_ID purpose);

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void Refresh();

    Wired<Text> m_textGem{this, "m_textGem"};
    int m_price = 0;
};

/// Sells a pen or a wasteland, once, for gold or for gems.
class PurchasePanel : public Component {
public:
    struct Offer {
        BigInteger gold;
        int gems = 0;
        /// What spent gems are reported as.
        ITEM_ID purpose{};
        /// Called when the price has been paid.
        Callback<> onPurchased;
    };

    void Show(Offer offer);

private:
    void OnCreate() override;
    void OnEnable() override { RefreshGoldButton(); }
    void RefreshGoldButton();
    void BuyForGold();
    void BuyForGem();
    void CompletePurchase();

    Wired<Button> m_buttonBuyGold{this, "m_buttonBuyGold"};
    Wired<Text> m_textBuyGold{this, "m_textBuyGold"};
    Wired<GemButton> m_buttonBuyGem{this, "m_buttonBuyGem"};
    Offer m_offer;
    bool m_isBuy = false;
};

/// Lets the tutorial's dialogue know of a tap that it may be waiting for.
void NotifyTutorialOfTap();
/// Tells analytics of the gems that an upgrade's milestones gave, if any, and returns them.
int ReportMilestoneGems(int gems, ITEM_ID source);
