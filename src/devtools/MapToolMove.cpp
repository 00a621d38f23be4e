/*
 * Moves the camera's node up and down by dragging. A press stores the starting point and height,
 * each held frame derives a clamped target from them, and StepTowardTarget closes in on it at a
 * limited speed. All movement ends in SetHeight, which tells the listeners of OnMoved the
 * direction.
 */
#include "devtools/MapToolMove.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "game/Game.h"
#include "game/structures/StructureSheepfold.h"
#include "game/systems/GameSystemMaker.h"
#include "game/units/UnitSheep.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(MapToolMove);

namespace {

/// World units a second.
constexpr float Speed = 20;
constexpr float LongDistance = 10;

} // namespace

void MapToolMove::SetupOrthgraphicCamera(Camera& camera, float standardSize)
{
    const Vec2 standard = View().canvasSize;
    const Vec2 screen = camera.GetView().canvasSize;
    const float ratio = (screen.x / screen.y) / (standard.x / standard.y);
    // The larger of the ratio and its inverse is at least 1, so the view grows for wider and
    // narrower screens alike: ratios of 2 and 0.5 both double it.
    const float halfHeight = standardSize * std::max(ratio, 1 / ratio);
    // A camera's size is measured on the standard canvas.
    camera.SetSize(halfHeight * standard.y / screen.y);
}

void MapToolMove::SetLimitPoistion()
{
    const auto& pens = Game::Maker().GetTotalListSheepfold();
    // Capped at 0 because MoveTo clamps between this limit and 0, and std::clamp needs its bounds
    // in order. The last pen in the list sets the depth.
    if (!pens.empty())
        m_limit = std::min(0.0f, pens.back()->GetNode()->GetPosition().y);
}

void MapToolMove::OnStart()
{
    m_camera = GetNode()->GetComponent<Camera>();
    // Without a camera the component switches itself off, since SetDragTarget uses m_camera
    // untested.
    if (m_camera)
        SetupOrthgraphicCamera(*m_camera, View::DefaultSize);
    else
        SetEnabled(false);
}

void MapToolMove::OnUpdate()
{
    TouchMove();
    TouchEvent();
}

void MapToolMove::TouchMove()
{
    FollowDrag();
    if (m_isMoving)
        StepTowardTarget();
}

void MapToolMove::MouseMove()
{
    FollowDrag();
    if (!m_isMoving)
        return;
    if (CheckLongDistance())
        SetHeight(std::lerp(Height(), m_target, Clamp01(Speed * Time::DeltaTime())));
    else
        StepTowardTarget();
    m_isMoving = false;
}

void MapToolMove::TouchEvent()
{
    const Input& input = Input::Get();
    Node* hit = input.WasPointerPressed() ? Input::TargetAt(input.PointerPosition()) : nullptr;
    if (!hit || hit->GetName().find("Image_Affection") == std::string::npos)
        return;
    if (auto* sheep = hit->GetComponentInParent<UnitSheep>())
        sheep->CallExposed("OnClickAffection");
}

void MapToolMove::FollowDrag()
{
    // A touch anywhere drags the camera, and lifting the finger stops it where it is.
    const Input& input = Input::Get();
    if (input.WasPointerPressed()) {
        m_isDragging = true;
        m_hitPosition = input.PointerPosition();
        m_heightAtPress = Height();
    }
    if (input.WasPointerReleased()) {
        m_isDragging = false;
        m_isMoving = false;
    }
    if (m_isDragging && input.IsPointerHeld())
        SetDragTarget();
}

void MapToolMove::SetDragTarget()
{
    const View view = m_camera->GetView();
    // Both points go through the same current view, so the camera's own movement since the press
    // cancels out. Dragging up by 3 from a height of -5 aims for -8.
    const float dragged = view.ScreenToWorld(Input::Get().PointerPosition()).y - view.ScreenToWorld(m_hitPosition).y;
    MoveTo(m_heightAtPress - dragged);
}

bool MapToolMove::CheckLongDistance() const
{
    return std::abs(m_target - Height()) > LongDistance;
}

void MapToolMove::MoveTo(float height)
{
    m_target = std::clamp(height, m_limit, 0.0f);
    m_isMoving = true;
}

void MapToolMove::StepTowardTarget()
{
    const float reach = Speed * Time::DeltaTime();
    const float distance = m_target - Height();
    // At 0.02 seconds the reach is 0.4: a distance of 1 moves 0.4 and goes on, while 0.3 lands
    // exactly on the target and ends the movement.
    m_isMoving = std::abs(distance) > reach;
    SetHeight(m_isMoving ? Height() + std::copysign(reach, distance) : m_target);
}

void MapToolMove::SetHeight(float height)
{
    // Must be worked out before the node moves, or the old height is lost. An unchanged height
    // counts as not up.
    const bool isUp = height > Height();
    GetNode()->SetLocalPosition(Vec2{0, height});
    OnMoved.Send(isUp);
}

float MapToolMove::Height() const
{
    return GetNode()->GetLocalPosition().y;
}
