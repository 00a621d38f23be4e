/*
 * Moves a pen through its states and carries out the commands sent to it. Everything enters
 * through EventState, which either enters a state, with its overlay, or runs a command on the pen
 * as it is. A bought pen goes from Cleaning through Unlock and Appear to Open, and each step
 * starts the next. The save record keeps the place, so OnGameStart can re-enter the saved state.
 */
#include "game/structures/SheepfoldNormal.h"

#include "data/save/DataGroupSave.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "game/Game.h"
#include "game/structures/FieldButtons.h"
#include "game/structures/SheepfoldFieldOpen.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemInGame.h"
#include "game/systems/GameSystemNotice.h"
#include "game/systems/GameSystemRoot.h"
#include "game/units/UnitSheep.h"
#include "game/units/UnitSheepdog.h"
#include "game/units/UnitWorker.h"
#include "shell/screens/Bindings.h"
#include "shell/services/AnalyticsManager.h"

REGISTER_COMPONENT(SheepfoldNormal);

namespace {
constexpr float AppearSeconds = 1;
} // namespace

void SheepfoldNormal::Initialize(const Setup& setup)
{
    StructureSheepfold::Initialize(setup);
    InitializeWoolPile();
    InitializeAnimals();
    ListenWhileActive(Game::Notice().NoticeChangeEquipCollectUnit, this, &SheepfoldNormal::OnChangeEquipCollectUnit);
}

void SheepfoldNormal::OnGameStart()
{
    EventState(GetSheepfoldState());
    m_buttonSheepdog->RefreshArrow();
    // Follows the state change because what is hidden or started off screen depends on the state
    // the pen is in.
    EventScreenState(IsNearScreen());
}

bool SheepfoldNormal::IsNearScreen() const
{
    return Game::Root().CheckOnVisableScreen(GetNode()->GetPosition());
}

// The arguments go by position: wool takes a place and a sheep, an upgrade takes the new level and
// its cost. Senders must keep to that order and those types.
void SheepfoldNormal::EventState(EventSheepfoldState state, const Args& param)
{
    using enum EventSheepfoldState;
    switch (state) {
    case Appear:
    case Close:
    case Lock:
    case Unlock:
    case Cleaning:
    case Open:
        return EnterState(state);
    case Production_Wool:
        // A sheep or worker that is gone by the time its command arrives has nothing left to do here.
        if (UnitSheep* sheep = param.Get<UnitSheep*>(1))
            EventProductionWool(param.Get<Vec3>(0), *sheep);
        return;
    case PickUp_Wool:
        if (UnitWorker* worker = param.Get<UnitWorker*>(0))
            EventPickUpWool(*worker);
        return;
    case Upgrade:
        return EventUpgrade(param.Get<int>(0), param.Get<BigInteger>(1));
    case Sheepdog:
        return EventSheepdog(param.Get<bool>(0), param);
    case Skill:
        return EventSkill(param.Get<SkillState>(0), param.GetOr(1, false));
    case Event:
        return EventContent(param.Get<EventContentType>(0));
    case ScreenState:
        return EventScreenState(param.Get<bool>(0));
    // Nothing to do: the open overlay makes the purchase itself.
    case Buy_Sheep:
        return;
    }
}

void SheepfoldNormal::EnterState(EventSheepfoldState state)
{
    using enum EventSheepfoldState;
    // A new farm's second pen is for sale from the start, and may be sold before the first has finished appearing.
    if (state == Lock && GetSheepfoldState() != Close && GetSheepfoldState() != Lock)
        return;

    // The overlay is loaded before the state's own work, since EventCleaning looks for it at once.
    LoadSheepfoldFieldState(state);
    SetUIState(state);
    if (state == Lock)
        m_data->m_eventState = Lock;
    else if (state == Cleaning)
        SingleStartRoutine(EventCleaning());
    else if (state == Unlock)
        EventUnlock();
    else if (state == Appear)
        SingleStartRoutine(EventAppear());
    else if (state == Open)
        EventOpen();
}

Routine SheepfoldNormal::EventCleaning()
{
    // With some other overlay in place there is nothing to wait for, and the pen goes straight on
    // to Unlock.
    if (auto* overlay = dynamic_cast<SheepfoldFieldCleaning*>(GetOverlay()))
        co_await overlay->EventCleaning();
    EventState(EventSheepfoldState::Unlock);
}

void SheepfoldNormal::EventUnlock()
{
    if (GetSheepfoldState() == EventSheepfoldState::Cleaning)
        m_data->m_dateTime = {};
    // Records Appear rather than Unlock, so a game closed during the appearance resumes there and
    // does not clean again.
    m_data->m_eventState = EventSheepfoldState::Appear;
    EventState(EventSheepfoldState::Appear);
}

Routine SheepfoldNormal::EventAppear()
{
    m_animator->Play("Appear");
    co_await Seconds(AppearSeconds);

    // Runs after the wait, so the pens that come next are created only once this one has had its
    // second to appear.
    Game::InGame().CreateNextSheepfolds(m_index);
    AnalyticsManager::Instance()->OpenSheepfold(m_data->m_mapIndex, Game::Data().GetResetCount(), m_index,
                                                Game::Save().UserData().m_playTime);
    SetUIState(EventSheepfoldState::Open);
    AppearSheepCreate();
    // Loads the overlay directly instead of calling EventState(Open), which would also run
    // EventOpen and send the new sheep off on its random moves.
    LoadSheepfoldFieldState(EventSheepfoldState::Open);
    Game::Notice().NoticeChangeSheepfold.SendEventNotice(m_index, this, EventSheepfoldState::Open);
}

void SheepfoldNormal::EventOpen()
{
    for (UnitSheep* sheep : m_listSheep) {
        sheep->SetActive(true);
        // Drawn for each sheep separately, so the flock does not start in step.
        sheep->EventState(Random::Range(0, 2) == 0 ? EventSheepState::Move_Eat : EventSheepState::Move_Cut);
    }
}

void SheepfoldNormal::EventUpgrade(int level, const BigInteger& cost)
{
    // Gold equal to the cost is enough: 100 against 100 leaves 0. With less, neither level nor
    // gold changes.
    if (Game::Wallet().GetGold() < cost)
        return;
    // The level is the one to reach, not a number to add.
    m_data->m_level = level;
    Game::Wallet().AddGold(-cost);
    RefreshSheepdogButton();
    Game::Notice().NoticeChangeSheepfold.SendEventNotice(m_index, this, EventSheepfoldState::Upgrade);
    Game::Wallet().GetMapProductPerSecond();
}

void SheepfoldNormal::EventScreenState(bool isOnScreen)
{
    if (isOnScreen == IsOnScreen())
        return;
    SetOnScreen(isOnScreen);

    using enum EventSheepfoldState;
    const EventSheepfoldState state = GetSheepfoldState();
    // These states play on off screen with their nodes left active. The cleaning in particular
    // waits for an event from its clip.
    if (state == Appear || state == Unlock || state == Cleaning)
        return;
    if (state == Open) {
        if (isOnScreen) {
            m_routineScreenOffProduction.Stop();
        } else {
            HideWoolEffects();
            // Off screen, one routine takes over the wool production, and it is stopped when the
            // pen comes back into view.
            ReplaceRoutine(m_routineScreenOffProduction, ScreenOffProduction());
        }
        StartRoutine(SendRoutineEventSheepState(EventSheepState::ScreenState, {isOnScreen}));
        if (m_unitSheepdog)
            m_unitSheepdog->EventState(EventSheepdogState::ScreenState, {isOnScreen});
    }
    GetCanvas()->SetActive(isOnScreen);
    m_transformRoot->SetActive(isOnScreen);
    m_transformFittings->SetActive(isOnScreen);
    RefreshSheepdogButton();
}
