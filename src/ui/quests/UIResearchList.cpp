/*
 * Shows the researches of the current tier, sells their levels for research points and advances
 * the tier once all are bought. RefreshSlotList reads the tables and the save, fills one slot for
 * each research and adds up the totals on which the tier gauge and button depend. A slot checks
 * whether it can be bought and sends EventUpgrade; the list then changes the save and the wallet
 * and refreshes everything. Whatever changes a level in the save must therefore be followed by
 * RefreshSlotList.
 */
#include "ui/quests/UIResearchList.h"

#include "data/ManagerData.h"
#include "engine/resources/Templates.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/translation/ManagerTranslate.h"

REGISTER_COMPONENT(SlotResearchOrder);
REGISTER_COMPONENT(UIResearchList);

namespace {

// Counts from 0, so the title adds 1 and the last tier is the total count less 1.
int CurrentTier()
{
    return Game::Save().GetCurrentResearchIndex();
}

int LevelsGainedInTier(const SlotResearchOrderData& research)
{
    return Game::Save().GetResearchInfo(research.m_researchType)->m_upgradeCounter;
}

} // namespace

void SlotResearchOrder::OnCreate()
{
    BindButton(m_buttonUpgrade, {this, &SlotResearchOrder::OnClickUpgrade});
    // Buying one research leaves fewer points for the others, so every slot rechecks its button
    // when the points change.
    ListenWhileActive(Game::Notice().NoticeChangeResearchPoint, this, &SlotResearchOrder::SetButtonUpgradeState);
}

void SlotResearchOrder::SetSlotData(const SlotResearchOrderData& data)
{
    // Stored first, because SetButtonUpgradeState at the end reads the level limit and the cost
    // from m_data.
    m_data = data;
    m_imageIcon->SetSprite(ResourceLoader::LoadIconResearch(data.m_icon));
    m_textLevel->SetText(Format("LV. {0}", data.m_level));
    m_textResearchTitle->SetText(
        Format("{0}<color=#009A1E>({1:0}%)</color>", Translate(data.m_title), data.m_effectPersent));
    if (const TableResearch* row = Game::Tables().ContentsInfo().GetTableResearchInfo(data.m_researchType))
        SetTextKey(m_textResearchContent, data.m_content, row->content_percent);
    m_textUpgradeCost->SetText(std::to_string(data.m_cost));
    m_gauge->SetProgress(LevelsGainedInTier(data), data.m_max_level);
    SetButtonUpgradeState();
}

bool SlotResearchOrder::CheckAvailableResearchUpgrade() const
{
    return LevelsGainedInTier(m_data) < m_data.m_max_level;
}

bool SlotResearchOrder::CanUpgrade() const
{
    return CheckAvailableResearchUpgrade() && Game::Wallet().GetResearchPoint() >= m_data.m_cost;
}

// Below the level limit the button shows, greyed out if the points fall short. At the limit the
// completed mark takes its place.
void SlotResearchOrder::SetButtonUpgradeState()
{
    m_buttonUpgrade->SetInteractable(CanUpgrade());
    m_buttonUpgrade->GetNode()->SetActive(CheckAvailableResearchUpgrade());
    m_completed->SetActive(!CheckAvailableResearchUpgrade());
}

void SlotResearchOrder::OnClickUpgrade()
{
    if (!CanUpgrade())
        return;
    m_sparkles->Play();
    EventUpgrade.Send(m_data.m_researchType, m_data.m_cost);
}

void UIResearchList::OnCreate()
{
    BindButton(m_buttonClose, {this, &UIResearchList::CloseSelf});
    BindButton(m_buttonTier, {this, &UIResearchList::OnClickUpgradeResearchTear});
    ListenWhileActive(Game::Notice().NoticeChangeResearchPoint, this, &UIResearchList::RefreshResearchPoint);
    // Slot and tier titles are translated when they are set, so a change of language has to fill
    // them again.
    FollowLanguage({this, &UIResearchList::RefreshSlotList});
    RefreshResearchPoint();
}

// Clears the alert on the research button when nothing can be bought or advanced. With the last
// tier fully bought, CheckAvailableLevelUp() is still true, so there only the completed check can
// clear it.
void UIResearchList::Close()
{
    const GameSystemDataProgress& data = Game::Progress();
    const bool hasSomethingToDo = data.CheckAvailableResearchUpgrade() || CheckAvailableLevelUp();
    if (!hasSomethingToDo || data.CheckCompletedResearchUpgrade())
        Game::Notice().NoticeChangeUIGameButtonContentAlert.SendEventNotice(ButtonContentType::Research,
                                                                            ContentNoticeType::Inactive);
}

void UIResearchList::RefreshSlotList()
{
    // The totals are added up afresh on each pass. A research that costs 10, has 5 levels and has
    // gained 2 adds 50 to the request and 20 to the current points.
    m_TotalRequestPoint = 0;
    m_CurrentPoint = 0;
    for (const SlotResearchOrderData& research : Game::Tables().ContentsInfo().GetSlotResearchOrderData(-1)) {
        m_TotalRequestPoint += research.m_cost * research.m_max_level;
        m_CurrentPoint += research.m_cost * LevelsGainedInTier(research);
        GetSlot(research.m_index).SetSlotData(research);
    }
    RefreshTier();
}

// Creates slots up to the position asked for: position 2 in an empty list makes slots 0, 1 and 2.
// Slots are reused by later refreshes, so EventUpgrade is subscribed once per slot and a click is
// not handled twice.
SlotResearchOrder& UIResearchList::GetSlot(std::size_t position)
{
    while (m_listSlot.size() <= position) {
        auto* slot = Templates::Instantiate<SlotResearchOrder>("UI/SlotResearchOrder", m_transformContentParent);
        slot->GetNode()->SetName(Format("slot_{0}", m_listSlot.size()));
        slot->EventUpgrade.Add({this, &UIResearchList::OnUpgradeResearchSlot});
        m_listSlot.emplace_back(slot);
    }
    return *m_listSlot[position];
}

// Relies on the totals from RefreshSlotList. In the last tier the button reads Max from the start,
// but the gauge does so only when every level is bought.
void UIResearchList::RefreshTier()
{
    m_textUpgradeTitle->SetText(Format("Lv{0} {1}", CurrentTier() + 1, Translate("Research02")));
    m_gaugeTier->SetProgress(m_CurrentPoint, m_TotalRequestPoint);
    if (CheckMaxLevel() && CheckAvailableLevelUp())
        m_gaugeTier->SetLabel("Max");
    m_textButtonTier->SetText(CheckMaxLevel() ? "Max" : Translate("SheepPen02"));
    m_buttonTier->SetInteractable(!CheckMaxLevel() && CheckAvailableLevelUp());
}

void UIResearchList::RefreshResearchPoint()
{
    m_textResearchPoint->SetText(std::to_string(Game::Wallet().GetResearchPoint()));
}

bool UIResearchList::CheckMaxLevel() const
{
    return CurrentTier() >= Game::Tables().ContentsInfo().GetResearchOrderTotalCount() - 1;
}

void UIResearchList::OnUpgradeResearchSlot(ResearchType type, int cost)
{
    Game::Save().SetResearchUpgrade(type);
    Game::Wallet().AddResearchPoint(-cost);
    // Comes after the save is raised and before the check below, which compares the totals
    // computed here.
    RefreshSlotList();
    if (CheckMaxLevel() && CheckAvailableLevelUp())
        AnalyticsManager::Instance()->ResearchLevelUp(Game::Data().GetMapIndex(), CurrentTier() + 1);
}

void UIResearchList::OnClickUpgradeResearchTear()
{
    if (!CheckAvailableLevelUp())
        return;
    AnalyticsManager::Instance()->ResearchLevelUp(Game::Data().GetMapIndex(), CurrentTier());
    // After this the save describes the next tier, so the slots and totals must be refreshed.
    Game::Save().SetResearchTearUpgrade();
    RefreshSlotList();
    m_scrollView->SetVerticalNormalizedPosition(1);
    m_confetti->Play();
}
