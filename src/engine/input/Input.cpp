/*
 * Turns queued display events into calls on the handlers of scene nodes and into state that can be
 * polled. Dispatch takes events in order, and a press searches the tree for the frontmost target,
 * then remembers one receiver for presses and one for drags. Later moves and the release go to
 * those two, wherever the pointer has gone. Every held press ends through CancelPress, which sends
 * the up and the end of a drag before Release sends a click.
 */
#include "engine/input/Input.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"

#include <tuple>

namespace {

/// Walks the tree for the frontmost touch target under a point.
class TargetSearch {
public:
    explicit TargetSearch(Vec2 screen)
        : m_onFarm(View::Of(Layer::Farm).ScreenToWorld(screen)),
          m_onInterface(View::Of(Layer::Interface).ScreenToWorld(screen))
    {
        Visit(Engine::Get().Root(), Layer::Farm, 0);
    }
    Node* Result() const { return m_best; }

private:
    using Depth = std::tuple<Layer, int, float>;

    void Visit(Node& node, Layer layer, int order)
    {
        // Returning here leaves out the whole subtree, not just this node.
        if (!node.IsActiveSelf() || node.IgnoresTouches())
            return;
        // A node without a layer or order of its own takes its parent's.
        layer = node.GetOwnLayer().value_or(layer);
        order = node.GetOwnOrder().value_or(order);
        // A point outside a clipping node cannot reach its children either.
        if (node.IsClipping() && !Covers(node, layer))
            return;
        if (node.IsTouchTarget() && Covers(node, layer) && !node.IsDoomed()) {
            // Layer counts first, then order, then on the farm the lower z: z 2 gives -2, which
            // beats the -5 of z 5.
            const Depth depth{layer, order, layer == Layer::Farm ? -node.GetPosition().z : 0};
            // A tie goes to the node visited later, so a child wins over its parent and a later
            // sibling over an earlier one.
            if (!m_best || depth >= m_bestDepth) {
                m_best = &node;
                m_bestDepth = depth;
            }
        }
        for (const auto& child : node.Children())
            Visit(*child, layer, order);
    }

    bool Covers(const Node& node, Layer layer) const
    {
        // A button keeps its whole area while it is squashed, or a press at its edge would never become a click.
        const Vec2 squash = node.IsTouchTarget() ? glm::clamp(node.GetPose().scale, Vec2{0.8f}, Vec2{1}) : Vec2{1};
        const Affine& toWorld = node.LocalToWorld();
        // At scale 0.8 an edge at 50 shows at 40. A touch at 50 maps to 62.5 in the node, and
        // times 0.8 that is 50 again, still on the edge.
        const Vec2 point = toWorld.Inverse().Apply(layer == Layer::Farm ? m_onFarm : m_onInterface);
        return toWorld.Determinant() != 0 && node.GetRect().Contains(point * squash);
    }

    Vec2 m_onFarm, m_onInterface;
    Node* m_best = nullptr;
    Depth m_bestDepth;
};

template <class Handler>
std::vector<Handler*> HandlersOn(Node* node)
{
    std::vector<Handler*> handlers;
    if (node)
        for (const auto& component : node->Components())
            if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->IsActiveAndEnabled())
                handlers.push_back(handler);
    return handlers;
}

/// The node itself or its nearest ancestor that has such a handler.
template <class Handler>
Node* ReceiverFor(Node* node)
{
    while (node && HandlersOn<Handler>(node).empty())
        node = node->GetParent();
    return node;
}

template <class Handler, class Parameter, class Value>
void Send(Node* node, void (Handler::*hook)(Parameter), const Value& value)
{
    // The handlers are gathered before the first is called, so a hook may change the node's
    // component list without upsetting this loop. A null node has none.
    for (Handler* handler : HandlersOn<Handler>(node))
        (handler->*hook)(value);
}

} // namespace

Input& Input::Get()
{
    return Engine::Service<Input>();
}

Input::Input() = default;
Input::~Input() = default;

void Input::Post(const DisplayEvent& event)
{
    m_queue.push_back(event);
}

Node* Input::TargetAt(Vec2 screen)
{
    return TargetSearch(screen).Result();
}

Node* Input::PressReceiverAt(Vec2 screen)
{
    return ReceiverFor<PressHandler>(TargetAt(screen));
}

bool Input::IsPointerOverInterface() const
{
    const Node* target = TargetAt(m_position);
    return target && target->GetLayer() == Layer::Interface;
}

void Input::Dispatch()
{
    using Kind = DisplayEvent::Kind;
    m_frame = {};
    // A press, a release or the back key ends the frame's input, so that polling sees each, in its own place.
    while (!m_queue.empty() && !m_frame.wasPressed && !m_frame.wasReleased && !m_frame.wasBackPressed) {
        const DisplayEvent event = std::move(m_queue.front());
        m_queue.erase(m_queue.begin());
        switch (event.kind) {
        case Kind::PointerDown:
            // A second down without an up ends the earlier press first, while the position is
            // still the old one, and sends no click.
            CancelPress();
            m_position = event.position;
            Press();
            break;
        case Kind::PointerMove:
            Move(event.position);
            break;
        case Kind::PointerUp:
            Move(event.position);
            Release();
            break;
        case Kind::Wheel:
            m_frame.wheel += event.wheel;
            // The wheel goes to what is under the pointer now, not to the node being dragged.
            Send(ReceiverFor<DragHandler>(TargetAt(m_position)), &DragHandler::OnWheel, event.wheel);
            break;
        case Kind::Touches:
            m_touches = event.touches;
            break;
        case Kind::Back:
            PressBack();
            break;
        case Kind::Text:
            m_frame.typed += event.text;
            break;
        case Kind::Backspace:
            m_frame.typed += '\b';
            break;
        default:
            break;
        }
    }
}

void Input::PressBack()
{
    // Handlers whose receiver is gone are dropped first, so the back key falls to the next newest,
    // or to polling when none is left.
    std::erase_if(m_backHandlers, [](const Callback<>& handler) { return !handler; });
    if (m_backHandlers.empty()) {
        m_frame.wasBackPressed = true;
        return;
    }
    // Called through a copy, since the handler may capture the back key itself and make the list
    // move its elements.
    const Callback<> handler = m_backHandlers.back();
    handler();
}

void Input::Press()
{
    m_isHeld = m_frame.wasPressed = true;
    m_pressPosition = m_position;
    Node* target = TargetAt(m_position);
    m_pressed = ReceiverFor<PressHandler>(target);
    m_dragged = ReceiverFor<DragHandler>(target);
    Send(m_pressed, &PressHandler::OnPointerDown, Event());
}

void Input::Move(Vec2 position)
{
    // The position is kept up to date even when nothing is held, for polling and for the wheel.
    const Vec2 delta = position - std::exchange(m_position, position);
    if (!m_isHeld || delta == Vec2{0})
        return;
    // The distance is measured straight from the press. With a threshold of 14, moves to 10 and
    // then 15 start the drag at the second, with a delta of 5. Once begun, it lasts even if the
    // finger comes back.
    if (!m_isDragging && glm::distance(m_position, m_pressPosition) > m_dragThreshold) {
        m_isDragging = true;
        // On the farm a drag moves the camera, so it must not also buy what lay under the finger.
        if (m_pressed && (m_dragged || m_pressed->GetLayer() == Layer::Farm))
            EndPress();
        Send(m_dragged, &DragHandler::OnBeginDrag, Event(delta));
    }
    // The move that begins a drag is also sent as its first step.
    if (m_isDragging)
        Send(m_dragged, &DragHandler::OnDrag, Event(delta));
}

void Input::Release()
{
    if (!m_isHeld)
        return;
    // Decided before CancelPress clears the pressed node. A press that a drag has ended is already
    // null here and gives no click.
    Node* clicked = m_pressed && PressReceiverAt(m_position) == m_pressed ? m_pressed.Get() : nullptr;
    CancelPress();
    Send(clicked, &PressHandler::OnPointerClick, Event());
}

void Input::EndPress()
{
    Send(std::exchange(m_pressed, nullptr), &PressHandler::OnPointerUp, Event());
}

void Input::CancelPress()
{
    // The flag is cleared before any handler runs, so a handler that cancels again does nothing.
    if (!std::exchange(m_isHeld, false))
        return;
    m_frame.wasReleased = true;
    EndPress();
    Node* dragged = std::exchange(m_dragged, nullptr);
    if (std::exchange(m_isDragging, false))
        Send(dragged, &DragHandler::OnEndDrag, Event());
}
