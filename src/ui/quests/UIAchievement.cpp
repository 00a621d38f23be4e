/*
 * Lists the achievements and pays gems for each target reached. UIAchievement creates one item for
 * each table row and hands it the row through SetData, which must run before anything else in the
 * item is used, since it fetches the save record that the other methods dereference. Everything on
 * show is derived from that record: rewardCount picks the target and currentCount fills the gauge.
 * A claim does not redraw the item itself; that is left to NoticeChangeAchievement.
 */
#include "ui/quests/UIAchievement.h"

#include "engine/resources/Templates.h"
#include "game/contents/ContentAchievement.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/sound/ManagerSound.h"
#include "ui/common/UIEffectWealth.h"

REGISTER_COMPONENT(UIAchievementItem);
REGISTER_COMPONENT(UIAchievement);

void UIAchievementItem::OnCreate()
{
    m_btnReward->OnClick.Add({this, &UIAchievementItem::OnClickReward});
}

void UIAchievementItem::SetData(const TableAchievement& achievement)
{
    m_tableAchievement = achievement;
    m_saveAchievement = Game::Progress().GetDataSaveAchievement(achievement.index);
    // File numbers start at 1 and have two digits: index 4 loads medal_05.
    m_imageIcon->SetSprite(ResourceLoader::LoadIcon(Format("Icons/Achievement/medal_{0:D2}", achievement.index + 1)));
    SetTextKey(m_textTitle, achievement.name);
    ListenWhileActive(Game::Notice().NoticeChangeAchievement, this, &UIAchievementItem::OnChangeAchievement);
    SetAchievementData();
}

const TableAchievementTarget* UIAchievementItem::GetTarget() const
{
    // The number of rewards claimed so far is also the step to look up: after two claims, step 2
    // is the next target.
    return Game::Progress().GetTableAchievementTarget(m_tableAchievement.index, m_saveAchievement->rewardCount);
}

bool UIAchievementItem::IsClaimable() const
{
    return Game::Contents().Achievement().IsEnableRewardAchievement(*m_saveAchievement);
}

void UIAchievementItem::SetAchievementData()
{
    const TableAchievementTarget* target = GetTarget();
    m_textLv->SetText(Format("LV. {0}", m_saveAchievement->rewardCount));
    m_textExplain->GetNode()->SetActive(target != nullptr);
    m_btnReward->GetNode()->SetActive(target != nullptr);
    m_btnReward->SetInteractable(IsClaimable());
    m_objEnable->SetActive(IsClaimable());
    m_objComplte->SetActive(target == nullptr);
    // Without a target the gauge is simply full. The return also keeps the lines below from
    // dereferencing null.
    if (!target) {
        m_gauge->SetValue(1);
        m_gauge->SetLabel("MAX");
        return;
    }
    SetTextKey(m_textExplain, m_tableAchievement.contents, target->target);
    m_textGemCount->SetText(Format("x{0}", target->reward_gem));
    // The label is set separately and not capped: 12 counted toward a target of 10 reads 12/10.
    m_gauge->SetProgress(m_saveAchievement->currentCount, target->target);
    // What is beyond the target counts toward the next one, so it is shown.
    m_gauge->SetLabel(Format("{0}/{1}", m_saveAchievement->currentCount, target->target));
}

void UIAchievementItem::OnChangeAchievement(int achieveIndex)
{
    // The notice goes to every active item, whichever achievement changed, so the others ignore
    // it.
    if (achieveIndex == m_tableAchievement.index)
        SetAchievementData();
}

void UIAchievementItem::OnClickReward()
{
    if (!IsClaimable())
        return;
    // Looked up before the claim, because GetTarget follows rewardCount and could afterwards name
    // the next step with other gems. The dereference relies on IsClaimable being false once no
    // target is left.
    const TableAchievementTarget& target = *GetTarget();
    const Vec2 start = m_transGem->GetPosition();
    PlaySound(SoundSFXType::Gem);
    Game::Contents().Achievement().GetRewardAchievement(*m_saveAchievement, target.target);
    AnalyticsManager::Instance()->GetResource(RESOURCE_TYPE::ETC, ITEM_ID::Achievement, CURRENCY::Gem,
                                              static_cast<float>(target.reward_gem));
    UIEffectWealth::ShowGemEffect(target.reward_gem, {.count = target.reward_gem, .start = start});
}

void UIAchievement::OnCreate()
{
    BindButton(m_btnClose, {this, &UIAchievement::CloseSelf});
    // One without steps is listed too, as complete.
    for (const TableAchievement& achievement : Game::Progress().GetTableAchievements())
        Templates::Instantiate<UIAchievementItem>("UI/UIAchievementItem", m_transRootItem)->SetData(achievement);
}
