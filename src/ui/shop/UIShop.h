#pragma once

#include "data/tables/TableEnums.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "shell/screens/BaseUI.h"
#include "ui/common/TabBar.h"
#include "ui/main/UIGameTop.h"
#include "ui/shop/UIShopItem.h"

struct Product;

/// The shop: one long scroll of packages, gems, boosts and time tickets, with a tab that leads to each.
class UIShop : public BaseUI {
public:
    /// Opens the shop and scrolls to a section. A shop that is open already stays where it is.
    static UIShop* Show(SHOP_ITEM_TYPE focus);

    void FocusItem(SHOP_ITEM_TYPE type, bool animate);

private:
    void OnCreate() override;
    void OnStart() override;
    void SetItem();
    void CallbackRestore(bool isSuccess);
    void CallbackInapp(bool isSuccess, const Product* product);

    /// The scroll offset at which a section stands at the top, or as near to it as the scroll goes.
    float GetItemPos(SHOP_ITEM_TYPE type) const;
    Routine MoveScroll(float target, bool animate);

    Wired<Button> m_btnClose{this, "m_btnClose"};
    Wired<UIGameTop> m_gameTop{this, "m_gameTop"};
    Wired<ScrollView> m_scrollView{this, "m_scrollView"};
    Wired<TabBar> m_tabs{this, "m_tabs"};
    /// Packages, gems, boosts and time tickets: the order of the tabs.
    WiredList<UIShopItem> m_listShopItems{this, "m_listShopItems"};
    RoutineHandle m_focusScroll;
};
