#pragma once

#include "engine/input/Input.h"

/// Makes its node's rectangle, which needs no look, take clicks: on a creature, a chest, a signpost.
class EventTriggerOnClick : public Component, public PressHandler {
public:
    void AddListener(Callback<> listener) { m_callback.Add(std::move(listener)); }
    void RemoveListener(const Callback<>& listener) { m_callback.Remove(listener); }
    void RemoveAllListeners() { m_callback.RemoveAll(); }
    /// While it is off, touches go to whatever is behind.
    void SetCollider(bool isActive) { GetNode()->SetTouchTarget(isActive); }

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnAttach() override;

    Signal<> m_callback;
};
