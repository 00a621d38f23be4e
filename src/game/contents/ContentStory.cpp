/*
 * Advances two stories, each a saved chapter number and a saved state, through the same steps. A
 * story is opened once, accepted, and then alternates between PROGRESS and SUCCESS, chapter by
 * chapter, until there is no next one and it ends in COMPLETE. The old man's chapters succeed when
 * an art piece is owned, the girl's when a sheep has been caught. Changes of state pass through
 * Step, which ignores a call that comes in the wrong state.
 */
#include "game/contents/ContentStory.h"

#include "data/ManagerData.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/services/AnalyticsManager.h"

#include <algorithm>
#include <span>

namespace {

using enum STORY_STATE;

/// The saved progress of one of the two stories, and the steps that they share.
struct StoryLine {
    bool isOldman;
    // The chapter and the state are references into the save, so a StoryLine made for a single
    // call still changes the lasting progress.
    int& chapter;
    STORY_STATE& state;
    const GameNoticeEvent<>& notice;

    bool WaitsForPlayer() const { return state == OPEN || state == SUCCESS; }

    void Step(STORY_STATE from, STORY_STATE to)
    {
        if (state != from)
            return;
        state = to;
        notice.SendEventNotice();
        // The alert is only raised here, not cleared; Initialize sets it either way.
        if (WaitsForPlayer())
            Game::Progress().SetAlertCollectArt(true);
    }

    void EndChapter(std::span<const int> rewards, bool hasNextChapter)
    {
        // This keeps a repeated call from paying the rewards twice, since the state has left
        // SUCCESS by the end of the first.
        if (state != SUCCESS)
            return;
        for (const int reward : rewards)
            Game::Wallet().ReceiveCommonReward(RewardContentsType::STORY, reward);
        // The number is raised before it is reported, so finishing chapter 0 reports 1. After the
        // last chapter it points past the table, and the lookup of the current chapter then gives
        // null.
        AnalyticsManager::Instance()->StoryProgress(isOldman, ++chapter);
        // The next chapter starts in PROGRESS right away, without being opened and accepted again.
        Step(SUCCESS, hasNextChapter ? PROGRESS : COMPLETE);
    }
};

StoryLine Oldman()
{
    DataSaveUserInfo& user = Game::Save().UserData();
    return {true, user.m_currentStoryOldmanIndex, user.m_currentStoryOldmanState,
            Game::Notice().NoticeChangeStoryOldManState};
}

StoryLine Girl()
{
    DataSaveUserInfo& user = Game::Save().UserData();
    return {false, user.m_currentStoryGirlIndex, user.m_currentStoryGirlState,
            Game::Notice().NoticeChangeStoryGirlState};
}

bool IsCaught(int sheepIndex)
{
    return std::ranges::count(Game::Save().UserData().m_listCatchingStorySheep, sheepIndex) > 0;
}

} // namespace

void ContentStory::Initialize()
{
    Game::Progress().SetAlertCollectArt(Oldman().WaitsForPlayer() || Girl().WaitsForPlayer());
}

// The old man

STORY_STATE ContentStory::GetCurrentOldmanState() const
{
    return Oldman().state;
}

const TableStoryOldman* ContentStory::GetTableStoryOldman(int index) const
{
    return Game::Tables().ContentsInfo().GetTableStoryOldman(index);
}

const std::vector<TableStoryOldman>& ContentStory::GetTableStoryOldmans() const
{
    return Game::Tables().ContentsInfo().GetTable_StoryOldman();
}

const TableStoryOldman* ContentStory::GetCurrentOldmanTable() const
{
    return GetTableStoryOldman(Oldman().chapter);
}

const TableStoryOldman* ContentStory::GetOldmanByArtIndex(int artIndex) const
{
    const auto& chapters = GetTableStoryOldmans();
    const auto chapter = std::ranges::find(chapters, artIndex, &TableStoryOldman::target);
    return chapter == chapters.end() ? nullptr : &*chapter;
}

void ContentStory::OpenOIdmanStory()
{
    Oldman().Step(CLOSE, OPEN);
}

void ContentStory::AcceptOldmanStory()
{
    Oldman().Step(OPEN, PROGRESS);
}

void ContentStory::CheckSuccessOldmanStory()
{
    // An art piece owned before its chapter began counts as well, and in any state but PROGRESS
    // the step does nothing.
    if (const TableStoryOldman* chapter = GetCurrentOldmanTable();
        chapter && Game::Progress().GetSaveArt(chapter->target)->isGet)
        Oldman().Step(PROGRESS, SUCCESS);
}

void ContentStory::ReceiveRewardOldmanStory()
{
    if (const TableStoryOldman* chapter = GetCurrentOldmanTable())
        Oldman().EndChapter(chapter->GetRewards(), GetTableStoryOldman(chapter->index + 1) != nullptr);
}

// The girl

STORY_STATE ContentStory::GetCurrentGirlState() const
{
    return Girl().state;
}

const TableStoryGirl* ContentStory::GetTableStoryGirl(int index) const
{
    return Game::Tables().ContentsInfo().GetTableStoryGirl(index);
}

const std::vector<TableStoryGirl>& ContentStory::GetTableStoryGirls() const
{
    return Game::Tables().ContentsInfo().GetTable_StoryGirl();
}

const TableStoryGirl* ContentStory::GetCurrntGirlTable() const
{
    return GetTableStoryGirl(Girl().chapter);
}

void ContentStory::OpenGirlStory()
{
    Girl().Step(CLOSE, OPEN);
}

void ContentStory::AcceptGirlStory()
{
    Girl().Step(OPEN, PROGRESS);
}

void ContentStory::CatchSheep(int index)
{
    // A sheep is noted once and stays in the list, so one caught ahead of its chapter still counts
    // when that chapter is checked.
    if (!IsCaught(index))
        Game::Save().UserData().m_listCatchingStorySheep.push_back(index);
    CheckSuccessGirlStory();
}

void ContentStory::CheckSuccessGirlStory()
{
    if (const TableStoryGirl* chapter = GetCurrntGirlTable(); chapter && IsCaught(chapter->sheep_index))
        Girl().Step(PROGRESS, SUCCESS);
}

void ContentStory::ReceiveRewardGirlStory()
{
    if (const TableStoryGirl* chapter = GetCurrntGirlTable())
        Girl().EndChapter(chapter->GetRewards(), GetTableStoryGirl(chapter->index + 1) != nullptr);
}
