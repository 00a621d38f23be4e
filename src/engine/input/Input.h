#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <vector>

struct DisplayEvent;

/// Positions are in screen space.
struct PointerEvent {
    Vec2 position{0};
    /// Since the last event.
    Vec2 delta{0};
    Vec2 pressPosition{0};
};

/// For components that take presses on their node or on a touch target below it.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every down: when the finger lifts, wherever that is, or when the press turns into a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the up, when the finger lifts on the same target, however long it was held.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

/// For components that take drags and the wheel on their node or on a touch target below it.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~DragHandler() = default;
};

/// The one finger, the back key and typed text. It hands touches to the frontmost target, and can be polled.
class Input {
public:
    static Input& Get();

    Input();
    ~Input();

    /// How far a finger moves, in canvas units, before its press is a drag.
    void SetDragThreshold(float distance) { m_dragThreshold = distance; }

    /// Queues an event for the next frame.
    void Post(const DisplayEvent& event);

    Vec2 PointerPosition() const { return m_position; }
    bool IsPointerHeld() const { return m_isHeld; }
    bool IsDragging() const { return m_isDragging; }
    /// Every finger on a touch screen, for pinching. Only the first presses and drags.
    const std::vector<Vec2>& Touches() const { return m_touches; }
    /// These hold for one frame.
    bool WasPointerPressed() const { return m_frame.wasPressed; }
    bool WasPointerReleased() const { return m_frame.wasReleased; }
    bool WasBackPressed() const { return m_frame.wasBackPressed; }
    float Wheel() const { return m_frame.wheel; }
    /// With '\b' for each backspace.
    const std::string& TypedText() const { return m_frame.typed; }

    /// The frontmost touch target at a point of the screen; null when there is none.
    static Node* TargetAt(Vec2 screen);
    /// The node whose press handlers a touch there would reach.
    static Node* PressReceiverAt(Vec2 screen);
    bool IsPointerOverInterface() const;

    /// Until its receiver is gone, the handler alone gets the back key. The newest of several wins.
    void CaptureBack(Callback<> handler) { m_backHandlers.push_back(std::move(handler)); }

    /// Ends the press or drag without a click.
    void CancelPress();

private:
    friend class Engine;
    void Dispatch();
    void PressBack();
    void Press();
    void Move(Vec2 position);
    void Release();
    void EndPress();
    PointerEvent Event(Vec2 delta = {}) const { return {m_position, delta, m_pressPosition}; }

    struct Frame {
        bool wasPressed = false, wasReleased = false, wasBackPressed = false;
        float wheel = 0;
        std::string typed;
    };

    std::vector<DisplayEvent> m_queue;
    std::vector<Callback<>> m_backHandlers;
    Frame m_frame;
    std::vector<Vec2> m_touches;
    Vec2 m_position{0}, m_pressPosition{0};
    Ref<Node> m_pressed, m_dragged;
    float m_dragThreshold = 14;
    bool m_isHeld = false;
    bool m_isDragging = false;
};
