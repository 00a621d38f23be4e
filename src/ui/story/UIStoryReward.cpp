/*
 * Fills a reward popup from table rows and, once confirmed, goes back to the dialogue of the same
 * story. The shared SetData sizes the box, clears the earlier contents and hands each row that
 * isn't null to the popup's own SetItem, which passes over kinds it has no place for. The rows are
 * only displayed here, not paid out. Which story goes on is fixed when the popup is constructed.
 */
#include "ui/story/UIStoryReward.h"

#include "data/ManagerData.h"
#include "data/tables/DataGroupItem.h"
#include "engine/resources/Templates.h"
#include "game/Game.h"
#include "game/contents/ContentSkin.h"
#include "game/systems/GameSystemContents.h"
#include "shell/sound/ManagerSound.h"
#include "shell/translation/ManagerTranslate.h"
#include "ui/story/UIDialogue.h"

REGISTER_COMPONENT(UIStoryRewardSkinItem);
REGISTER_COMPONENT(UIStoryRewardSkin);
REGISTER_COMPONENT(UIStoryRewardBoost);
REGISTER_COMPONENT(UIStoryRewardGirl);

void UIStoryReward::OnCreate()
{
    BindButton(m_btnConfirm, {this, &UIStoryReward::OnClickConfirm});
}

void UIStoryReward::SetData(const Rewards& rewards)
{
    // Three rewards stand side by side in a wider box.
    constexpr float Width = 610;
    constexpr float WidthForThree = 680;
    // The number of rows decides, null ones included: three rows with one missing still get 680.
    m_rectPad->SetWidth(rewards.size() < 3 ? Width : WidthForThree);
    // Must come before the loop, because SetItem only adds items or switches cards on; what an
    // earlier call showed would otherwise stay.
    ClearItems();
    for (const TableRewardContents* reward : rewards)
        if (reward)
            SetItem(*reward);
}

void UIStoryReward::OnClickConfirm()
{
    CloseSelf();
    UIDialogue::PlayStory(m_isOldman);
}

// Skins

Vec2 UIStoryRewardSkinItem::GetIconSize(SKIN_TYPE type)
{
    constexpr float ShipScale = 0.84f;
    return Vec2{type == SKIN_TYPE::SHIP ? ShipScale : 1.0f};
}

void UIStoryRewardSkinItem::SetData(SKIN_TYPE type, const TableSkin& skin)
{
    m_imgSkin->SetSprite(ContentSkin::GetSkinIcon(type, skin));
    m_imgSkin->GetNode()->SetScale(GetIconSize(type));
    SetTextKey(m_textName, skin.name);
}

void UIStoryRewardSkin::OnEnable()
{
    PlaySound(SoundSFXType::TransformComplete);
}

void UIStoryRewardSkin::SetItem(const TableRewardContents& reward)
{
    const CommonRewardType kind = reward.GetRewardType();
    if (kind < CommonRewardType::SkinFood || kind > CommonRewardType::SkinShip)
        return;
    // Needs the skin rewards to be numbered in the order of SKIN_TYPE: SkinFood gives 0, the next
    // kind 1. The range check above keeps other kinds out of the cast.
    const auto type = static_cast<SKIN_TYPE>(reward.reward_type - static_cast<int>(CommonRewardType::SkinFood));
    const TableSkin* skin = Game::Contents().Skin().GetTableSkin(type, reward.reward_index);
    if (!skin)
        return;
    if (auto* item = Templates::Instantiate<UIStoryRewardSkinItem>("UI/UIStoryRewardSkinItem", m_objRootItem))
        item->SetData(type, *skin);
}

// A boost

void UIStoryRewardBoost::SetItem(const TableRewardContents& reward)
{
    if (reward.GetRewardType() != CommonRewardType::Boost)
        return;
    // With no table row for the index, the card stays hidden as ClearItems left it.
    if (const TableItemBoost* boost = Game::Tables().ItemInfo().GetItemBoostInfo(reward.reward_index)) {
        m_cardBoost->SetActive(true);
        m_commonBoost->SetData(boost);
    }
}

// A ticket and points

void UIStoryRewardGirl::OnEnable()
{
    PlaySound(SoundSFXType::TransformComplete);
}

void UIStoryRewardGirl::ClearItems()
{
    m_cardTimeticket->SetActive(false);
    m_cardPoints->SetActive(false);
}

// There is one card for each kind, so a second row of the same kind replaces the first rather than
// adding to it.
void UIStoryRewardGirl::SetItem(const TableRewardContents& reward)
{
    if (reward.GetRewardType() == CommonRewardType::ProductionPoint) {
        m_cardPoints->SetActive(true);
        m_textPointCount->SetText(Format("{0} x{1}", Translate("Werehouse01"), reward.reward_count));
    } else if (reward.GetRewardType() == CommonRewardType::TimeTicket) {
        if (const TableItemTimeTicket* ticket = Game::Tables().ItemInfo().GetItemTimeTicketInfo(reward.reward_index)) {
            m_cardTimeticket->SetActive(true);
            m_commonTimeticket->SetData(ticket, false);
        }
    }
}
