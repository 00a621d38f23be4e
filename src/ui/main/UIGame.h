#pragma once

#include "engine/base/DateTime.h"
#include "engine/render/Shine.h"
#include "game/systems/NoticeEnums.h"
#include "shell/screens/BaseUI.h"
#include "shell/screens/ManagerUI.h"
#include "ui/common/Gauge.h"
#include "ui/main/GamePanelMiddle.h"
#include "ui/main/GamePanelTop.h"
#include "ui/main/TabButton.h"

enum class BoostMultiplyType : int;

/// The screen that always lies over the farm: the currency strip, the side buttons and the five tabs.
/// It also unlocks the game's contents as pens open.
class UIGame : public BaseUI {
public:
    /// Opens a tab's screen. The selected tab, or None, returns to the farm.
    void OnClickTab(TabContentType type);
    TabContentType GetSelectTab() const { return m_selectTab; }

    // What rewards fly to and the tutorial points at

    Node* GetGoldPosition() const { return m_panelTop->Counters().GetGoldPosition(); }
    Node* GetGemPosition() const { return m_panelTop->Counters().GetGemPosition(); }
    Node* GetGemRepairPosition() const { return m_panelMiddle->GetGemRepairPosition(); }
    Node* GetInventoryPosition() const { return Tab(TabContentType::BoostInventory).GetNode(); }
    Node* GetADBoostPosition() const { return Tab(TabContentType::AdBoost).GetNode(); }
    Node* GetCollectionPosition() const { return Tab(TabContentType::Collection).GetNode(); }

    /// Whether one of its buttons lies on a part of the screen, which would take a touch there before the farm.
    bool CoversTouchesAt(const Rect& screen) const;

    /// Once the screen has stopped, tabs and badges no longer react.
    bool GetIsDisable() const { return m_isDisable; }
    /// Up to the end of its first frame.
    bool GetIsOpening() const { return m_isOpening; }
    bool GetActiveEventEmergencyState() const { return m_panelMiddle->IsActiveEventEmergency(); }

    void SetGemRepairBoxIconState(bool isOpen) { m_panelMiddle->SetGemRepairBoxIcon(isOpen); }
    void SetTopPenelCover(bool isCovered) { m_panelTop->SetTopPenelCover(isCovered); }
    /// The chime for a button that has just appeared. Silent while the screen is opening.
    void PlayAppearIconSound();

    void SetTabActiveNoticeIcon(TabContentType type, ContentNoticeType look);
    void SetAutoTabActiveNoticeIcon(TabContentType type, bool isNotice);
    ContentNoticeType GetCurrentTabActiveNoticeIconState(TabContentType type) const;
    void SetTabActiveState(TabContentType type, bool isUnlocked);

private:
    // Start-up and badges: UIGame.cpp
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override { m_isDisable = true; }
    void Listen();
    void OnChangeUIState(BaseUI* screen, ManagerUI::EventUIStateType state);
    void OnChangeOfflineReward();
    void OnAddItem(int count, bool isAlert);
    void RefreshShopBadge();
    void RefreshCollectionBadge();
    static bool HasCollectionSheepAlert();
    void RefreshResetBadge();
    void OnTimerBoost(BoostMultiplyType type, TimerState state, TimeSpan remaining);
    void RefreshBoostTab();
    Routine PlayAppearSound();

    // The tabs' screens: UIGameTabs.cpp
    /// Not for None.
    /// Every tab but None has its node, or the screen is not built.
    TabButton& Tab(TabContentType type) const { return *m_arrTab[type]; }
    bool CanChangeTab(TabContentType type) const { return !m_isDisable && type != TabContentType::None; }
    void ClosePreTab();
    void ShowSelectedTab();
    BaseUI* OpenTabScreen(TabContentType type);
    static BaseUI* OpenCollectionPopup();
    void OnCloseTabScreen(TabContentType type);

    // What opens as the farm grows: UIGameUnlocks.cpp
    void OnCheckOpenContents();
    void FirstOpenEventContent();

    Wired<GamePanelTop> m_panelTop{this, "m_panelTop"};
    Wired<GamePanelMiddle> m_panelMiddle{this, "m_panelMiddle"};
    WiredKeyed<TabButton, TabContentType> m_arrTab{this, "m_arrTab"};
    Wired<Shine> m_shinyEffectADBoost{this, "m_shinyEffectADBoost"};
    Wired<Gauge> m_boostGauge{this, "m_boostGauge"};

    TabContentType m_selectTab = TabContentType::None;
    bool m_isDisable = false;
    bool m_isOpening = true;
    /// Whether another farm than this one can be reset.
    bool m_isAnyEnableReset = false;
    bool m_isEnableNoticeReset = false;
    bool m_isActiveBoost = false;
};
