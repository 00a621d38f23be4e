/*
 * Starts the main screen, keeps the tabs' badges current and shows the state of the ad boost.
 * OnCreate sets up the panels, binds the tabs and registers listeners; OnStart then checks offline
 * rewards and unlocks, and ends the opening phase during which chimes are silent. After that,
 * notices drive the refresh methods, which reread the game's data and set badges through a guard
 * against None and a disabled screen.
 */
#include "ui/main/UIGame.h"

#include "data/ManagerData.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/contents/ContentOfflineReward.h"
#include "game/contents/ContentWorldMap.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataItems.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/sound/ManagerSound.h"
#include "ui/common/Durations.h"
#include "ui/rewards/UIDailyADReward.h"
#include "ui/rewards/UIOfflineReward.h"

#include <algorithm>

REGISTER_COMPONENT(UIGame);

namespace {

constexpr double FullBoostGaugeSeconds = 24 * 3600;
constexpr double SecondsBetweenChimes = 0.1;

} // namespace

void UIGame::OnCreate()
{
    m_panelTop->Initialize(*this);
    m_panelMiddle->Initialize(*this);
    // None has no button, so its empty entry is skipped.
    for (const TabContentType type : EnumValues<TabContentType>())
        if (TabButton* tab = m_arrTab[type])
            BindButton(tab, {this, [this, type] { OnClickTab(type); }});
    Listen();

    const LocalDataGroup& local = Game::Tables().LocalData();
    SetAutoTabActiveNoticeIcon(TabContentType::BoostInventory,
                               local.CheckNewBoostItem() || local.CheckNewTimeTicketItem());
    RefreshShopBadge();
    RefreshCollectionBadge();
    // Must be known before the badge is refreshed. It is kept because RefreshResetBadge runs on
    // gold changes and looks up just the current farm again.
    m_isAnyEnableReset = Game::Contents().WorldMap().GetAnyEnableResetWithoutCurrentMap();
    RefreshResetBadge();
}

void UIGame::OnStart()
{
    Game::Contents().OfflineReward().CheckOfflineReward();
    OnCheckOpenContents();
    m_isActiveBoost = Game::Items().CheckADBoostActive();
    ShowSelectedTab();
    m_panelMiddle->SubInitialize();
    SetAutoTabActiveNoticeIcon(TabContentType::AdBoost, !m_isActiveBoost);
    // Last, so that buttons revealed by the start-up checks above appear without a chime.
    m_isOpening = false;
}

void UIGame::Listen()
{
    GameSystemNotice& notice = Game::Notice();
    ListenWhileActive(notice.NoticeChangeGold, this, &UIGame::RefreshResetBadge);
    ListenWhileActive(notice.NoticeChangeSheepfold, this, &UIGame::OnCheckOpenContents);
    ListenWhileActive(notice.NoticeChangeSheepfold, this, &UIGame::FirstOpenEventContent);
    ListenWhileActive(notice.NoticeChangeItemBoost, this, &UIGame::OnAddItem);
    ListenWhileActive(notice.NoticeChangeItemTimeTicket, this, &UIGame::OnAddItem);
    ListenWhileActive(notice.NoticeChangeAlertCollectProduct, this, &UIGame::RefreshCollectionBadge);
    ListenWhileActive(notice.NoticeChangeAlertCollectWarehouse, this, &UIGame::RefreshCollectionBadge);
    ListenWhileActive(notice.NoticeChangeAlertCollectArt, this, &UIGame::RefreshCollectionBadge);
    ListenWhileActive(notice.NoticeChangeAlertCollectSheep, this, &UIGame::RefreshCollectionBadge);
    ListenWhileActive(notice.NoticeChangeOfflineReward, this, &UIGame::OnChangeOfflineReward);
    ListenWhileActive(notice.NoticeChangeAdsRandomBoost, this, &UIGame::RefreshShopBadge);
    ListenWhileActive(notice.NoticeChangeUIGameTabContentAlert, this, &UIGame::SetTabActiveNoticeIcon);
    ListenWhileActive(notice.NoticeTimerBoost, this, &UIGame::OnTimerBoost);
    Managers::UI()->AddEventUIState({this, &UIGame::OnChangeUIState});
}

void UIGame::OnChangeUIState(BaseUI* screen, ManagerUI::EventUIStateType state)
{
    // Other screens fail the cast and are ignored. Any state but Open counts as closed.
    if (dynamic_cast<UIDailyADReward*>(screen))
        m_panelMiddle->OnChangeUIStateDailyAd(state == ManagerUI::EventUIStateType::Open);
}

void UIGame::OnChangeOfflineReward()
{
    if (Game::Tables().LocalData().GetEnableOfflineReward())
        OpenUI<UIOfflineReward>();
}

void UIGame::SetTabActiveNoticeIcon(TabContentType type, ContentNoticeType look)
{
    // The guard is needed before Tab, which dereferences its entry without a check.
    if (CanChangeTab(type))
        Tab(type).Badge().SetLook(look);
}

void UIGame::SetAutoTabActiveNoticeIcon(TabContentType type, bool isNotice)
{
    if (CanChangeTab(type))
        Tab(type).Badge().Show(isNotice);
}

ContentNoticeType UIGame::GetCurrentTabActiveNoticeIconState(TabContentType type) const
{
    return CanChangeTab(type) ? Tab(type).Badge().GetLook() : ContentNoticeType::Inactive;
}

void UIGame::OnAddItem(int count, bool isAlert)
{
    // Spending items leaves the badge alone, while a gain without an alert clears it.
    if (count > 0)
        SetAutoTabActiveNoticeIcon(TabContentType::BoostInventory, isAlert);
}

void UIGame::RefreshShopBadge()
{
    SetAutoTabActiveNoticeIcon(TabContentType::Shop, Game::Tables().LocalData().GetAlertAdsRandomBoost());
}

void UIGame::RefreshCollectionBadge()
{
    const GameSystemDataProgress& data = Game::Progress();
    // Recomputed from all the sources, so clearing one alert keeps the badge while another stands.
    SetAutoTabActiveNoticeIcon(TabContentType::Collection,
                               HasCollectionSheepAlert() || data.GetAlertCollectionProduct() ||
                                   data.GetAlertCollectionWarehouse() || data.GetAlertCollectionArt());
}

bool UIGame::HasCollectionSheepAlert()
{
    const GameSystemDataProgress& data = Game::Progress();
    return data.GetAlertCollectionNewSheep() || data.GetAlertCollectionSheepProduct() ||
           data.GetAlertCollectionSheepSeedEmpty();
}

/// The world map's badge says that some farm can pay for its reset.
void UIGame::RefreshResetBadge()
{
    const int resetCount = Game::Data().GetResetCount();
    // The limit is tested first, so no cost is looked up once the resets are used up. Gold equal
    // to the cost is enough.
    const bool canResetHere =
        resetCount < GameSystemData::MaxResetCount &&
        Game::Wallet().GetGold() >= Game::Tables().SheepfoldInfo().GetCostSheepfoldReset(resetCount);
    const bool canReset = m_isAnyEnableReset || canResetHere;
    // Stores the new answer and compares it with the old one in a single step. Most gold changes
    // don't alter it and stop here; the badge is touched when the answer flips.
    if (canReset == std::exchange(m_isEnableNoticeReset, canReset))
        return;

    SetAutoTabActiveNoticeIcon(TabContentType::WorldMap, canReset);
    LocalDataGroup& local = Game::Tables().LocalData();
    // The flag lets the chime be asked for once. Gold that falls below the cost and climbs back
    // shows the badge again without it.
    if (canReset && !local.GetIsPlayResetSound()) {
        local.SetIsPlayResetSound(true);
        PlayAppearIconSound();
    }
}

void UIGame::OnTimerBoost(BoostMultiplyType type, TimerState state, TimeSpan remaining)
{
    if (type != BoostMultiplyType::AD)
        return;
    // Updated before the refresh at the end, which picks the tab's look from it.
    m_isActiveBoost = state != TimerState::TimeOut;
    // A full bar is 24 hours, so 6 hours left gives 0.25.
    m_boostGauge->SetValue(static_cast<float>(remaining.TotalSeconds() / FullBoostGaugeSeconds));
    m_boostGauge->SetLabel(FormatClock(remaining));
    if (!m_isActiveBoost)
        SetAutoTabActiveNoticeIcon(TabContentType::AdBoost, true);
    RefreshBoostTab();
}

/// The tab shines while the boost waits to be taken, and shows a gauge in place of its title while it runs.
void UIGame::RefreshBoostTab()
{
    // Selection wins over both effects: a selected tab has neither shine nor gauge, but keeps its
    // icon raised. An unselected one raises its icon while the boost runs.
    const bool isSelected = m_selectTab == TabContentType::AdBoost;
    const bool isOnOffer = !m_isActiveBoost && Game::Save().GetOpenContentState(OpenContentType::ADBoost);
    m_shinyEffectADBoost->SetEnabled(isOnOffer && !isSelected);
    m_boostGauge->SetActive(m_isActiveBoost && !isSelected);
    Tab(TabContentType::AdBoost).SetIconUpDown(m_isActiveBoost || isSelected);
}

void UIGame::PlayAppearIconSound()
{
    if (!m_isOpening)
        StartRoutine(PlayAppearSound());
}

// Two quick sounds make one chime, and the pause between them is why this is a routine.
Routine UIGame::PlayAppearSound()
{
    PlaySound(SoundSFXType::AlramIcon);
    co_await Seconds(SecondsBetweenChimes);
    PlaySound(SoundSFXType::AlramIcon);
}

bool UIGame::CoversTouchesAt(const Rect& screen) const
{
    // Walks the tree depth first. The lambda receives itself as an argument because it has no name
    // to call itself by.
    const auto covers = [&](const auto& self, const Node& node) -> bool {
        // An inactive node hides its whole subtree, so its children are not searched.
        if (!node.IsActiveSelf())
            return false;
        if (node.IsTouchTarget() && node.GetComponent<PressHandler>() && ScreenRectOf(node).Overlaps(screen))
            return true;
        // Children are tried even when the parent doesn't overlap, since they may reach beyond its
        // rectangle.
        return std::ranges::any_of(node.Children(), [&](const auto& child) { return self(self, *child); });
    };
    return covers(covers, *GetNode());
}
