/*
 * Shows progress towards a gem reward for watched ads. The save holds the real count;
 * m_currentADCount is a copy that RefreshInfo renews, so each change to the save is followed by a
 * refresh.
 */
#include "ui/common/ShowADCountPanel.h"

#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"
#include "shell/services/AnalyticsManager.h"
#include "ui/common/UIEffectWealth.h"

REGISTER_COMPONENT(ShowADCountPanel);

namespace {

constexpr int FlyingGems = 15;

DataGroupSave& Save()
{
    return ManagerData::Instance()->SaveDataInfo();
}

} // namespace

void ShowADCountPanel::OnCreate()
{
    BindButton(m_buttonReward, {this, &ShowADCountPanel::GetReward});
}

void ShowADCountPanel::Initialize(AccrueCountType type)
{
    // The type must be set before the refresh, which uses it to choose the count to read.
    m_countType = type;
    m_textRewardGem->SetText(Format("x{0}", RewardGem));
    RefreshInfo();
}

int ShowADCountPanel::AddShowADCount()
{
    // Once the count is full, further ads add nothing until the reward is collected: a sixth ad
    // leaves it at 5.
    if (Save().GetAccrueCount(m_countType) < MaxShowADCount)
        Save().AddAccrueCount(m_countType);
    RefreshInfo();
    return m_currentADCount;
}

void ShowADCountPanel::RefreshInfo()
{
    m_currentADCount = Save().GetAccrueCount(m_countType);
    m_gauge->SetProgress(m_currentADCount, MaxShowADCount);

    const bool isFull = m_currentADCount >= MaxShowADCount;
    m_buttonReward->SetInteractable(isFull);
    m_textRewardAccept->SetActive(isFull);
    m_backlight->SetActive(isFull);
}

void ShowADCountPanel::GetReward()
{
    // Marked before anything is paid, so a repeated tap can't collect twice.
    if (std::exchange(m_isGetReward, true))
        return;
    Save().ResetAccrueCount(m_countType);
    AnalyticsManager::Instance()->GetResource(RESOURCE_TYPE::Event, ITEM_ID::AD, CURRENCY::Gem, RewardGem);
    UIEffectWealth::ShowGemEffect(RewardGem, {.count = FlyingGems, .start = m_transformButtonIcon->GetPosition()});
    RefreshInfo();
}
