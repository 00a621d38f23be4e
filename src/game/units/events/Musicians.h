#pragma once

#include "data/tables/TableEnums.h"
#include "game/units/SpeechBubble.h"
#include "game/units/events/UnitEvent.h"
#include "shell/widgets/EventTriggerOnClick.h"

/// One of the band: walks in from the right, waits, dances while the fever lasts, and walks off again.
class UnitMusician : public UnitEvent {
public:
    /// What the game event hands a musician it has had made.
    struct Setup {
        EventMusicianType type{};
        /// Where it plays, local to the stage.
        Vec3 place{0};
    };
    virtual void Initialize(const Setup& setup) = 0;
    void EventState(EventUnitState state, const Args& param = {}) override;

protected:
    /// Loads the figure and sends it to its place, which is local to the parent.
    void TakeStage(EventMusicianType type, Vec3 place);
    virtual void OnEventContents(bool isOn, const Args& param);
    /// After each command has been taken, before its routine starts.
    virtual void OnState(EventUnitState state) = 0;
    virtual Routine Dance() = 0;
    /// Off screen again, and removed.
    virtual void OnGone() {}

private:
    Routine WalkIn();
    Routine WalkOff();
    Routine WatchFever();
    void StartFever();

    Vec3 m_start{0};
    Vec3 m_place{0};
    RoutineHandle m_routineFeverModeTimer;
};

/// The band's leader. A tap on him offers the fever, and he keeps the game's speed while it lasts.
class MusicianNormal : public UnitMusician {
public:
    static constexpr float FeverTimeScale = 1.5f;

    void Initialize(const Setup& setup) override;
    void Release() override;

private:
    void OnEventContents(bool isOn, const Args& param) override;
    void OnState(EventUnitState state) override;
    Routine Dance() override;
    void OnGone() override;
    void OnClickMusician();

    Wired<EventTriggerOnClick> m_buttonMusician{this, "m_buttonMusician"};
    Wired<SpeechBubble> m_bubble{this, "m_bubble"};
    Wired<Node> m_objNotes{this, "m_objNotes"};
    bool m_isNoticeOff = false;
};

/// A singer beside the leader, who leaves by a clock of his own when no fever comes.
class MusicianChorus : public UnitMusician {
public:
    void Initialize(const Setup& setup) override;

private:
    void OnState(EventUnitState state) override;
    Routine Dance() override;
    Routine LeaveWhenIgnored();

    RoutineHandle m_routineEventTimer;
};
