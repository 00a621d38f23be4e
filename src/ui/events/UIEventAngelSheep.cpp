/*
 * Flies the sheep along a randomised path and, when she is tapped, turns the same screen into a
 * gold popup. OnStart builds the path and starts the tween, whose waypoint callback turns her. A
 * completed flight is reported as a failure and released; a tap stops the flight and fills the
 * panel, after which the base class's choice leads to RewardResult and finally Release.
 */
#include "ui/events/UIEventAngelSheep.h"

#include "engine/base/Random.h"
#include "engine/resources/Templates.h"
#include "game/contents/ContentGameEvent.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataProgress.h"
#include "shell/screens/ManagerUI.h"
#include "shell/services/AnalyticsManager.h"

#include <algorithm>

REGISTER_COMPONENT(UIEventAngelSheep);

namespace {

/// How far each waypoint is moved, in canvas units: to the right and to the left by turns, and up or down.
constexpr float MinSwerve = 50, MaxSwerve = 150, MaxBob = 50;
constexpr int Passes = 2;

} // namespace

void UIEventAngelSheep::OnCreate()
{
    EventGoldPopup::OnCreate();
    // Map indices start at 0 and the template names at 1, so map 0 loads AngelSheep_1.
    const int farmNumber = Game::Data().GetMapIndex() + 1;
    auto* sheep = Templates::Instantiate<Button>(Format("UI/AngelSheep/AngelSheep_{0}", farmNumber), m_objSheep);
    Templates::Instantiate(Format("UI/AngelSheepTitle/AngelSheepTitle_{0}", farmNumber), m_transformTitleSheep);
    if (sheep)
        BindButton(sheep, {this, &UIEventAngelSheep::OnClickAngelSheep});
}

void UIEventAngelSheep::OnStart()
{
    const auto seconds =
        static_cast<float>(ContentGameEvent::GetEventInfo(EventContentType::EventAngelSheep).limit_time);
    m_path = GetAngelSheepPath();
    m_objSheep->SetPosition(m_path.front());
    m_objSheep->SetActive(true);
    // The duration is that of one pass: a limit_time of 20 gives 10 seconds out and 10 back.
    m_flight = Tween::Path(m_objSheep, m_path, seconds / Passes, {this, &UIEventAngelSheep::OnWaypointChange})
                   .SetEase(Ease::Linear)
                   .SetLoops(Passes, LoopType::Yoyo)
                   .OnComplete({this, &UIEventAngelSheep::OnCompletedLoops});
}

std::vector<Vec2> UIEventAngelSheep::GetAngelSheepPath() const
{
    const bool isReverse = Random::Range(0, 2) == 1;
    std::vector<Vec2> path;
    float side = 1;
    for (const Node* waypoint : m_transformAngelSheepPath) {
        const Vec2 shift{side * Random::Range(MinSwerve, MaxSwerve), Random::Range(-MaxBob, MaxBob)};
        path.push_back(waypoint->LocalToWorld().Apply(shift));
        side = -side;
    }
    if (isReverse)
        std::ranges::reverse(path);
    return path;
}

/// Turns her toward the next point.
void UIEventAngelSheep::OnWaypointChange(int index)
{
    // The flag stays set once the last waypoint is reached. With four points, index 1 looks to 2
    // on the way out and to 0 on the way back. At index 0 on the return, max keeps next from
    // becoming -1, which at() would reject.
    m_isReturning = m_isReturning || index + 1 == std::ssize(m_path);
    const int next = std::max(0, m_isReturning ? index - 1 : index + 1);
    const bool isLeft = m_path.at(next).x < m_path.at(index).x;
    m_objSheep->SetScale(Vec2{isLeft ? 1 : -1, 1});
}

void UIEventAngelSheep::OnCompletedLoops()
{
    AnalyticsManager::Instance()->EventState(EVENT_CATEGORY::AngelSheep, EVENT_RESULT::Fail);
    Release();
}

void UIEventAngelSheep::OnClickAngelSheep()
{
    // The flight is stopped first, or it could run on to OnCompletedLoops and release the screen
    // while the reward is showing.
    m_flight.Kill();
    m_objSheep->SetActive(false);
    m_objPanel->SetActive(true);
    SetData(EventContentType::EventAngelSheep);
    // Opening it again moves this very screen to the front, as a popup.
    OpenUI<UIEventAngelSheep>();
    Game::Progress().AddQuestValue(QuestType::Play_EventAngelSheep, 1);
    AnalyticsManager::Instance()->EventState(EVENT_CATEGORY::AngelSheep, EVENT_RESULT::Complete);
}

void UIEventAngelSheep::RewardResult(bool isMultiple)
{
    // The tap has already counted once for the quest, so taking the ad brings it to two.
    if (isMultiple)
        Game::Progress().AddQuestValue(QuestType::Play_EventAngelSheep, 1);
    EventGoldPopup::RewardResult(isMultiple);
}

void UIEventAngelSheep::Release()
{
    // A missed flight and a finished gold effect both come through here, so this is where the
    // event's end is sent.
    ContentGameEvent::SendEventEnd(EventContentType::EventAngelSheep);
    CloseSelf();
}
