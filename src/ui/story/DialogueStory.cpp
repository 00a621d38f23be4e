/*
 * Turns a story's saved state into one scene, plays it line by line and then opens the popup that
 * fits the state. The subclasses look up the current chapter and pass it to the shared StartScene;
 * after a success scene, PlayScene calls back into their FinishChapter. There the reward popup
 * gets its rows before the reward is received.
 */
#include "ui/story/DialogueStory.h"

#include "game/Game.h"
#include "game/contents/ContentStory.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemRoot.h"
#include "game/systems/MoveCamera.h"
#include "shell/screens/ManagerUI.h"
#include "ui/collection/UICollectionArt.h"
#include "ui/story/StoryText.h"
#include "ui/story/UIStoryEnd.h"
#include "ui/story/UIStoryGetQuest.h"
#include "ui/story/UIStoryReward.h"
#include "ui/story/UIStorySuggest.h"

#include <span>

namespace {

/// The old man's later chapters pay with items.
constexpr int ChaptersPaidInSkins = 4;

ContentStory& Story()
{
    return Game::Contents().Story();
}

// The offer and the closing need no chapter, so they are settled before the range check that turns
// away -1. A null result makes StartScene close the overlay.
const StoryScene* SceneFor(const StoryText& text, STORY_STATE state, int chapter)
{
    if (state == STORY_STATE::OPEN)
        return &text.offer;
    // The girl's story has no closing lines and gets null here.
    if (state == STORY_STATE::COMPLETE)
        return text.closing.lines.empty() ? nullptr : &text.closing;
    if (state == STORY_STATE::CLOSE || chapter < 0 || chapter >= std::ssize(text.chapters))
        return nullptr;
    return state == STORY_STATE::PROGRESS ? &text.chapters[chapter].quest : &text.chapters[chapter].success;
}

/// Leaves out the indexes that name no row.
UIStoryReward::Rewards RewardRows(std::span<const int> indexes)
{
    UIStoryReward::Rewards rows;
    for (const int index : indexes)
        if (const TableRewardContents* row = Game::Wallet().GetTableRewardContents(RewardContentsType::STORY, index))
            rows.push_back(row);
    return rows;
}

// When OpenUI returns null, the data is dropped and the caller goes on.
template <class Popup, class Data>
void ShowPopup(const Data& data)
{
    if (Popup* popup = OpenUI<Popup>({.layer = DisplayLayerType::Top}))
        popup->SetData(data);
}

} // namespace

void DialogueStory::StartScene(const StoryText& text, STORY_STATE state, int chapter)
{
    if (const StoryScene* scene = SceneFor(text, state, chapter))
        StartRoutine(PlayScene(scene, state));
    else
        Stage().EndDialogue();
}

Routine DialogueStory::PlayScene(const StoryScene* scene, STORY_STATE state)
{
    co_await Dim(UIDialogue::DefaultDimAlpha);
    // The boy stands on the left: startled by an offer, keen in the other scenes.
    co_await BothAppear(state == STORY_STATE::OPEN ? Face::Face3 : Face::Face4, Face::None);
    for (const StoryLine& line : scene->lines)
        co_await CharacterTalk(line.key, line.side, line.face);
    co_await BothHide();
    Stage().EndDialogue();

    // COMPLETE matches none of these, so the closing scene ends without a popup.
    if (state == STORY_STATE::OPEN)
        ShowPopup<UIStorySuggest>(m_isOldman);
    else if (state == STORY_STATE::PROGRESS)
        ShowPopup<UIStoryGetQuest>(m_isOldman);
    else if (state == STORY_STATE::SUCCESS)
        FinishChapter();
}

void DialogueStoryOldman::StartSequence()
{
    const TableStoryOldman* chapter = Story().GetCurrentOldmanTable();
    StartScene(StoryText::Oldman(), Story().GetCurrentOldmanState(), chapter ? chapter->index : -1);
}

void DialogueStoryOldman::FinishChapter()
{
    const TableStoryOldman* chapter = Story().GetCurrentOldmanTable();
    if (!chapter)
        return;
    // Indexes 0 to 3 hand over the rows of GetRewards(). From index 4 on, the popup gets the row
    // of reward01 alone.
    if (chapter->index < ChaptersPaidInSkins)
        ShowPopup<UIStoryRewardSkin>(RewardRows(chapter->GetRewards()));
    else
        ShowPopup<UIStoryRewardBoost>(RewardRows(std::array{chapter->reward01}));
    // Comes last, since it moves the story on from the chapter read above.
    Story().ReceiveRewardOldmanStory();
}

void DialogueStoryGirl::StartSequence()
{
    const TableStoryGirl* chapter = Story().GetCurrntGirlTable();
    StartScene(StoryText::Girl(), Story().GetCurrentGirlState(), chapter ? chapter->index : -1);
}

void DialogueStoryGirl::FinishChapter()
{
    const TableStoryGirl* chapter = Story().GetCurrntGirlTable();
    if (!chapter)
        return;
    // The girl's text has four chapters, so index 3 is the last: 3 + 1 == 4.
    const bool isLast = chapter->index + 1 == std::ssize(StoryText::Girl().chapters);
    // A chapter without a first reward still pays its second, and goes on.
    if (const UIStoryReward::Rewards rows = RewardRows(chapter->GetRewards()); !isLast && !rows.empty())
        ShowPopup<UIStoryRewardGirl>(rows);
    // The last chapter is received here too, although it shows no reward popup.
    Story().ReceiveRewardGirlStory();
    if (!isLast)
        return;

    OpenUI<UIStoryEnd>({.layer = DisplayLayerType::Top, .useAnimation = false});
    CloseUI<UICollectionArt>();
    Game::Root().GetMoveCamera()->MoveToTop();
}
