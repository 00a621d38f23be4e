#include "game/units/events/TreasureHuntNormal.h"

#include "data/save/DataGroupSave.h"
#include "engine/base/Random.h"
#include "game/contents/ContentGameEvent.h"
#include "game/systems/GameSystemContents.h"
#include "shell/screens/ManagerUI.h"
#include "shell/services/AnalyticsManager.h"
#include "ui/events/UIEventTreasureHunt.h"

REGISTER_COMPONENT(TreasureHuntNormal);

namespace {

constexpr float Left = -1, Right = 4.2f, Bottom = -1.8f, Top = 1.4f;
/// The band of the pen's sign, wool label and dog.
constexpr float KeepOutBottom = 0.4f, KeepOutTop = 1.15f;
/// Where the chest would lie on the pen's buttons; right of the last, under the main screen's side columns or, lower
/// down, on the next pen's level button, grown as on a wide canvas.
constexpr float ButtonsLeft = 0.75f, ButtonsBottom = -0.95f, ClearOfColumns = 1.45f;
/// Left of this the chest reaches over the column of the pens' signs and wool labels, grown as on a wide canvas. There
/// it keeps to the band between the pen's wool label above and the next pen's sign below, which its height fits.
constexpr float LabelsRight = 0.65f, UnderWoolLabel = -0.26f, OverNextSign = -0.86f;
constexpr OpenContentType EverFound = OpenContentType::EventTreasureHunt_First_Complete;

} // namespace

Vec2 TreasureHuntNormal::RandomSpot()
{
    while (true) {
        const Vec2 spot{Random::Range(Left, Right), Random::Range(Bottom, Top)};
        const bool isOnDog = spot.y >= KeepOutBottom && spot.y <= KeepOutTop;
        const bool isOnSign = spot.x < 0 && spot.y > KeepOutTop;
        const bool isOnButtons = spot.x > ButtonsLeft && spot.y > ButtonsBottom;
        const bool isOnLabels =
            spot.x < LabelsRight && spot.y < KeepOutBottom && (spot.y > UnderWoolLabel || spot.y < OverNextSign);
        if (!isOnDog && !isOnSign && !isOnButtons && !isOnLabels && spot.x <= ClearOfColumns)
            return spot;
    }
}

void TreasureHuntNormal::Initialize()
{
    m_unitType = GameUnitType::Event_TreasureHunt;
    m_eventTrigger->AddListener({this, &TreasureHuntNormal::OnClickCollider});
    GetNode()->SetLocalPosition(RandomSpot());
    m_objArrow->SetActive(!Game::Save().GetOpenContentState(EverFound));
    StartRoutine(VanishAtDeadline());
    EventState(EventUnitState::Appear);
}

void TreasureHuntNormal::EventState(EventUnitState state, const Args&)
{
    if (state == EventUnitState::Appear) {
        m_eventTrigger->SetActive(true);
    } else if (state == EventUnitState::End) {
        Game::Contents().GameEvent().ResetEventTreasureHuntIndex();
        Remove();
    }
}

Routine TreasureHuntNormal::VanishAtDeadline()
{
    const TimeSpan left = Game::Contents().GameEvent().GetEventTreasureHuntTime() - DateTime::Now();
    co_await RealSeconds(left.WholeSeconds());
    ContentGameEvent::SendEventEnd(EventContentType::EventTreasureHunt, {false});
    EventState(EventUnitState::End);
    AnalyticsManager::Instance()->EventState(EVENT_CATEGORY::TreasureHunt, EVENT_RESULT::Fail);
}

void TreasureHuntNormal::OnClickCollider()
{
    PlayButtonSound();
    Game::Save().SetOpenContentState(EverFound, true);
    EventState(EventUnitState::End);
    OpenUI<UIEventTreasureHunt>();
    AnalyticsManager::Instance()->EventState(EVENT_CATEGORY::TreasureHunt, EVENT_RESULT::Complete);
}
