/*
 * Shows the player's running boosts: their total multiplier, a clock, a row of slots and separate
 * signs for the reset, ad and unlimited bonuses. Initialize draws everything once and then
 * subscribes to two notices, which redraw only the parts they touch. SetBoostSlot also remembers
 * which boost comes first in the sort order, and OnBoostTimer uses that to decide whose time the
 * clock shows.
 */
#include "game/systems/GameSystemBoard.h"

#include "engine/base/Format.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataItems.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/screens/Bindings.h"
#include "shell/screens/ManagerUI.h"
#include "ui/common/Durations.h"
#include "ui/inventory/UIInventoryBoostInfo.h"

REGISTER_COMPONENT(GameSystemBoard);

void GameSystemBoard::Initialize()
{
    m_textTotalBoostTime->SetText(FormatClock({}));
    BindButton(m_buttonBoostInfo, {this, &GameSystemBoard::OnClickBoostInfo});
    SetBoostSlot();
    SetResetBoard();
    SetADBoostBoard();
    SetUnlimitedBoard();
    Game::Notice().NoticeTimerBoost.AddEventListener({this, &GameSystemBoard::OnBoostTimer});
    Game::Notice().NoticeChangeItemBoost.AddEventListener({this, &GameSystemBoard::OnChangeItemBoost});
}

void GameSystemBoard::SetBoostSlot()
{
    const auto boosts = Game::Items().GetUsedBoostItemToList(false);
    m_soonestBoost.reset();
    if (!boosts.empty())
        m_soonestBoost = std::ranges::min(boosts, SortComparerItemBoost{})->m_multiplyType;
    m_textTotalBoostMultiply->SetText(Format("x{0:0.##}", Game::Items().GetTotalEffectMultiply()));
    // Starts at 1, so the first slot is never switched here. With three boosts, slots 1 and 2 show
    // and the rest hide; with one or none, all of these hide.
    for (int slot = 1; slot < m_transformBoosts.Count(); ++slot)
        m_transformBoosts[slot]->SetActive(slot < std::ssize(boosts));
}

void GameSystemBoard::SetResetBoard()
{
    m_transformReset->SetActive(Game::Data().GetResetCount() > 0);
    m_textResetMultiply->SetText(Format("x{0}", Game::Items().GetResetEffect()));
}

void GameSystemBoard::SetADBoostBoard()
{
    m_transformADBoost->SetActive(Game::Items().CheckADBoostActive());
}

void GameSystemBoard::SetUnlimitedBoard()
{
    m_transformUnlimited->SetActive(Game::Items().CheckUnlimitedDubleActive());
}

bool GameSystemBoard::CheckActivateBoost() const
{
    return !Game::Items().GetUsedBoostItemToList(false).empty();
}

void GameSystemBoard::ShowBoostScaleEffect()
{
    if (CheckActivateBoost())
        m_animatorBoost->Play("Boost");
}

void GameSystemBoard::OnClickBoostInfo()
{
    OpenUI<UIInventoryBoostInfo>();
}

void GameSystemBoard::OnChangeItemBoost(int value, bool)
{
    if (value > 0) {
        SetBoostSlot();
        SetUnlimitedBoard();
    }
}

void GameSystemBoard::OnBoostTimer(BoostMultiplyType boostType, TimerState timeState, TimeSpan remaining)
{
    // Comes first because a boost may just have started or ended, and the test for the clock needs
    // the current soonest one.
    SetBoostSlot();
    const bool isRunning = timeState == TimerState::TimeIn;
    // Only the soonest boost's notices write the clock, so several timers don't overwrite each
    // other. With no boost left, value_or lets any notice through and the clock goes to zero.
    if (m_soonestBoost.value_or(boostType) == boostType)
        m_textTotalBoostTime->SetText(FormatClock(isRunning && m_soonestBoost ? remaining : TimeSpan{}));
    // The exchange sets the flag and gives back its old value. A notice that finds it unset is
    // passed on whatever the timer's state; after that only a timer that isn't running is, and
    // ordinary ticks stay quiet.
    if (!std::exchange(m_isFirstNotice, true) || !isRunning)
        Game::Notice().NoticeChangeBoostState.SendEventNotice();
    if (boostType == BoostMultiplyType::AD)
        SetADBoostBoard();
}
