#pragma once

#include "engine/base/Args.h"
#include "engine/scene/Component.h"

/// What structures and units share: they are released by the maker, and one main routine runs their state.
/// Each family takes a `Setup` of its own once, after the object has been created and placed: the maker hands a
/// structure its set-up, and whoever asked the maker for a unit hands the unit its set-up. Everything else reaches them
/// as a command, through their family's `EventState`.
class BaseObject : public Component {
public:
    /// Ends the object's routines and destroys its node.
    virtual void Release() = 0;

    /// The object's position among those of its kind.
    int Index() const { return m_index; }
    /// True until a screen-state command says otherwise.
    bool IsOnScreen() const { return m_isOnScreen; }
    void SetOnScreen(bool isOnScreen) { m_isOnScreen = isOnScreen; }

protected:
    /// Ends the previous state's routine and starts this one.
    void SingleStartRoutine(Routine routine) { ReplaceRoutine(m_routine, std::move(routine)); }

    int m_index = 0;
    RoutineHandle m_routine;

private:
    bool m_isOnScreen = true;
};
