/*
 * Presents one reward as an icon, an amount and an optional caption. The public methods turn their
 * kind of reward into texts and pass them to Show, which sets the whole cell so that nothing stays
 * from an earlier reward.
 */
#include "ui/common/RewardCell.h"

#include "core/UtilBigInteger.h"
#include "engine/base/Format.h"
#include "ui/common/Durations.h"

REGISTER_COMPONENT(RewardCell);

namespace {

std::string Times(int count)
{
    return Format("x{0}", count);
}

} // namespace

void RewardCell::ShowGold(const BigInteger& amount)
{
    Show(Sprite::Load("Icons/Common/gold_pile_2"), UtilBigInteger::BigIntegerToString(amount));
}

void RewardCell::ShowGems(int count, bool asTimes)
{
    Show(Sprite::Load("Icons/Common/gem_pile_2"), asTimes ? Times(count) : std::to_string(count));
}

void RewardCell::ShowProductionPoints(int count)
{
    Show(Sprite::Load("Icons/Common/production_point"), std::to_string(count));
}

void RewardCell::ShowBoost(Sprite icon, int minutes, int count)
{
    // Two boosts of 30 minutes give "x2", with the translated length as the caption.
    Show(std::move(icon), Times(count), FormatDuration(minutes));
}

void RewardCell::ShowTimeTicket(int minutes, int count, std::string caption)
{
    Show({}, Times(count), caption.empty() ? FormatDuration(minutes) : std::move(caption));
    // Must follow Show, which hides the ticket. The ticket takes the place of the icon, which gets
    // an empty sprite.
    m_ticket->SetActive(true);
    m_ticketTime->SetText(FormatTicketTime(minutes));
}

void RewardCell::Show(Sprite icon, std::string amount, std::string caption)
{
    m_ticket->SetActive(false);
    m_icon->SetSprite(std::move(icon));
    m_amount->SetText(std::move(amount));
    // The caption is tested before the next line moves it away.
    m_captionPill->SetActive(!caption.empty());
    m_caption->SetText(std::move(caption));
}
