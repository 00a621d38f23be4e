/*
 * Shows dialogues, tutorial lessons and story rewards. Tutorial scenes go through StartTutorialAt,
 * which writes the lesson's state into the save and plays from there. Story reward scenes go
 * through ShowRewards, which turns reward indexes into table rows for the given popup. The
 * remaining popups are opened directly. Settle times are long where a dialogue or the pointing
 * hand has to appear first.
 */
#include "data/ManagerData.h"
#include "data/tables/DataGroupContents.h"
#include "game/Game.h"
#include "game/systems/GameSystemDataWallet.h"
#include "playtest/Gallery.h"
#include "shell/screens/ManagerUI.h"
#include "ui/rewards/UITutorialReward.h"
#include "ui/rewards/UIWastelandReward.h"
#include "ui/story/UIDialogue.h"
#include "ui/story/UIStoryEnd.h"
#include "ui/story/UIStoryGetQuest.h"
#include "ui/story/UIStoryReward.h"
#include "ui/story/UIStorySuccess.h"
#include "ui/story/UIStorySuggest.h"

#include <array>
#include <span>

namespace {

// Popup must have a SetData that takes these rows. The span does not own the indexes, but they are
// read in full before the call returns, so a temporary list will do.
template <class Popup>
void ShowRewards(std::span<const int> indexes)
{
    UIStoryReward::Rewards rows;
    for (const int index : indexes)
        rows.push_back(Game::Wallet().GetTableRewardContents(RewardContentsType::STORY, index));
    OpenUI<Popup>()->SetData(rows);
}

/// With an opener, the lesson's button is pressed once the hand points at it, for the popup's lesson.
void StartTutorialAt(Driver& driver, std::string_view state, std::string_view opener = {})
{
    constexpr double UntilTheHandPoints = 8;
    // The state must be in place before PlayTutorial, which starts from it; the gold gives the
    // lesson something to spend.
    driver.Set("user.m_tutorialState", state);
    Game::Wallet().AddGold(300);
    UIDialogue::PlayTutorial();
    // Without an opener the scene's own settle time does the waiting, 8 seconds. With one, 8
    // seconds pass before the tap and the scene's 5 after it.
    if (opener.empty())
        return;
    driver.Wait(UntilTheHandPoints);
    driver.Tap(opener);
}

} // namespace

GALLERY_SCENE(UIDialogue_tutorial, .start = Start::Farm, .settleSeconds = 8)
{
    StartTutorialAt(driver, "Tutorial_2");
}

// The tutorial's other lessons, each as the hand points: at a button of the farm, and at one of the popup that it
// opens.

GALLERY_SCENE(UIDialogue_tutorialPen, .start = Start::Farm, .settleSeconds = 8)
{
    StartTutorialAt(driver, "Tutorial_3");
}

GALLERY_SCENE(UIDialogue_tutorialPenPopup, .start = Start::Farm, .settleSeconds = 5)
{
    // The part before the slash tells the pen's button from the factory's, which is called
    // m_buttonUpgrade too.
    StartTutorialAt(driver, "Tutorial_3", "SheepfoldNormal/m_buttonUpgrade");
}

GALLERY_SCENE(UIDialogue_tutorialFactory, .start = Start::Farm, .settleSeconds = 8)
{
    StartTutorialAt(driver, "Tutorial_4");
}

GALLERY_SCENE(UIDialogue_tutorialFactoryPopup, .start = Start::Farm, .settleSeconds = 5)
{
    StartTutorialAt(driver, "Tutorial_4", "FactoryNormal/m_buttonUpgrade");
}

GALLERY_SCENE(UIDialogue_tutorialBoost, .start = Start::Farm, .settleSeconds = 8)
{
    StartTutorialAt(driver, "Tutorial_5");
}

GALLERY_SCENE(UIDialogue_tutorialBoostPopup, .start = Start::Farm, .settleSeconds = 5)
{
    StartTutorialAt(driver, "Tutorial_5", "TabAdBoost");
}

GALLERY_SCENE(UIDialogue, .settleSeconds = 5)
{
    // The state is written first because it selects the part of the story to play; true goes with
    // the Oldman state, and false in the next scene with the Girl state.
    driver.Set("user.m_currentStoryOldmanState", "OPEN");
    UIDialogue::PlayStory(true);
}

GALLERY_SCENE(UIDialogue_girl, .settleSeconds = 6)
{
    driver.Set("user.m_currentStoryGirlState", "PROGRESS");
    UIDialogue::PlayStory(false);
}

GALLERY_SCENE(UITutorialReward)
{
    OpenUI<UITutorialReward>();
}

GALLERY_SCENE(UIWastelandReward)
{
    OpenUI<UIWastelandReward>()->SetData(2, Game::Tables().ItemInfo().GetRewardWastedlandInfo(2), {});
}

GALLERY_SCENE(UIStorySuggest)
{
    OpenUI<UIStorySuggest>()->SetData(true);
}

GALLERY_SCENE(UIStoryGetQuest)
{
    OpenUI<UIStoryGetQuest>()->SetData(false);
}

GALLERY_SCENE(UIStorySuccess)
{
    OpenUI<UIStorySuccess>()->SetData(false);
}

GALLERY_SCENE(UIStorySuccess_painting)
{
    OpenUI<UIStorySuccess>()->SetData(true);
}

GALLERY_SCENE(UIStoryEnd, .settleSeconds = 18)
{
    OpenUI<UIStoryEnd>({.useAnimation = false});
}

GALLERY_SCENE(UIStoryRewardSkin)
{
    ShowRewards<UIStoryRewardSkin>(Game::Tables().ContentsInfo().GetTableStoryOldman(0)->GetRewards());
}

GALLERY_SCENE(UIStoryRewardBoost)
{
    // As the story shows it: only the first of the chapter's rewards.
    ShowRewards<UIStoryRewardBoost>(std::array{Game::Tables().ContentsInfo().GetTableStoryOldman(4)->reward01});
}

GALLERY_SCENE(UIStoryRewardGirl)
{
    ShowRewards<UIStoryRewardGirl>(Game::Tables().ContentsInfo().GetTableStoryGirl(0)->GetRewards());
}
