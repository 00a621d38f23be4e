/*
 * Fixes an event's gold and its ad multiple in SetData, then pays one or the other through the
 * base class's coin effect.
 */
#include "ui/events/EventGoldPopup.h"

#include "core/UtilBigInteger.h"
#include "data/tables/ContentsRows.h"
#include "engine/base/Random.h"
#include "game/contents/ContentGameEvent.h"
#include "game/systems/GameSystemDataWallet.h"

void EventGoldPopup::SetData(EventContentType type)
{
    const TableEventContent& event = ContentGameEvent::GetEventInfo(type);
    // An income of 100 and a standard_multiply of 60 give 6000; with an m_rewardMultiply of 3, an
    // ad pays 18000.
    m_reward = Game::Wallet().GetMapProductPerSecond() * event.standard_multiply;
    m_rewardMultiply = Random::Range(event.multiply_min, event.multiply_max);
    m_textGold->SetText(UtilBigInteger::BigIntegerToString(m_reward));
    ShowAdPercent(m_rewardMultiply);
}

void EventGoldPopup::RewardResult(bool isMultiple)
{
    if (isMultiple)
        CountEventAchievement();
    StartEffectGold(isMultiple ? m_reward * m_rewardMultiply : m_reward, isMultiple);
}
