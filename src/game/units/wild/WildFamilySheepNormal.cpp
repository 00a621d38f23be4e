/*
 * Runs the visit of a lost sheep from its first step to its removal. Initialize loads the figure,
 * empties the gauge and enters Appear, whose routine runs out and back and then enters Leave. Taps
 * meanwhile add to a count, and reaching the target enters Taming_Success instead. Either ending
 * is handed to the family-sheep content.
 */
#include "game/units/wild/WildFamilySheepNormal.h"

#include "engine/base/Log.h"
#include "game/contents/ContentWildFamilySheep.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/services/AnalyticsManager.h"

REGISTER_COMPONENT(WildFamilySheepNormal);

namespace {

/// Where it turns, from the wild area.
constexpr float TargetOffset = -3;

} // namespace

void WildFamilySheepNormal::Initialize(const Setup& setup)
{
    m_data = setup.data;
    m_unitType = GameUnitType::Wild_FamilySheep;
    InitializeVisitor(ResourceLoader::LoadGameSheepAnimation(static_cast<SheepType>(m_data.m_unitIndex), m_root));
    Log::Debug("Touch Target Count : {0}", m_data.m_tamingCount);
    SetTamingGauge(0);
    EventState(EventWildFamilySheepState::Appear);
    Game::Notice().NoticeChangeWildFamilySheepState.SendEventNotice(EventWildFamilySheepState::Appear, this);
}

void WildFamilySheepNormal::Release()
{
    // The notice carries this unit, so it goes out before the base release destroys the node.
    Game::Notice().NoticeChangeWildFamilySheepState.SendEventNotice(EventWildFamilySheepState::Leave, this);
    UnitWildFamilySheep::Release();
}

void WildFamilySheepNormal::EventState(EventWildFamilySheepState state)
{
    ContentWildFamilySheep& content = Game::Contents().WildFamilySheep();
    // Taps count only during the run; either ending closes the tap area and hides the gauge.
    SetTaming(state == EventWildFamilySheepState::Appear);
    switch (state) {
    case EventWildFamilySheepState::Appear:
        return SingleStartRoutine(StartRunning());
    case EventWildFamilySheepState::Taming_Success:
        return content.TamingSuccess();
    case EventWildFamilySheepState::Leave:
        content.RegisterTimerWildFamilySheepContent(false);
        AnalyticsManager::Instance()->FamilySheep(m_data.m_unitIndex, EVENT_RESULT::Fail, m_touchCount);
        return content.RemoveWildAnimal();
    }
}

Routine WildFamilySheepNormal::StartRunning()
{
    co_await AnimationMove(ContentWildVisitor::GetWildAnimalEndPosition().x + TargetOffset);
    co_await AnimationMove(ContentWildVisitor::GetWildAnimalStartPosition().x);
    EventState(EventWildFamilySheepState::Leave);
}

void WildFamilySheepNormal::OnClickWildAnimal()
{
    // The tap is counted before the test: with a target of 10, the third tap shows 30.00% and the
    // tenth catches the sheep. The cast keeps the division from rounding down to 0.
    if (++m_touchCount >= m_data.m_tamingCount)
        EventState(EventWildFamilySheepState::Taming_Success);
    else
        SetTamingGauge(static_cast<float>(m_touchCount) / m_data.m_tamingCount);
}
