#pragma once

#include "engine/base/DateTime.h"
#include "game/units/wild/UnitWild.h"

enum class EVENT_RESULT : int;

/// The taming game. Each tap adds one to a gauge that starts half full and, from the first tap on, drains. A full gauge
/// tames the visitor; an empty one, or a minute without a tap, makes it leave.
class WildNormal : public UnitWild {
public:
    void Initialize(const Setup& setup) override;
    void Release() override;
    void EventState(EventWildAnimalState state) override;

    /// Where a stroll from world x `from` ends, for a draw between -0.5 and 0.5: a unit to the draw's side and the
    /// draw further, within the glade.
    static float StrollTarget(float from, float draw);

private:
    void OnClickWildAnimal() override;

    Routine Appear();
    Routine Consider();
    Routine Taming();
    Routine Leave();
    void EndTaming();
    void SetTouchCount(float count);
    void Stroll();
    void StandStill();

    void CreateFingerOnFirstVisit();
    void ShowFinger(bool isShown);
    void StampTimeTouch();
    Routine WatchLimit();
    void SetWarning(bool isWarning);
    void Report(EVENT_RESULT result) const;

    Wired<Node> m_limitTimer{this, "m_limitTimer"};
    Wired<Text> m_textLimitTimer{this, "m_textLimitTimer"};
    /// Only the first visitor of each kind has one.
    Ref<Node> m_transformFinger;
    float m_touchCount = 0;
    float m_secondsSinceTouch = 0;
    /// When it leaves, unless it is tapped.
    DateTime m_limitTime;
    RoutineHandle m_routineTimer, m_routineMove, m_routineWarning;
};
