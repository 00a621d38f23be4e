/*
 * Runs the tab bar of the main screen and the screens its tabs open. A tap enters OnClickTab,
 * which closes the previous tab's screen, records the new choice in m_selectTab, redraws the
 * panels and buttons, and then opens the chosen screen. That screen gets a close hook,
 * OnCloseTabScreen, which undoes what the tab changed and selects None again. Hooks therefore
 * re-enter OnClickTab, and the order of the steps there keeps this from disturbing a switch from
 * one tab to another.
 */
#include "data/ManagerData.h"
#include "game/contents/ContentDailyAd.h"
#include "game/structures/FieldButtons.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemRoot.h"
#include "ui/collection/UICollectionTap.h"
#include "ui/inventory/UIInventoryItem.h"
#include "ui/main/UIGame.h"
#include "ui/rewards/UIADBoost.h"
#include "ui/rewards/UIDailyADReward.h"
#include "ui/shop/UIShop.h"
#include "ui/worldmap/UIWorldMap.h"

namespace {

/// Behind the main screen, so that the tabs stay within reach.
constexpr DisplayLayerType TabLayer = DisplayLayerType::Local_Back;

/// The world map hides the whole farm, which then need not be drawn or moved.
void ShowFarm(bool isShown)
{
    Game::Root().GetMoveCamera()->SetActive(isShown);
}

} // namespace

void UIGame::OnClickTab(TabContentType type)
{
    if (m_isDisable)
        return;
    // A tap on the tab already selected counts as None, so tapping Collection twice opens its
    // screen and then closes it.
    const TabContentType next = type == m_selectTab ? TabContentType::None : type;
    // Has to come before m_selectTab takes its new value: the hook of a closing screen selects
    // None, which would wipe out the new choice.
    ClosePreTab();
    m_selectTab = next;
    ShowSelectedTab();
    // The hook keeps its own copy of the tab it was opened for, because m_selectTab may name
    // another one by the time the screen closes. None opens no screen and so gets no hook.
    if (BaseUI* screen = OpenTabScreen(next))
        screen->AddOnClose({this, [this, next] { OnCloseTabScreen(next); }});
}

/// The screens' close hooks call OnClickTab in turn, and must find nothing selected.
void UIGame::ClosePreTab()
{
    const TabContentType previous = std::exchange(m_selectTab, TabContentType::None);
    // With nothing selected there is nothing to close, which ends the re-entry from a close hook.
    // The shop is not closed from here either.
    if (previous == TabContentType::None || previous == TabContentType::Shop)
        return;
    for (BaseUI* screen : Managers::UI()->GetOpenScreens()) {
        if (screen->GetLayer() == TabLayer)
            screen->CloseSelf();
    }
}

void UIGame::ShowSelectedTab()
{
    using enum TabContentType;
    m_panelTop->SetVisible(m_selectTab != WorldMap);
    m_panelTop->SetShadow(m_selectTab == None);
    SetTopPenelCover(m_selectTab == BoostInventory || m_selectTab == AdBoost || m_selectTab == Collection);
    m_panelMiddle->SetVisible(m_selectTab == None);
    m_panelMiddle->OnChangeExpeditionState();
    // An entry of m_arrTab can be null, for a value that has no button.
    for (const TabContentType type : EnumValues<TabContentType>())
        if (TabButton* tab = m_arrTab[type])
            tab->SetTabOnClickState(type == m_selectTab);
    RefreshBoostTab();
}

BaseUI* UIGame::OpenTabScreen(TabContentType type)
{
    switch (type) {
    case TabContentType::None:
        return nullptr;
    case TabContentType::Shop:
        Tab(type).Badge().Calm();
        // Opens on the boosts while the alert for the random boost ad is set, otherwise on the
        // packages.
        return UIShop::Show(Game::Tables().LocalData().GetAlertAdsRandomBoost() ? SHOP_ITEM_TYPE::BOOST
                                                                                : SHOP_ITEM_TYPE::PACKAGE);
    case TabContentType::BoostInventory:
        return OpenUI<UIInventoryItem>({.layer = TabLayer});
    case TabContentType::AdBoost:
        Tab(type).Badge().Calm();
        NotifyTutorialOfTap();
        return OpenUI<UIADBoost>({.layer = TabLayer});
    case TabContentType::Collection:
        return OpenCollectionPopup();
    case TabContentType::WorldMap:
        if (Tab(type).Badge().GetLook() == ContentNoticeType::Active_NoAnimation)
            Game::Save().SetOpenContentState(OpenContentType::Reset, true);
        // Paired with OnCloseTabScreen, which switches the farm's camera on again when the map
        // closes.
        ShowFarm(false);
        return OpenUI<UIWorldMap>({.layer = TabLayer, .useAnimation = false});
    }
    return nullptr;
}

/// At the first page that has news.
BaseUI* UIGame::OpenCollectionPopup()
{
    using enum COLLECT_TYPE;
    const GameSystemDataProgress& data = Game::Progress();
    // The order is the priority: with news for both PRODUCT and ART, the PRODUCT page opens.
    // Without news the choice falls to SHEEP.
    const std::pair<COLLECT_TYPE, bool> news[] = {{SHEEP, HasCollectionSheepAlert()},
                                                  {PRODUCT, data.GetAlertCollectionProduct()},
                                                  {WAREHOUSE, data.GetAlertCollectionWarehouse()},
                                                  {ART, data.GetAlertCollectionArt()}};
    for (const auto& [page, hasNews] : news) {
        if (hasNews)
            return UICollectionTap::OpenPage(page);
    }
    return UICollectionTap::OpenPage(SHEEP);
}

void UIGame::OnCloseTabScreen(TabContentType type)
{
    if (m_isDisable)
        return;
    if (type == TabContentType::BoostInventory)
        SetAutoTabActiveNoticeIcon(type, false);
    if (type == TabContentType::WorldMap)
        ShowFarm(true);
    // Selects None when the player closed the screen itself. When another tab is replacing this
    // one, ClosePreTab has already cleared the selection, and this call finds nothing to close.
    OnClickTab(TabContentType::None);
    if (type == TabContentType::Shop && Game::Contents().DailyAD().CheckHasReward())
        OpenUI<UIDailyADReward>();
}

void UIGame::SetTabActiveState(TabContentType type, bool isUnlocked)
{
    if (CanChangeTab(type))
        Tab(type).SetTabLockState(isUnlocked);
}
