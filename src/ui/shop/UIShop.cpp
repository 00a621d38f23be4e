/*
 * Runs the shop as one scrolled column whose tabs and sections share the order of SHOP_ITEM_TYPE
 * from PACKAGE on. Show stores the wanted section in LocalData before it opens the screen, and
 * OnStart reads it from there. FocusItem selects the tab and replaces the scroll routine, so that
 * a new target takes over from a move still under way. Sections are filled on creation and again
 * after a successful restore; a purchase refills only the packages, and only if it was one.
 */
#include "ui/shop/UIShop.h"

#include "core/EasingCurve.h"
#include "data/LocalDataGroup.h"
#include "data/ManagerData.h"
#include "data/tables/DataGroupContents.h"
#include "engine/Engine.h"
#include "engine/base/Time.h"
#include "engine/render/Display.h"
#include "game/Game.h"
#include "shell/screens/ManagerUI.h"
#include "shell/services/InAppManager.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(UIShop);

namespace {

constexpr float DimmerAlpha = 0.9f;
/// Canvas units a second.
constexpr float FocusSpeed = 5000;
/// How much of what lies above a focused section stays in view.
constexpr float FocusMargin = 20;

// A section's number is its distance from PACKAGE in the enum, so a change to the enum's order has
// to go together with the tabs and m_listShopItems.
int SectionOf(SHOP_ITEM_TYPE type)
{
    return static_cast<int>(type) - static_cast<int>(SHOP_ITEM_TYPE::PACKAGE);
}

SHOP_ITEM_TYPE TypeOf(int section)
{
    return static_cast<SHOP_ITEM_TYPE>(section + static_cast<int>(SHOP_ITEM_TYPE::PACKAGE));
}

/// How far a section's top lies below the top of the scrolled content.
float DepthOf(const UIShopItem& section)
{
    const Node& node = *section.GetNode();
    // Heights grow upward. With the parent's top edge at 0, a section at local y -600 whose own
    // top edge is at 100 has its top at -500, a depth of 500.
    return node.GetParent()->GetRect().max.y - (node.GetLocalPosition().y + node.GetRect().max.y);
}

} // namespace

UIShop* UIShop::Show(SHOP_ITEM_TYPE focus)
{
    Game::Tables().LocalData().SetShopFocusType(focus);
    return OpenUI<UIShop>({.useAnimation = false, .alpha = DimmerAlpha});
}

void UIShop::OnCreate()
{
    m_gameTop->SetRestoreEvent({this, &UIShop::CallbackRestore});
    InAppManager::Instance()->AddEventPurchaseCallback({this, &UIShop::CallbackInapp});
    BindButton(m_btnClose, {this, &UIShop::CloseSelf});
    m_tabs->OnSelected.Add({this, [this](int tab) { FocusItem(TypeOf(tab), true); }});
    SetItem();
}

void UIShop::OnStart()
{
    FocusItem(Game::Tables().LocalData().GetShopFocusType(), true);
}

void UIShop::SetItem()
{
    for (const auto& section : m_listShopItems)
        section->SetData();
}

void UIShop::CallbackRestore(bool isSuccess)
{
    if (isSuccess)
        SetItem();
}

void UIShop::CallbackInapp(bool isSuccess, const Product* product)
{
    // The product is read only on success, so a failed purchase may come without one.
    const TableInapp* bought = isSuccess ? Game::Tables().ContentsInfo().GetTableInapp(product->id) : nullptr;
    if (bought && bought->item_type == INAPP_ITEM_TYPE::PACKAGE)
        m_listShopItems[SectionOf(SHOP_ITEM_TYPE::PACKAGE)]->SetData();
}

void UIShop::FocusItem(SHOP_ITEM_TYPE type, bool animate)
{
    m_tabs->Select(std::max(SectionOf(type), 0));
    ReplaceRoutine(m_focusScroll, MoveScroll(GetItemPos(type), animate));
}

float UIShop::GetItemPos(SHOP_ITEM_TYPE type) const
{
    // The position below is measured from the layout, which may be out of date after the sections
    // were filled.
    m_scrollView->GetNode()->RebuildLayout();
    const UIShopItem* section = m_listShopItems[SectionOf(type)];
    // A depth of 500 gives an offset of 480, or 450 if the content scrolls no further than that.
    return section ? std::min(DepthOf(*section) - FocusMargin, m_scrollView->MaxOffset().y) : 0;
}

Routine UIShop::MoveScroll(float target, bool animate)
{
    if (animate) {
        m_scrollView->LookAhead({0, target});
        // A shop that opens is held until what it shows and what the move brings into view are ready: the move
        // starts once it shows, from where it opened.
        while (Engine::Get().GetDisplay().IsHeld(*GetNode()))
            co_await NextFrame();
    }
    const Vec3 from{m_scrollView->GetOffset(), 0};
    const Vec3 to{0, target, 0};
    // Longer moves take longer: 2500 units last 0.5 seconds. Without animation the duration is 0,
    // the loop is skipped and the last line makes the whole move.
    const float duration = animate ? std::abs(to.y - from.y) / FocusSpeed : 0;
    for (float elapsed = Time::DeltaTime(); elapsed < duration; elapsed += Time::DeltaTime()) {
        m_scrollView->SetOffset(EasingCurve::EaseInOutSine(from, to, elapsed / duration));
        co_await NextFrame();
    }
    // The loop ends before the elapsed share reaches 1, so the exact target is set here.
    m_scrollView->SetOffset(to);
}
