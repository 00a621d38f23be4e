/*
 * Moves a wasteland through its states: closed, for sale, under construction, ready to open, and
 * opened. EventState is the entry both for the saved state at the start of the game and for later
 * changes, so its handlers must bear being run on a state that is already set. Each handler writes
 * the state to the record and then switches the visible groups, and the wolf and the building site
 * start working when their group appears. Opening releases this wasteland and asks for the next
 * one.
 */
#include "game/structures/WastelandNormal.h"

#include "data/ManagerData.h"
#include "data/tables/DataGroupSheep.h"
#include "engine/base/Format.h"
#include "engine/render/Image.h"
#include "engine/widgets/Button.h"
#include "game/Game.h"
#include "game/contents/ContentWildAnimal.h"
#include "game/structures/FieldButtons.h"
#include "game/structures/StructureSheepfold.h"
#include "game/structures/WastelandConstruction.h"
#include "game/structures/WastelandWolf.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemInGame.h"
#include "game/systems/GameSystemMaker.h"
#include "game/units/UnitSheep.h"
#include "shell/screens/Bindings.h"

REGISTER_COMPONENT(WastelandNormal);

void WastelandNormal::Initialize(const Setup& setup)
{
    StructureWasteland::Initialize(setup);
    ShowThemedImages();
    // Must come before the building site is first shown, since enabling it reads the wasteland's
    // record.
    m_construction->Initialize(*this);
    // Passes the wolf's side on to the sheep as the argument of their Event command.
    m_wolf->OnProwl = {this, [this](bool isLeft) { SendEventSheepState(EventSheepState::Event, {isLeft}); }};
    BindButton(m_buttonOpen, {this, &WastelandNormal::EventOpen});
}

void WastelandNormal::ShowThemedImages()
{
    // The node's name doubles as the file name, so renaming a node changes the picture it loads.
    // Map index 0 looks in Farm/Theme_01.
    for (Image* image : m_themedImages)
        image->SetSprite(
            Sprite::Load(Format("Farm/Theme_{0:00}/{1}", m_data->m_mapIndex + 1, image->GetNode()->GetName())));
}

void WastelandNormal::OnGameStart()
{
    // Replays the saved state. A construction goes on from its stamped end time.
    EventState(GetWastelandState());
}

void WastelandNormal::EventState(EventWastelandState state, const Args&)
{
    switch (state) {
    case EventWastelandState::Lock:
        return EventLock();
    case EventWastelandState::Unlock:
        return EventUnlock();
    case EventWastelandState::Open:
        return EventOpen();
    case EventWastelandState::Close:
    // These two only change what is shown. The record's state is left alone here;
    // StartConstruction writes it before it sends Construction.
    case EventWastelandState::Construction:
        return SetUIState(state);
    }
}

/// The wolf and the construction run for as long as they are shown.
void WastelandNormal::SetUIState(EventWastelandState state)
{
    using enum EventWastelandState;
    m_thicket->SetActive(state == Close || state == Lock);
    m_groupClose->SetActive(state == Close);
    m_purchasePanel->SetActive(state == Lock);
    m_wolf->SetActive(state == Lock);
    m_construction->SetActive(state == Construction);
    m_groupUnlock->SetActive(state == Unlock);
}

void WastelandNormal::EventLock()
{
    m_data->m_eventState = EventWastelandState::Lock;
    m_purchasePanel->Show({.gold = GetCostBuyForGold(),
                           .gems = GetCostBuyForGem(),
                           .purpose = ITEM_ID::WastelandOpen,
                           .onPurchased = {this, &WastelandNormal::StartConstruction}});
    SetUIState(EventWastelandState::Lock);
    // One sheep is enough to bait the wolf's scene, and the test keeps a repeated Lock from adding
    // another.
    if (m_listSheep.empty())
        CreateSheep(Vec3{0})->EventState(EventSheepState::Appear);
}

void WastelandNormal::StartConstruction()
{
    RemoveAllSheep();
    // The end time has to be in the record before the state is shown, because the building site
    // begins counting as soon as it is active.
    m_data->SetConstructionTimeStamp(GetConstructionTime().TotalMinutes());
    m_data->m_eventState = EventWastelandState::Construction;
    EventState(EventWastelandState::Construction);
}

void WastelandNormal::EventUnlock()
{
    // Looks at the old state before it is overwritten. A finish paid for with 20 minutes left
    // would otherwise leave an end time in the future; cleared, GetConstructionTimeLeft gives
    // zero. Replaying a saved Unlock skips this.
    if (GetWastelandState() == EventWastelandState::Construction)
        m_data->m_dateTime = {};
    m_data->m_eventState = EventWastelandState::Unlock;
    SetUIState(EventWastelandState::Unlock);
}

void WastelandNormal::EventOpen()
{
    m_data->m_eventState = EventWastelandState::Open;
    // Release takes this wasteland off the maker's hands before the next one is created from its
    // index.
    Release();
    Game::InGame().CreateNextWasteland(m_index);
    // The wild area has just moved on.
    Game::Contents().WildAnimal().RemoveWildAnimal();
}

UnitSheep* WastelandNormal::CreateSheep(Vec3 localPosition)
{
    UnitSheep* sheep = Game::Maker().CreateSheepWasteland(m_transformField);
    sheep->GetNode()->SetLocalPosition(localPosition);
    // The index is the list's size before the sheep is added, so the first gets 0.
    sheep->Initialize({.row = Game::Tables().SheepInfo().GetSheepInfo(m_data->m_sheepType),
                       .index = static_cast<int>(m_listSheep.size()),
                       .points = {m_transformPoints.begin(), m_transformPoints.end()}});
    return m_listSheep.emplace_back(sheep);
}

void WastelandNormal::RemoveAllSheep()
{
    // The list is swapped for an empty one first, so nothing reaches a sheep through it during the
    // removal, and a later Lock finds it empty and makes a new one.
    for (UnitSheep* sheep : std::exchange(m_listSheep, {}))
        Game::Maker().RemoveSheep(sheep);
}
