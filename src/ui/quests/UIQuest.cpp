/*
 * Shows the farm's current quest and pays for it when it is claimed. SetData fills the page from
 * the current quest order, or turns to the closing page when there is none. It runs at creation
 * and again on every NoticeChangeQuest while the screen is active. RewardResult moves to the next
 * order, pays, and sends that same notice, which is how the next quest comes up without reopening
 * the screen.
 */
#include "ui/quests/UIQuest.h"

#include "data/ManagerData.h"
#include "game/contents/ContentAchievement.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/services/AnalyticsManager.h"

REGISTER_COMPONENT(UIQuest);

void UIQuest::OnCreate()
{
    BindButton(m_buttonClose, {this, &UIQuest::CloseSelf});
    BindButton(m_buttonOk, {this, &UIQuest::CloseSelf});
    BindButton(m_buttonReward, {this, &UIQuest::RewardResult});
    ListenWhileActive(Game::Notice().NoticeChangeQuest, this, &UIQuest::SetData);
    SetData();
}

void UIQuest::SetData()
{
    const GameSystemDataProgress& data = Game::Progress();
    const TableQuestOrder* order = data.GetCurrentQuestOrderInfo();
    // The progress part and the OK button exclude each other: one is for a running quest, the
    // other for the closing page.
    m_progress->SetActive(order != nullptr);
    m_buttonOk->GetNode()->SetActive(order == nullptr);
    if (!order)
        return ShowClosingPage();

    const TableQuest& quest = data.GetQuestInfo(order->quest_index);
    const int target = Game::Tables().ContentsInfo().GetQuestTarget(*order);
    // The cast relies on QuestType being numbered like the quest indexes of the table.
    const int count = data.GetQuestValue(static_cast<QuestType>(order->quest_index));
    m_imageQuest->SetSprite(ResourceLoader::LoadIcon(Format("Icons/Quest/quest_{0:D2}", quest.index + 1)));
    SetTextKey(m_textQuestTitle, quest.title);
    SetTextKey(m_textQuestDescription, quest.content, target);
    m_gauge->SetProgress(count, target);
    m_buttonReward->SetInteractable(count >= target);
}

void UIQuest::ShowClosingPage()
{
    m_imageQuest->SetSprite(ResourceLoader::LoadIcon("Icons/Common/trophy"));
    SetTextKey(m_textQuestTitle, "Quest18");
    SetTextKey(m_textQuestDescription, "Quest19");
}

void UIQuest::RewardResult()
{
    constexpr int QuestsPerReport = 50;
    GameSystemData& data = Game::Data();
    // Read before SetNextQuestOrder moves on, so that the report names the quest just finished.
    const int finished = Game::Progress().GetCurrentQuestOrderIndex();
    // The order advances only if the quest is complete, and the reward is paid only if the order
    // did advance. A second tap thus pays nothing unless the next quest is complete as well.
    if (!Game::Progress().CheckCurrentQuestCompleted() || !Game::Progress().SetNextQuestOrder())
        return;

    Game::Wallet().AddResearchPoint(1);
    AnalyticsManager::Instance()->GetResource(RESOURCE_TYPE::ETC, ITEM_ID::Quest, CURRENCY::ResearchPoint, 1);
    // The index starts at 0, so 49 is the 50th quest and is reported, while 48 is not. The check
    // of the order comes after the advance, so it looks at the quest that follows.
    if (!Game::Progress().CheckCurrentQuestOrder() || (finished + 1) % QuestsPerReport == 0)
        AnalyticsManager::Instance()->QuestComplete(data.GetMapIndex(), finished);
    // Sent once the order has advanced, so that SetData reads the new quest.
    Game::Notice().NoticeChangeQuest.SendEventNotice(QuestType::None, 0);
    Game::Contents().Achievement().AddAchievement(ACHIEVEMENT_TYPE::PROGRESS_QUEST, 1);
    m_celebration->Play("Claim");
}
