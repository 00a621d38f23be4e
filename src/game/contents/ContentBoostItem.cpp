/*
 * Requests a timer for each used boost under its multiply type, which comes back as the integer
 * key of every tick and is cast back for the notice.
 */
#include "game/contents/ContentBoostItem.h"

#include "game/systems/GameSystemDataItems.h"
#include "game/systems/GameSystemNotice.h"
#include "game/systems/GameSystemTimer.h"

void ContentBoostItem::RegisterTimerBoostItem()
{
    for (const auto& boost : Game::Items().GetUsedBoostItemToList(false))
        Game::Timer().CreateTimer(boost->m_multiplyType, boost->m_timeStampDurationTime,
                                  {this, &ContentBoostItem::OnTimeBoostItem}, {});
}

void ContentBoostItem::OnTimeBoostItem(int boostType, TimerState state, TimeSpan leftTime)
{
    Game::Notice().NoticeTimerBoost.SendEventNotice(static_cast<BoostMultiplyType>(boostType), state, leftTime);
}
