#pragma once

#include "core/BaseBehaviour.h"
#include "engine/render/Camera.h"
#include "engine/scene/Wired.h"

/// Moves the farm's camera up and down the strip: with the finger or the wheel, and to wherever the game points it.
/// Its parent stands at the origin, so its height runs from 0 at the top down to a limit.
class MoveCamera : public BaseBehaviour {
public:
    void Initialize() { m_isInit = true; }
    /// The camera stays, so that the scene keeps its look while it fades.
    void Release() { m_isInit = false; }

    Camera* GetCamera() const { return m_camera; }
    Vec3 GetLimitPosition() const { return m_LimitPosition; }
    void SetLimitPoistion(Vec3 limit) { m_LimitPosition = limit; }
    /// Keeps touches from the farm's objects.
    void SetScreenLock(bool isLock) { m_colliderScreenLock->SetActive(isLock); }

    void MoveToTop();
    void MoveToBottom();
    /// Only the height counts in these three. The first is quick, the second gentle, the third a jump.
    void MoveToWorldPosition(Vec3 position);
    void ShortMoveToWorldPosition(Vec3 position);
    void SetWorldPosition(Vec3 position);

private:
    void OnUpdate() override;
    void OnLateUpdate() override;

    void Press();
    void Drag();
    void EndDrag();
    void Scroll(float notches);
    void Move();
    void Stop();
    void EndScreenLock();
    float NextHeight(float distance) const;
    bool CheckMinDistance(float offset) const;
    void SendMoveEvent(bool isForce) const;
    float Height() const { return GetNode()->GetLocalPosition().y; }
    void SetHeight(float height) { GetNode()->SetLocalPosition(Vec2{0, height}); }

    Wired<Camera> m_camera{this, "m_cameraGame"};
    Wired<Node> m_colliderScreenLock{this, "m_colliderScreenLock"};
    Vec3 m_LimitPosition{0, -95.25f, 0};

    /// In screen space. The first is none unless the finger went down while the farm was free to move.
    std::optional<Vec2> m_positionHit, m_positionPrevious;
    Vec2 m_positionCurrent{0};
    float m_heightAtPress = 0;
    float m_target = 0;

    bool m_isInit = false;
    bool m_isMoving = false;
    bool m_isFocus = false;
    bool m_isAutoMove = false;
    bool m_isTouchEnd = false;
    bool m_isGoingUp = false;
};
