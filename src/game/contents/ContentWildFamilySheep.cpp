/*
 * Brings the sheep that the girl's chapter asks for into the wild area and tells her story once it
 * is tamed. A change of the story's state arms a timer, whose callback starts the visit or, while
 * a wild animal is there, arms another wait. A flag in the local data keeps a second timer from
 * being armed beside the first, so it is cleared when the timer fires and when the module is
 * released.
 */
#include "game/contents/ContentWildFamilySheep.h"

#include "data/LocalDataGroup.h"
#include "data/ManagerData.h"
#include "data/tables/DataGroupContents.h"
#include "data/tables/DataGroupSheep.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/contents/ContentStory.h"
#include "game/contents/ContentWildAnimal.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemInGame.h"
#include "game/systems/GameSystemMaker.h"
#include "game/systems/GameSystemNotice.h"
#include "game/systems/GameSystemTimer.h"
#include "game/units/wild/WildFamilySheepNormal.h"
#include "shell/screens/ManagerUI.h"
#include "shell/services/AnalyticsManager.h"
#include "ui/units/UINewSheep.h"

namespace {

/// The wait after finding the area taken.
constexpr int MinRetrySeconds = 300, MaxRetrySeconds = 600;
constexpr float NoScore = -1;

// Goes by the farm alone, whatever the state of the story, and gives null when the farm has no
// chapter.
const TableStoryGirl* ChapterOfThisFarm()
{
    return Game::Tables().ContentsInfo().GetTableStoryGirlByMapIndex(Game::Data().GetMapIndex());
}

} // namespace

void ContentWildFamilySheep::Initialize()
{
    Game::Notice().NoticeChangeStoryGirlState.AddEventListener({this, &ContentWildFamilySheep::OnChangeQuestState});
    // The story may already be in progress, and then no change of state would come to arm the
    // timer.
    OnChangeQuestState();
}

void ContentWildFamilySheep::Release()
{
    // The flag lives outside this module. Left set, it would keep the next Initialize from arming
    // a timer.
    Game::Tables().LocalData().SetRegisterTimerFamilySheepQuestState(false);
    ContentWildVisitor::Release();
}

bool ContentWildFamilySheep::CheckOpenContent() const
{
    const ContentStory& story = Game::Contents().Story();
    const TableStoryGirl* chapter = story.GetCurrntGirlTable();
    // The null check has to come before the chapter's fields are read, as there is no chapter past
    // the last one. The sheepfold is a lower bound: with open_sheepfold_index 5, a farm whose last
    // open sheepfold is 4 still has to wait.
    return story.GetCurrentGirlState() == STORY_STATE::PROGRESS && chapter &&
           chapter->map_index == Game::Data().GetMapIndex() &&
           Game::InGame().GetLastOpenSheepfoldIndex() >= chapter->open_sheepfold_index;
}

void ContentWildFamilySheep::OnChangeQuestState()
{
    if (CheckOpenContent())
        RegisterTimerWildFamilySheepContent(false);
}

void ContentWildFamilySheep::RegisterTimerWildFamilySheepContent(bool isShortTime)
{
    LocalDataGroup& local = Game::Tables().LocalData();
    // Several changes of state during one wait thus leave a single timer.
    if (local.GetRegisterTimerFamilySheepQuest())
        return;
    local.SetRegisterTimerFamilySheepQuestState(true);
    const DateTime end = isShortTime ? DateTime::Now().AddSeconds(Random::Range(MinRetrySeconds, MaxRetrySeconds))
                                     : DrawNextVisit(EventTimeType::EventFamilySheep);
    Game::Timer().CreateTimer(WildAnimalType::Wild_FamilySheep, end, {},
                              {this, &ContentWildFamilySheep::OnTimeWildFamilySheepContent});
    Log::Debug("가족양 퀘스트 타이머 등록함 / Time : {0}", end.ToString());
}

void ContentWildFamilySheep::OnTimeWildFamilySheepContent(int /*contentType*/, TimeSpan /*time*/)
{
    // Cleared first, as RegisterTimerWildFamilySheepContent would otherwise take the timer for
    // armed and return.
    Game::Tables().LocalData().SetRegisterTimerFamilySheepQuestState(false);
    if (Game::Contents().WildAnimal().GetContentActiveState())
        RegisterTimerWildFamilySheepContent(true);
    else
        StartWildFamilySheepContent();
}

void ContentWildFamilySheep::StartWildFamilySheepContent()
{
    const TableStoryGirl* chapter = ChapterOfThisFarm();
    // Asked again here because the story and the area may both have changed during the wait.
    if (IsWildAreaTaken() || !CheckOpenContent() || !chapter)
        return;
    m_wildData = {chapter->sheep_index, chapter->taming_count};
    auto* sheep =
        Game::Maker().CreateWildAnimal<WildFamilySheepNormal>(GetVisitorParent(), GetWildAnimalStartPosition());
    m_wildObject = sheep;
    // Without a sheep on the farm no start is reported.
    if (!sheep)
        return;
    sheep->Initialize({.data = m_wildData});
    AnalyticsManager::Instance()->FamilySheep(m_wildData.m_unitIndex, EVENT_RESULT::Start, NoScore);
}

void ContentWildFamilySheep::TamingSuccess()
{
    // The area is freed before the story hears of the catch. The sheep's index stays in m_wildData
    // for the story, the popup and the report.
    RemoveWildAnimal();
    Game::Contents().Story().CatchSheep(m_wildData.m_unitIndex);
    if (auto* popup = OpenUI<UINewFamilySheep>())
        popup->SetSheepData(m_wildData.m_unitIndex);
    AnalyticsManager::Instance()->FamilySheep(m_wildData.m_unitIndex, EVENT_RESULT::Complete, NoScore);
}

Sprite ContentWildFamilySheep::GetSpriteFamilyIcon()
{
    const TableStoryGirl* chapter = ChapterOfThisFarm();
    const TableSheep* sheep = chapter ? Game::Tables().SheepInfo().GetSheepInfo(chapter->sheep_index) : nullptr;
    return sheep ? ResourceLoader::LoadIconSheep(sheep->image) : Sprite{};
}
