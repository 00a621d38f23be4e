/*
 * Turns presses, drags, the wheel and requests from the game into one target height, and brings
 * the camera to it frame by frame. Input is read before Move runs, so a gesture takes effect in
 * the same frame. The flags for a fling, an automatic move and a focus choose the pace, and Stop
 * clears them together with the movement. Changes of height are passed on to GameSystemRoot, which
 * checks the structures in the direction last travelled.
 */
#include "game/systems/MoveCamera.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "game/systems/GameSystemInGame.h"
#include "game/systems/GameSystemRoot.h"
#include "shell/screens/ManagerUI.h"

#include <cmath>

REGISTER_COMPONENT(MoveCamera);

namespace {

/// These two compare directions from the screen's lower left corner, not distances.
constexpr float DragDistance = 0.015f;
// Added to DragDistance: a release counts as a fling beyond 0.015 + 0.01 = 0.025.
constexpr float FlingDistance = 0.01f;
constexpr float FlingGain = 70;
/// In world units.
constexpr float MaxVelocity = 15;
constexpr float MaxDragStep = 20;
constexpr float WheelStep = 1.5f;
constexpr float ArrivalDistance = 0.001f;

Vec2 Direction(Vec2 vector)
{
    // A pointer at the corner itself has no direction; zero is returned rather than dividing by a
    // length of zero.
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec2{0};
}

} // namespace

void MoveCamera::MoveToTop()
{
    MoveToWorldPosition(Vec3{0});
    m_isGoingUp = true;
}

void MoveCamera::MoveToBottom()
{
    MoveToWorldPosition(Game::InGame().GetBottomCameraPosition());
    m_isGoingUp = false;
}

void MoveCamera::MoveToWorldPosition(Vec3 position)
{
    m_target = position.y;
    m_isMoving = m_isAutoMove = true;
}

void MoveCamera::ShortMoveToWorldPosition(Vec3 position)
{
    m_target = position.y;
    m_isMoving = m_isFocus = true;
}

void MoveCamera::SetWorldPosition(Vec3 position)
{
    SetHeight(position.y);
    SendMoveEvent(false);
}

void MoveCamera::OnUpdate()
{
    // The main screen is always open; anything on top of it holds the farm still.
    if (!m_isInit || Managers::UI()->GetCountShowUI() >= 2) {
        // Drops the gesture as well as the glide. A finger that is still down when the farm is
        // free again moves nothing until it presses anew.
        Stop();
        EndScreenLock();
        return;
    }
    const Input& input = Input::Get();
    if (input.WasPointerPressed())
        Press();
    if (input.IsPointerHeld() && m_positionHit && (input.IsDragging() || CheckMinDistance(0)))
        Drag();
    if (input.WasPointerReleased() && m_positionHit && !input.IsPointerHeld())
        EndDrag();
    if (input.Wheel() != 0)
        Scroll(input.Wheel());
    if (m_isMoving)
        Move();
}

void MoveCamera::OnLateUpdate()
{
    if (m_isMoving)
        SendMoveEvent(false);
}

void MoveCamera::Press()
{
    // A touch halts any glide. The height stored here is the base for the whole drag, so steps do
    // not accumulate errors.
    Stop();
    m_positionHit = Input::Get().PointerPosition();
    m_heightAtPress = Height();
}

void MoveCamera::Drag()
{
    SetScreenLock(true);
    const Vec2 pointer = Input::Get().PointerPosition();
    // The first step has no predecessor and uses the pointer for both. After that the previous
    // point trails by one step, which gives EndDrag the finger's latest movement.
    m_positionPrevious = m_positionPrevious ? m_positionCurrent : pointer;
    m_positionCurrent = pointer;

    const View view = m_camera->GetView();
    // Both points go through the same view, so the camera's own travel since the press cancels
    // out. A finger that moves up by 3 units lowers the target to 3 below the height at the press.
    const float pulled = view.ScreenToWorld(pointer).y - view.ScreenToWorld(*m_positionHit).y;
    m_isGoingUp = pulled < 0;
    m_target = m_heightAtPress - pulled;
    m_isMoving = true;
}

void MoveCamera::EndDrag()
{
    // Empty after a plain tap, which therefore flings nothing.
    if (m_positionPrevious) {
        SendMoveEvent(false);
        if (CheckMinDistance(FlingDistance)) {
            const Vec2 pointer = Input::Get().PointerPosition();
            const float swing = glm::distance(Direction(*m_positionPrevious), Direction(pointer));
            const float upward = Direction(*m_positionPrevious - pointer).y;
            // A swing of 0.1 straight up the screen adds 0.1 * -1 * 70 = -7 units, carrying on the
            // way of the drag. One of 0.3 would give -21 and is held to -15.
            m_target += std::clamp(swing * upward * FlingGain, -MaxVelocity, MaxVelocity);
            m_isMoving = m_isTouchEnd = true;
        }
    }
    EndScreenLock();
}

void MoveCamera::EndScreenLock()
{
    m_positionHit.reset();
    m_positionPrevious.reset();
    SetScreenLock(false);
}

void MoveCamera::Scroll(float notches)
{
    // Starting from the target of a move under way lets quick notches add up: from -10, two
    // notches down lead to -13 even if the camera has barely left.
    const float from = m_isMoving ? m_target : Height();
    m_isGoingUp = notches > 0;
    // The inner minimum keeps the lower bound from exceeding the upper one, which std::clamp
    // requires, should the limit lie above 0.
    MoveToWorldPosition({0, std::clamp(from + notches * WheelStep, std::min(m_LimitPosition.y, 0.0f), 0.0f), 0});
}

void MoveCamera::Move()
{
    const float distance = std::abs(m_target - Height());
    const float height = NextHeight(distance);
    // Reaching either end of the strip also counts as arrival. With a limit of -95.25 and a target
    // of -100, the step that gets to the limit ends the move at -95.25.
    const bool hasArrived = distance <= ArrivalDistance || height >= 0 || height <= m_LimitPosition.y;
    SetHeight(hasArrived ? std::min(std::max(m_target, m_LimitPosition.y), 0.0f) : height);
    if (hasArrived)
        Stop();
    // Sent after Stop as well, since OnLateUpdate reports nothing once the movement is over.
    SendMoveEvent(true);
}

float MoveCamera::NextHeight(float distance) const
{
    const auto glide = [&](float pull) {
        // The share covered grows with the distance: 10 units at a pull of 0.8 and 60 frames a
        // second give 0.13 of the way. The floor of 0.1 keeps the end from crawling, and the cap
        // of 1 prevents overshooting.
        return Lerp(Height(), m_target, std::clamp(distance * pull * Time::UnscaledDeltaTime(), 0.1f, 1.0f));
    };
    if (m_isTouchEnd)
        return glide(0.8f);
    // Halves the distance each frame whatever the frame rate: 16 units fall below the arrival
    // distance after 14 frames.
    if (m_isAutoMove)
        return Lerp(Height(), m_target, 0.5f);
    if (m_isFocus)
        return glide(0.5f);
    return std::clamp(m_target, Height() - MaxDragStep, Height() + MaxDragStep);
}

void MoveCamera::Stop()
{
    m_isMoving = m_isFocus = m_isAutoMove = m_isTouchEnd = false;
}

bool MoveCamera::CheckMinDistance(float offset) const
{
    // Needs a press point, which both callers make sure of before they get here.
    return glm::distance(Direction(Input::Get().PointerPosition()), Direction(*m_positionHit)) > DragDistance + offset;
}

void MoveCamera::SendMoveEvent(bool isForce) const
{
    if (Game::IsRunning())
        Game::Root().CheckAllOnVisableScreen(isForce, m_isGoingUp);
}
