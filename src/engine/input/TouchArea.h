#pragma once

#include "engine/input/Input.h"

/// A box that reports raw presses and has no look: on a creature, a chest, the whole screen.
class TouchArea : public Component, public PressHandler {
public:
    Signal<const PointerEvent&> OnDown, OnUp, OnClick;

    void OnPointerDown(const PointerEvent& event) override { OnDown.Send(event); }
    void OnPointerUp(const PointerEvent& event) override { OnUp.Send(event); }
    void OnPointerClick(const PointerEvent& event) override { OnClick.Send(event); }

protected:
    void OnAttach() override;
};
