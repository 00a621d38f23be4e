/*
 * Shows one cleaning reward as a badge and remembers which animation to replay when its node is
 * enabled again. SetData fills the badge and claims it, ShowEffect plays it, and ResetPool gives
 * it back.
 */
#include "game/effects/EffectCleaningRewardItem.h"

#include "data/ManagerData.h"
#include "data/tables/DataGroupItem.h"
#include "engine/base/Format.h"
#include "shell/resources/ResourceLoader.h"
#include "ui/common/Durations.h"

REGISTER_COMPONENT(EffectCleaningRewardItem);

void EffectCleaningRewardItem::SetData(SheepfoldCleaningRewardType rewardType, int itemIndex, int rewardCount,
                                       std::string initAnimation)
{
    m_isUsing = true;
    m_lastAnimation = std::move(initAnimation);
    m_animatorItemReward->Play("None");

    using enum SheepfoldCleaningRewardType;
    // All three are set each time, since a reused badge may still show the part for its last
    // reward.
    m_objPieceGem->SetActive(rewardType == PieceGem);
    m_imageBoost->SetActive(rewardType == BoostItem);
    m_objTimeTicket->SetActive(rewardType == TimeTicketItem);

    const DataGroupItem& items = ManagerData::Instance()->ItemInfo();
    if (rewardType == PieceGem) {
        m_textCount->SetText(Format("x{0}", rewardCount));
    } else if (rewardType == BoostItem) {
        if (const auto* boost = items.GetItemBoostInfo(itemIndex))
            m_imageBoost->SetSprite(ResourceLoader::LoadIconItemBoost(boost->icon));
    } else if (const auto* ticket = items.GetItemTimeTicketInfo(itemIndex)) {
        m_textTime->SetText(FormatTicketTime(ticket->time));
    }
}

void EffectCleaningRewardItem::ShowEffect(std::string animation)
{
    m_isUsing = true;
    m_lastAnimation = std::move(animation);
    m_animatorItemReward->Play(m_lastAnimation);
    m_animatorItemReward->Play("Rotate");
}

void EffectCleaningRewardItem::ResetPool()
{
    m_isUsing = false;
    // Left in place, the name would make OnEnable play the badge and claim it again after its
    // release.
    m_lastAnimation.clear();
    PooledEffect::ResetPool();
}

void EffectCleaningRewardItem::OnEnable()
{
    // The by-value parameter takes a copy of the name, so the move inside ShowEffect does not
    // empty it.
    if (!m_lastAnimation.empty())
        ShowEffect(m_lastAnimation);
}
