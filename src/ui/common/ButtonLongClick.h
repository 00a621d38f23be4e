#pragma once

#include "engine/scene/Wired.h"
#include "engine/widgets/Button.h"

/// Makes the button on its node repeat while it is held. The button's own click still follows the release.
class ButtonLongClick : public Component, public PressHandler {
public:
    Signal<> OnLongClick;
    /// A release that was no drag. Tells whether the press repeated.
    Signal<bool> OnClickUp;

    /// Forgets the press.
    void Reset() { m_press = {}; }

    void Configure(const Attributes& attributes) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnUpdate() override;
    void OnDisable() override { Reset(); }

    bool IsInteractable() const;
    bool HasRepeated() const { return m_press.hasRepeated; }

private:
    struct Press {
        bool isDown = false;
        bool hasRepeated = false;
        float heldSeconds = 0;
        float sinceRepeat = 0;
    };

    float m_requireHoldTime = 0.5f;
    float m_intervalTime = 0.15f;
    Press m_press;
};

/// An upgrade button's repeater, which sparkles for a moment after a held press.
class ButtonLongClickForUpgrade : public ButtonLongClick {
public:
    void StartWaitParticle();
    void StopWaitParticle();

    void Configure(const Attributes& attributes) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override { StopWaitParticle(); }
    void OnDisable() override;
    Routine WaitForParticle(float waitTime);

    Wired<Node> m_clickParticle{this, "m_clickParticle", Wiring::Optional};
    bool m_alwaysUseParticle = false;
    RoutineHandle m_routineParticle;
};
