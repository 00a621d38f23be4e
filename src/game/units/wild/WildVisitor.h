#pragma once

#include "engine/animation/Animator.h"
#include "game/units/ObjectUnit.h"
#include "shell/widgets/EventTriggerOnClick.h"
#include "ui/common/Gauge.h"

#include <string_view>

/// A creature that walks into the wild area from the right, and whose gauge the player fills by tapping it.
class WildVisitor : public ObjectUnit {
public:
    void Release() override;

protected:
    /// Takes the figure that was loaded under `m_root`, with the taming off.
    void InitializeVisitor(Animator* figure);
    virtual void OnClickWildAnimal() = 0;

    /// Shows the gauge and takes taps, or does neither.
    void SetTaming(bool isTaming);
    void SetTamingGauge(float share);
    bool HasBeenTouched() const { return m_firstTouch; }
    void SetAnimationState(std::string_view animation);
    /// To a world x, at the pace that brings it from the screen's edge to the area in three seconds.
    Routine AnimationMove(float targetX);

    Wired<Node> m_root{this, "m_root"};
    Wired<Node> m_transformEffect{this, "m_transformEffect"};

private:
    /// While it is being tamed it takes taps, and shows its gauge and title, only where no button of the main screen
    /// lies on its tap area, as when it runs in from the right edge under the side buttons: the button would take the
    /// tap and hide the words. The title hides, too, while a button lies on the title itself. After the frame's moves,
    /// as the next touch finds them.
    void OnLateUpdate() override;
    void ShowReach(bool isInReach);
    void OnClick();

    Wired<EventTriggerOnClick> m_eventTrigger{this, "m_eventTrigger"};
    Wired<Gauge> m_gauge{this, "m_transformTamingInfo"};
    Wired<Node> m_title{this, "m_title", Wiring::Optional};
    Ref<Animator> m_animator;
    float m_approachDistance = 0;
    bool m_firstTouch = false;
    bool m_isTaming = false;
    bool m_isInReach = true;
};
