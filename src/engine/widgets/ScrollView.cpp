#include "engine/widgets/ScrollView.h"

#include "engine/Engine.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/Attributes.h"

#include <cmath>

REGISTER_COMPONENT(ScrollView);

namespace {

constexpr float WheelStep = 90;
/// The share of its speed that a fling has left after a second.
constexpr float Glide = 0.1f;
/// The share of an overshoot that is left after a second.
constexpr float Spring = 1e-6f;
/// The share of the finger's movement that the content follows past its ends.
constexpr float Stretch = 0.3f;
constexpr float RestingSpeed = 5;
/// Views drawn ahead lie this share of the view apart, so that together they cover the whole way.
constexpr float Overlap = 0.8f;

} // namespace

void ScrollView::Configure(const Attributes& attributes)
{
    attributes.ReadChoice<Vec2>("scroll", m_axes, {{"vertical", {0, 1}}, {"horizontal", {1, 0}}, {"both", {1, 1}}});
    attributes.Read("inertia", m_hasInertia);
}

void ScrollView::OnAttach()
{
    GetNode()->MakeRect();
    GetNode()->SetClipping(true);
    GetNode()->SetTouchTarget(true);
}

void ScrollView::OnEnable()
{
    m_isDragged = false;
    StopMovement();
    MoveTo(m_offset);
}

Vec2 ScrollView::MaxOffset() const
{
    const Node* content = GetContent();
    if (!content)
        return {0, 0};
    return glm::max(content->GetSize() * content->GetScale() - GetNode()->GetSize(), Vec2{0}) * m_axes;
}

void ScrollView::SetOffset(Vec2 offset)
{
    GetNode()->RebuildLayout();
    StopMovement();
    MoveTo(Clamped(offset));
}

float ScrollView::GetVerticalNormalizedPosition() const
{
    const float range = MaxOffset().y;
    return range > 0 ? 1 - m_offset.y / range : 1;
}

void ScrollView::SetVerticalNormalizedPosition(float position)
{
    GetNode()->RebuildLayout();
    SetOffset({m_offset.x, (1 - position) * MaxOffset().y});
}

void ScrollView::ScrollTo(const Node& item, float place)
{
    GetNode()->RebuildLayout();
    const Rect view = GetNode()->GetRect();
    const Rect box = (GetNode()->LocalToWorld().Inverse() * item.LocalToWorld()).Bounds(item.GetRect());
    const Vec2 fromStart{box.min.x - view.min.x, view.max.y - box.max.y};
    SetOffset(m_offset + fromStart - (view.Size() - box.Size()) * place);
}

Vec2 ScrollView::ContentPositionAt(Vec2 offset) const
{
    const Node* content = GetContent();
    const Rect view = GetNode()->GetRect();
    const Rect box = content->GetRect();
    const Vec2 topLeft{box.min.x, box.max.y};
    const Vec2 scrolled = Vec2{view.min.x - offset.x, view.max.y + offset.y} - topLeft * content->GetScale();
    const Vec2 now = content->GetLocalPosition();
    return scrolled * m_axes + now * (1.0f - m_axes);
}

void ScrollView::LookAhead(Vec2 offset)
{
    const Node* content = GetContent();
    if (!content)
        return;
    GetNode()->RebuildLayout();
    // Views a little less than the view's size apart cover the whole way, the last at its end.
    const Vec2 to = Clamped(offset);
    const float way = glm::length((to - m_offset) * m_axes);
    const float step = std::max(glm::length(GetNode()->GetSize() * m_axes) * Overlap, 1.0f);
    if (way < 1)
        return;
    std::vector<Vec2> places;
    for (float along = std::min(step, way);; along = std::min(along + step, way)) {
        places.push_back(ContentPositionAt(glm::mix(m_offset, to, along / way)));
        if (along >= way)
            break;
    }
    Engine::Get().GetDisplay().DrawAhead(*content, std::move(places));
}

void ScrollView::LookAround()
{
    const Node* content = GetContent();
    if (!content)
        return;
    // The layout of the last frame: a touch changes nothing but what is drawn ahead.
    const Vec2 step = GetNode()->GetSize() * m_axes * Overlap;
    std::vector<Vec2> places;
    for (const Vec2 offset : {Clamped(m_offset + step), Clamped(m_offset - step)}) {
        if (glm::length(offset - m_offset) >= 1)
            places.push_back(ContentPositionAt(offset));
    }
    if (!places.empty())
        Engine::Get().GetDisplay().DrawAhead(*content, std::move(places));
}

void ScrollView::MoveTo(Vec2 offset)
{
    if (Node* content = GetContent()) {
        const Vec2 now = content->GetLocalPosition();
        if (const Vec2 wanted = ContentPositionAt(offset); wanted != now)
            content->SetLocalPosition(wanted);
    }
    if (std::exchange(m_offset, offset) != offset)
        OnScrolled.Send();
}

void ScrollView::OnBeginDrag(const PointerEvent&)
{
    m_isDragged = true;
    m_draggedOffset = m_lastFrameOffset = m_offset;
    StopMovement();
    // The finger may take the list either way, and a list that it moves draws what comes into view on the spot
    // unless it was drawn ahead: what lies most of a view away on each side is, while it moves.
    LookAround();
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    const Affine toScreen = View::Of(GetNode()->GetLayer()).WorldToScreenMatrix() * GetNode()->LocalToWorld();
    m_draggedOffset += toScreen.Inverse().ApplyToVector(event.delta) * Vec2{-1, 1} * m_axes;
    MoveTo(Lerp(Clamped(m_draggedOffset), m_draggedOffset, Stretch));
}

void ScrollView::OnEndDrag(const PointerEvent&)
{
    m_isDragged = false;
    if (!m_hasInertia)
        StopMovement();
    else if (glm::length(m_velocity) >= RestingSpeed)
        // The speed fades by the same share every second, so the fling comes to rest this far on.
        LookAhead(m_offset + m_velocity / -std::log(Glide));
}

void ScrollView::OnWheel(float notches)
{
    const Vec2 direction = m_axes.y > 0 ? Vec2{0, 1} : Vec2{1, 0};
    SetOffset(m_offset - direction * notches * WheelStep);
}

void ScrollView::OnLateUpdate()
{
    const float seconds = Time::UnscaledDeltaTime();
    if (m_isDragged) {
        const Vec2 moved = m_offset - std::exchange(m_lastFrameOffset, m_offset);
        if (seconds > 0)
            m_velocity = Lerp(m_velocity, moved / seconds, Clamp01(seconds * 15));
        return;
    }

    const bool isCaught = Input::Get().WasPointerPressed();
    m_velocity *= std::pow(m_offset == Clamped(m_offset) ? Glide : Spring * Spring, seconds);
    if (isCaught || glm::length(m_velocity) < RestingSpeed)
        StopMovement();
    const Vec2 offset = m_offset + m_velocity * seconds;
    const Vec2 overshoot = (offset - Clamped(offset)) * std::pow(Spring, seconds);
    MoveTo(Clamped(offset) + (glm::length(overshoot) > 0.1f ? overshoot : Vec2{0}));
}
