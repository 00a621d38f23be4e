#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class Camera;

/// The developers' free camera: it follows a drag up and down the farm, with no inertia. It stands on a camera's node.
class MapToolMove : public Component {
public:
    /// After each frame in which the camera moved, with whether it went up.
    Signal<bool> OnMoved;

    /// Shows `standardSize` world units above the middle of a 9:16 screen, and more on any other.
    static void SetupOrthgraphicCamera(Camera& camera, float standardSize);

    void MoveToTop() { MoveTo(0); }
    void MoveToBottom() { MoveTo(m_limit); }
    /// Pens count from 1.
    void MoveToIndex(int index) { MoveTo(-DistanceSheepfold * static_cast<float>(index - 1)); }
    /// Makes the running farm's last pen the lowest place.
    void SetLimitPoistion();

    /// In place of the touch drag: it moves only while the button is held, and hurries over long distances.
    void MouseMove();

private:
    static constexpr float DistanceSheepfold = 5.5f;

    void OnStart() override;
    void OnUpdate() override;
    void TouchMove();
    void TouchEvent();
    void FollowDrag();
    void SetDragTarget();
    bool CheckLongDistance() const;
    void MoveTo(float height);
    void StepTowardTarget();
    void SetHeight(float height);
    float Height() const;

    Ref<Camera> m_camera;
    /// Heights in world units.
    float m_limit = -132;
    float m_target = 0;
    float m_heightAtPress = 0;
    /// In screen space.
    Vec2 m_hitPosition{0};
    bool m_isDragging = false;
    bool m_isMoving = false;
};
