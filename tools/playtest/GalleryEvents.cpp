/*
 * Stages the farm's events in two ways: some scenes start the event itself through StartEvent,
 * others open its popup directly with made-up data. OpenEmergency and OpenChest fill a popup so
 * that their scenes differ by one argument, the page or the reward type. LookAt moves the camera
 * where the subject is a place on the farm and not a popup.
 */
#include "data/tables/DataGroupContents.h"
#include "game/contents/ContentGameEvent.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemRoot.h"
#include "playtest/Events.h"
#include "playtest/Gallery.h"
#include "shell/screens/ManagerUI.h"
#include "ui/events/UIEffectFever.h"
#include "ui/events/UIEventEmergency.h"
#include "ui/events/UIEventMole.h"
#include "ui/events/UIEventMusician.h"
#include "ui/events/UIEventTreasureHunt.h"

namespace {

using Page = UIEventEmergency::EmergencyPopupType;

void OpenEmergency(Page page)
{
    Game::Contents().GameEvent().SetEventEmergencyTarget(1'250'000);
    auto* popup = OpenUI<UIEventEmergency>();
    // The popup passes through the quest page first and only then shows the page asked for; with
    // Page::Quest the same state is set twice.
    popup->SetDisplayState(Page::Quest);
    popup->SetDisplayState(page);
}

void OpenChest(TreasureHuntRewardType type)
{
    // Index 1 and count 3 are the same for each chest, so the pictures differ by reward type
    // alone.
    TableRewardContents reward;
    reward.reward_type = static_cast<int>(type);
    reward.reward_index = 1;
    reward.reward_count = 3;
    OpenUI<UIEventTreasureHunt>()->SetData(reward);
}

void LookAt(const Node* node)
{
    Game::Root().GetMoveCamera()->SetWorldPosition(node->GetPosition());
}

} // namespace

GALLERY_SCENE(UIEventAngelSheep_flying, .settleSeconds = 6)
{
    StartEvent(EventContentType::EventAngelSheep);
}

GALLERY_SCENE(UIEventAngelSheep)
{
    StartEvent(EventContentType::EventAngelSheep);
    Catch(driver, "AngelSheep");
}

GALLERY_SCENE(UIEventMole)
{
    OpenUI<UIEventMole>();
}

GALLERY_SCENE(UIEventMole_burrow)
{
    StartEvent(EventContentType::EventMole);
    // The pen is asked for after the start, because it belongs to the running event.
    LookAt(Game::Contents().GameEvent().GetEventMoleSheepfold());
}

GALLERY_SCENE(UIEventMusician)
{
    OpenUI<UIEventMusician>();
}

GALLERY_SCENE(UIEventMusician_band, .farm = 2, .settleSeconds = 5)
{
    StartEvent(EventContentType::EventMusician);
}

GALLERY_SCENE(UIEffectFever, .settleSeconds = 3)
{
    UIEffectFever::Show();
}

GALLERY_SCENE(UIEventEmergency)
{
    OpenEmergency(Page::Quest);
}

GALLERY_SCENE(UIEventEmergency_accepted)
{
    OpenEmergency(Page::Quest_Accept);
}

GALLERY_SCENE(UIEventEmergency_won)
{
    OpenEmergency(Page::Success);
}

GALLERY_SCENE(UIEventEmergency_lost)
{
    OpenEmergency(Page::Fail);
}

GALLERY_SCENE(UIEventTreasureHunt)
{
    OpenChest(TreasureHuntRewardType::Production_Point);
}

GALLERY_SCENE(UIEventTreasureHunt_ticket)
{
    OpenChest(TreasureHuntRewardType::TimeTicket);
}

GALLERY_SCENE(UIEventTreasureHunt_boost)
{
    OpenChest(TreasureHuntRewardType::Boost);
}

GALLERY_SCENE(UIEventTreasureHunt_gold)
{
    OpenChest(TreasureHuntRewardType::Gold);
}

GALLERY_SCENE(UIEventTreasureHunt_chest, .start = Start::Farm)
{
    StartEvent(EventContentType::EventTreasureHunt);
    // The hunt's info popup would cover the chest, so it is closed and the farm is left in view.
    CloseUI<UIEventTreasureHuntInfo>();
}

GALLERY_SCENE(UIEventTreasureHuntInfo)
{
    OpenUI<UIEventTreasureHuntInfo>();
}

GALLERY_SCENE(WildArea)
{
    LookAt(Game::Root().GetRoot(GameSystemRoot::GameRootType::WildAreaControl));
}

GALLERY_SCENE(ArtistNormal, .start = Start::Full, .settleSeconds = 3)
{
    Game::Progress().SetQuestArtState(QUEST_ART_STATE::ENABLE_QUEST);
    Game::Root().GetMoveCamera()->MoveToBottom();
}
