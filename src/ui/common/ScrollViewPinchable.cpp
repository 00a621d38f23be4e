/*
 * Zooms the scrolled content smoothly towards a target. Pinches and wheel notches only set
 * m_currentZoom and the focus point; each update then moves the content's real scale closer and
 * corrects the scroll offset so that the focus stays still.
 */
#include "ui/common/ScrollViewPinchable.h"

#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Attributes.h"

REGISTER_COMPONENT(ScrollViewPinchable);

namespace {
constexpr float ZoomPerNotch = 0.1f;
constexpr float ZoomLerpSpeed = 10;
constexpr float CloseEnough = 0.001f;
} // namespace

void ScrollViewPinchable::Configure(const Attributes& attributes)
{
    ScrollView::Configure(attributes);
    attributes.Read("minZoom", m_minZoom);
    attributes.Read("maxZoom", m_maxZoom);
}

void ScrollViewPinchable::OnDrag(const PointerEvent& event)
{
    if (!m_blockPan)
        ScrollView::OnDrag(event);
}

void ScrollViewPinchable::OnWheel(float notches)
{
    FocusOn(Input::Get().PointerPosition());
    // Builds on the target, not the scale on show, so quick notches add up: from 1, two notches
    // head for 1.1 and then 1.21.
    SetZoom(m_currentZoom * (1 + notches * ZoomPerNotch));
}

void ScrollViewPinchable::OnUpdate()
{
    FollowFingers();
    FollowZoom();
}

void ScrollViewPinchable::FollowFingers()
{
    const std::vector<Vec2>& touches = Input::Get().Touches();
    if (touches.size() != 2) {
        m_pinch.reset();
        // After a pinch, panning stays blocked until the last finger lifts, so the finger left
        // behind doesn't drag the content.
        m_blockPan = m_blockPan && !touches.empty();
        return;
    }
    // The floor of 1 keeps the division by startDistance below from ever being by zero.
    const float distance = std::max(glm::distance(touches[0], touches[1]), 1.0f);
    if (!m_pinch) {
        m_pinch = Pinch{distance, m_currentZoom};
        m_blockPan = true;
        FocusOn(Lerp(touches[0], touches[1], 0.5f));
    }
    SetZoom(m_pinch->startZoom * distance / m_pinch->startDistance);
}

void ScrollViewPinchable::FocusOn(Vec2 screen)
{
    const Vec2 world = View::Of(GetNode()->GetLayer()).ScreenToWorld(screen);
    const Vec2 local = GetNode()->LocalToWorld().Inverse().Apply(world);
    const Rect view = GetNode()->GetRect();
    m_focus = {local.x - view.min.x, view.max.y - local.y};
}

void ScrollViewPinchable::FollowZoom()
{
    Node* content = GetContent();
    if (!content || std::abs(content->GetScale().x - m_currentZoom) <= CloseEnough)
        return;
    const float before = content->GetScale().x;
    // The clamp prevents overshoot: a frame of 0.1 seconds or more lands exactly on the target.
    const float after = Lerp(before, m_currentZoom, Clamp01(ZoomLerpSpeed * Time::DeltaTime()));
    content->SetScale(after);
    // With offset 100, focus 50 and a scale going from 1 to 1.5, the offset becomes 150 * 1.5 - 50
    // = 175, and the same content point stays 50 from the edge.
    SetOffset((GetOffset() + m_focus) * (after / before) - m_focus);
}
