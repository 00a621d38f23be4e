#pragma once

#include "engine/input/Input.h"

/// Squashes while pressed and reports clicks. One that is not interactable turns grey and still shields what is behind.
class Button : public Component, public PressHandler {
public:
    Signal<> OnClick;

    bool IsInteractable() const { return m_isInteractable; }
    void SetInteractable(bool interactable);

    void Configure(const Attributes& attributes) override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnAttach() override;
    void OnCreate() override;
    void OnDisable() override;

private:
    void ShowInteractable();
    Routine Squash(float scale);
    void SetSquash(float scale);

    float m_pressedScale = 0.93f;
    bool m_isInteractable = true;
    bool m_turnsGrey = true;
    RoutineHandle m_squash;
};
