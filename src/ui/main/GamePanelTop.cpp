/*
 * Wires the settings and gold quest buttons and keeps the quest's gauge, label and claim button in
 * step with the saved gold. Notices of a changed amount or quest state both lead to
 * RefreshQuestGold, which redraws everything from the quest's current values.
 */
#include "ui/main/GamePanelTop.h"

#include "core/UtilBigInteger.h"
#include "game/contents/ContentQuest.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/screens/ManagerUI.h"
#include "ui/main/UIGame.h"
#include "ui/settings/UISetting.h"

REGISTER_COMPONENT(GamePanelTop);

void GamePanelTop::Initialize(UIGame& ui)
{
    // Needed before the first refresh below, which may ask the screen for its chime.
    m_ui = &ui;
    BindButton(m_buttonSetting, [] { OpenUI<UISetting>(); });
    BindButton(m_buttonQuestGold, [] { Game::Contents().Quest().OnCompletedQuestGold(); });

    GameSystemNotice& notice = Game::Notice();
    ListenWhileActive(notice.NoticeChangeUIGameTopPanelCoverState, this, &GamePanelTop::SetTopPenelCover);
    ListenWhileActive(notice.NoticeChangeQuestGold, this, &GamePanelTop::RefreshQuestGold);
    ListenWhileActive(notice.NoticeChangeQuestGoldState, this, &GamePanelTop::RefreshQuestGold);
    RefreshQuestGold();
}

void GamePanelTop::RefreshQuestGold()
{
    const ContentQuest& quest = Game::Contents().Quest();
    const BigInteger goal = quest.GetTargetQuestGold();
    const BigInteger progress = quest.GetQuestGoldCurrentSaveGold();
    const bool isReached = progress >= goal;

    // Gold beyond the goal keeps the bar at 1: 250 of 100 fills it in green, while the label still
    // reads both numbers.
    m_gaugeQuestGold->SetValue(isReached ? 1 : static_cast<float>(UtilBigInteger::BitintegerDivide(goal, progress)));
    m_gaugeQuestGold->SetFill(Sprite::Load(isReached ? "Interface/gauge_green" : "Interface/gauge_gold"));
    m_gaugeQuestGold->SetLabel(
        Format("{0} / {1}", UtilBigInteger::BigIntegerToString(progress), UtilBigInteger::BigIntegerToString(goal)));

    // Must precede SetActive, as the button's old state tells a goal just reached from one reached
    // earlier.
    if (isReached && !m_buttonQuestGold->IsActiveSelf())
        m_ui->PlayAppearIconSound();
    m_buttonQuestGold->SetActive(isReached);
}
