/*
 * Opens game contents as the farm grows. OnCheckOpenContents counts the open pens from the last
 * open sheepfold, unlocks what that number allows, then looks at the stories and visitors, and
 * last sets the lock of the world map tab. What is unlocked is kept in Game::Save(), so the check
 * can run again and again while its one-time effects happen once. FirstOpenEventContent works
 * apart from the pen count and asks Game::Progress() about each event.
 */
#include "game/contents/ContentExpedition.h"
#include "game/contents/ContentGameEvent.h"
#include "game/contents/ContentStory.h"
#include "game/contents/ContentWildAnimal.h"
#include "game/contents/ContentWildFamilySheep.h"
#include "game/structures/StructureSheepfold.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemInGame.h"
#include "game/systems/GameSystemNotice.h"
#include "ui/main/UIGame.h"
#include "ui/settings/UIReview.h"

namespace {

// How many open pens each content waits for.
constexpr int PensForArt = 3;
constexpr int PensForOldmanStory = 3;
constexpr int PensForWorldMap = 4;
constexpr int PensForGirlStory = 4;
constexpr int PensForExpedition = 5;
constexpr int PensForReview = 5;
constexpr int PensForWarehouse = 30;

// Each story belongs to one farm; these are compared with the current map index.
constexpr int OldmanStoryFarm = 0;
constexpr int GirlStoryFarm = 1;

bool IsUnlocked(OpenContentType content)
{
    return Game::Save().GetOpenContentState(content);
}

/// True only the one time that it does unlock the content.
bool Unlock(OpenContentType content, bool isDue)
{
    // The saved state is the guard against repeats, so callers can hang one-time effects on the
    // result.
    if (!isDue || IsUnlocked(content))
        return false;
    Game::Save().SetOpenContentState(content, true);
    return true;
}

void UnlockContents(int pens)
{
    // The checks do not depend on each other. A fresh save that is first checked at 5 pens unlocks
    // the world map, the expedition, the review and the art in a single call.
    Unlock(OpenContentType::WorldMap, pens >= PensForWorldMap);
    if (Unlock(OpenContentType::Expedition, pens >= PensForExpedition))
        Game::Contents().Expedition().OpenExpedition(EXPEDITION_TYPE::EXPEDITION_FREE);
    if (Unlock(OpenContentType::Review, pens >= PensForReview))
        OpenUI<UIReview>();
    if (Unlock(OpenContentType::WAREHOUSE, pens >= PensForWarehouse)) {
        // Sent after Unlock has saved the state, so a listener that asks for it finds the content
        // open.
        Game::Notice().NoticeChangeOpenContents.SendEventNotice(OpenContentType::WAREHOUSE);
        Game::Progress().SetAlertCollectWarehouse(true);
    }
    if (Unlock(OpenContentType::ART, pens >= PensForArt)) {
        Game::Notice().NoticeChangeOpenContents.SendEventNotice(OpenContentType::ART);
        Game::Progress().SetAlertCollectArt(true);
    }
}

void OpenStories(int pens)
{
    ContentStory& story = Game::Contents().Story();
    const int farm = Game::Data().GetMapIndex();
    // A story opens from the CLOSE state only, so one that has moved on is not opened again. With
    // 4 pens, farm 1 opens the girl's story, while farm 0 opens the oldman's, due there since 3.
    if (story.GetCurrentGirlState() == STORY_STATE::CLOSE && pens >= PensForGirlStory && farm == GirlStoryFarm)
        story.OpenGirlStory();
    if (story.GetCurrentOldmanState() == STORY_STATE::CLOSE && pens >= PensForOldmanStory && farm == OldmanStoryFarm)
        story.OpenOIdmanStory();
}

void InviteVisitors()
{
    ContentWildAnimal& wild = Game::Contents().WildAnimal();
    // The timer is registered only while the content is not yet marked open in the save.
    if (!Game::Save().GetOpenContentState(OpenContentType::WildAnimal) && wild.CheckOpenContent())
        wild.RegisterTimerWildAnimalContent();
    Game::Contents().WildFamilySheep().OnChangeQuestState();
}

} // namespace

void UIGame::OnCheckOpenContents()
{
    // Null while no pen is open. Nothing is unlocked then, but the tab below still gets its lock
    // state from the save.
    if (const StructureSheepfold* lastOpen = Game::InGame().GetLastOpenSheepfold()) {
        // Indexes start at 0, so a last open pen with index 3 makes 4 pens, just enough for the
        // world map. This counts on pens being opened in order.
        const int pens = lastOpen->Index() + 1;
        UnlockContents(pens);
        // Read after UnlockContents, so an expedition unlocked in this very call shows its button
        // at once.
        m_panelMiddle->SetExpeditionButtonState(IsUnlocked(OpenContentType::Expedition));
        OpenStories(pens);
        InviteVisitors();
    }
    SetTabActiveState(TabContentType::WorldMap, IsUnlocked(OpenContentType::WorldMap));
}

/// Each kind of event introduces itself as soon as the farm is large enough for it.
void UIGame::FirstOpenEventContent()
{
    using enum EventContentType;
    ContentGameEvent& events = Game::Contents().GameEvent();
    for (const EventContentType kind : {EventMole, EventMusician, EventEmergency, EventTreasureHunt}) {
        // The two enumerations number the events alike.
        if (!Game::Progress().CheckOpenEventContent(kind) || IsUnlocked(static_cast<OpenContentType>(kind)))
            continue;
        // Reached only by an event that the farm is ready for and that is not yet marked open in
        // the save.
        events.StartEventContent(kind, true);
        events.RegisterTimerEventContent();
    }
}
