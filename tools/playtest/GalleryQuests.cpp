/*
 * Opens the quest, research, achievement and offline reward popups after moving the player's
 * progress to the point to be shown. Progress is changed before OpenUI, so that a popup opens on
 * it. UIQuestGoldReward instead completes the goal and leaves the popup to the game.
 */
#include "data/ManagerData.h"
#include "game/contents/ContentAchievement.h"
#include "game/contents/ContentOfflineReward.h"
#include "game/contents/ContentQuest.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataWallet.h"
#include "playtest/Gallery.h"
#include "shell/screens/ManagerUI.h"
#include "ui/quests/UIAchievement.h"
#include "ui/quests/UIQuest.h"
#include "ui/quests/UIQuestArt.h"
#include "ui/quests/UIResearchList.h"
#include "ui/rewards/UIOfflineReward.h"

namespace {

void OpenArtQuest(QUEST_ART_STATE state)
{
    Game::Progress().SetQuestArtState(state);
    OpenUI<UIQuestArt>();
}

} // namespace

GALLERY_SCENE(UIOfflineReward, .settleSeconds = 2)
{
    // Two hours, in seconds, pass before the check, so that there is an absence to reward.
    driver.MoveDeviceClock(7200);
    Game::Contents().OfflineReward().CheckOfflineReward();
    OpenUI<UIOfflineReward>();
}

GALLERY_SCENE(UIQuest)
{
    Game::Progress().AddQuestValue(QuestType::Purchase_Sheep, 4);
    OpenUI<UIQuest>();
}

GALLERY_SCENE(UIQuest_all_done)
{
    while (Game::Progress().SetNextQuestOrder()) {
    }
    OpenUI<UIQuest>();
}

GALLERY_SCENE(UIQuestGoldReward)
{
    ContentQuest& quest = Game::Contents().Quest();
    // Adding the whole target reaches the goal whatever was already collected.
    quest.AddQuestGold(quest.GetTargetQuestGold());
    quest.OnCompletedQuestGold();
}

GALLERY_SCENE(UIResearchList)
{
    const SlotResearchOrderData first = Game::Tables().ContentsInfo().GetSlotResearchOrderData(-1).at(0);
    // One call raises the research by one level, so a maximum of 5 takes five calls. The point is
    // added afterwards and is left to spend on other research.
    for (int level = 0; level < first.m_max_level; ++level)
        Game::Save().SetResearchUpgrade(first.m_researchType);
    Game::Wallet().AddResearchPoint(1);
    OpenUI<UIResearchList>();
}

GALLERY_SCENE(UIAchievement)
{
    ContentAchievement& achievements = Game::Contents().Achievement();
    achievements.AddAchievement(ACHIEVEMENT_TYPE::UPGRADE_FACTORY, 13);
    achievements.AddAchievement(ACHIEVEMENT_TYPE::PURCHASE_SHEEP, 3);
    constexpr int Events = static_cast<int>(ACHIEVEMENT_TYPE::PROGRESS_EVENT);
    // As many rewards are marked as taken as there are targets, so this achievement has nothing
    // left to give.
    Game::Progress().GetDataSaveAchievement(Events)->rewardCount =
        static_cast<int>(Game::Progress().GetTableAchievementTargets(Events).size());
    OpenUI<UIAchievement>();
}

GALLERY_SCENE(UIAchievement_end)
{
    OpenUI<UIAchievement>();
    // The popup needs time to open before a drag can reach its list.
    driver.Wait(0.5);
    driver.Drag({300, 200}, {300, 1100});
}

GALLERY_SCENE(UIQuestArt, .start = Start::Full)
{
    OpenArtQuest(QUEST_ART_STATE::ENABLE_QUEST);
}

GALLERY_SCENE(UIQuestArt_complete)
{
    OpenArtQuest(QUEST_ART_STATE::COMPLETE_QUEST);
}

GALLERY_SCENE(UIQuestArtReward)
{
    OpenUI<UIQuestArtReward>({.useAnimation = false, .alpha = 0.8f});
}
