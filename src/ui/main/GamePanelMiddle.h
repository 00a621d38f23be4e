#pragma once

#include "core/BigInteger.h"
#include "engine/animation/Animator.h"
#include "engine/base/Args.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Wired.h"
#include "game/systems/NoticeEnums.h"
#include "ui/common/UICompleteContents.h"
#include "ui/main/SideButton.h"

#include <optional>

class NoticeHelpFactoryUpgrade;
class UIGame;
enum class EventContentType : int;

class UnitWild;
class UnitWildFamilySheep;
enum class EventWildAnimalState : int;
enum class EventWildFamilySheepState : int;

/// The side buttons of the main screen. Those of the random events count their event down, and end it when time is up.
class GamePanelMiddle : public Component {
public:
    void Initialize(UIGame& ui);
    /// On the main screen's first frame.
    void SubInitialize() { GreyFinishedContents(); }

    /// The panel goes on listening and counting while it is hidden.
    void SetVisible(bool isVisible) { m_objMiddleParent->SetActive(isVisible); }

    void SetButtonActiveNoticeIcon(ButtonContentType type, ContentNoticeType look);
    ContentNoticeType GetCurrentButtonActiveNoticeIconState(ButtonContentType type) const;

    Node* GetGemRepairPosition() const { return FindButton(ButtonContentType::PIECESGEM)->Icon().GetNode(); }
    void SetGemRepairBoxIcon(bool isOpen);
    void SetExpeditionButtonState(bool isShown) { FindButton(ButtonContentType::Exploration)->SetActive(isShown); }
    void OnChangeExpeditionState();
    /// The daily ads' screen has opened or closed.
    void OnChangeUIStateDailyAd(bool isOpen);

    void SetEventEmergencyButtonState(bool isActive);
    void SetEventTreasureHuntButtonState(bool isActive);
    /// Whether an emergency quest is running.
    bool IsActiveEventEmergency() const { return m_objEventEmergency->IsActiveSelf(); }

private:
    // The lasting buttons: GamePanelMiddle.cpp
    void BindButtons();
    void Listen();
    /// Null for None.
    SideButton* FindButton(ButtonContentType type) const { return m_buttons[type]; }
    /// That of a button with clips of its own, such as the expedition's and the musician's.
    Animator& ClipsOf(ButtonContentType type) const { return *FindButton(type)->GetNode()->GetComponent<Animator>(); }
    void Reveal(SideButton& button, bool isShown);
    void GreyFinishedContents();
    void RefreshQuestBadge();
    void RefreshResearchBadge();
    void RefreshAchievementBadge();
    void RefreshExpeditionBadge();
    void RefreshGemPieces();
    void RefreshDailyBonus();
    void RefreshQuestArt();
    void RefreshDailyAd();
    void OnDailyReset();
    void OnBuyUnit();
    void OnWildAnimal(EventWildAnimalState state, UnitWild* visitor);
    void OnFamilySheep(EventWildFamilySheepState state, UnitWildFamilySheep* visitor);
    void ShowWildVisitor(Sprite icon);
    void HideWildVisitor();
    void ShowFactoryUpgradeHelp();
    void OnClickQuest();
    void OnClickResearch();
    void OnClickAchievement();
    void OnClickGemPieces();
    void OnClickExpedition();
    void OnClickDailyBonus();
    void OnClickQuestArt();
    Routine CountDownDailyAd();
    Routine FollowCamera();

    // The random events' buttons: GamePanelMiddleEvents.cpp
    void InitializeEvents();
    void OnEventContents(EventContentType type, bool isOn, const Args& param);
    void OfferEvent(SideButton& button, RoutineHandle& countdown, bool isOn);
    void OnEventMusician(bool isOn, std::optional<bool> isFever);
    void OnEventMole(bool isOn);
    void OnEventEmergency(bool isOn, std::optional<bool> detail);
    void SetEmergencyQuestRunning(bool isRunning);
    void OnChangeGold(const BigInteger& balance, const BigInteger& change);
    void DisplayEventEmergencyState();
    void OnClickEventMusician();
    void OnClickEventMole();
    void OnClickEventTreasureHunt();
    Routine CountDownMusicianEntry();
    Routine CountDownFever();
    Routine CountDownMoleEntry();
    Routine CountDownEmergencyEntry();
    Routine CountDownEmergencyQuest();
    Routine CountDownTreasureHunt();

    Wired<Node> m_objMiddleParent{this, "m_objMiddleParent"};
    WiredKeyed<SideButton, ButtonContentType> m_buttons{this, "m_buttons"};
    Wired<UICompleteContents> m_questCompleteBox{this, "m_questCompleteBox"};
    Wired<UICompleteContents> m_researchCompleteBox{this, "m_researchCompleteBox"};
    Wired<UICompleteContents> m_achievementCompleteBox{this, "m_achievementCompleteBox"};
    Wired<Button> m_buttonUp{this, "m_buttonUp"};
    Wired<Button> m_buttonDown{this, "m_buttonDown"};
    Wired<Node> m_transformNoticeParent{this, "m_transformNoticeParent"};

    Wired<Node> m_objEventEmergency{this, "m_objEventEmergency"};
    Wired<Text> m_textEventEmergencyTimer{this, "m_textEventEmergencyTimer"};
    Wired<Text> m_textEventEmergencyLeftGold{this, "m_textEventEmergencyLeftGold"};

    Ref<UIGame> m_ui;
    Ref<NoticeHelpFactoryUpgrade> m_noticeHelpFactoryUpgrade;
    RoutineHandle m_routineMusician;
    RoutineHandle m_routineMole;
    RoutineHandle m_routineEmergency;
    RoutineHandle m_routineTreasureHunt;
    /// A quest that ran out before the player's eyes may be tried again; one that ran out while they were away may not.
    bool m_hasChanceRetryEventEmergency = false;
};
