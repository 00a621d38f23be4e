#pragma once

#include "engine/animation/Ease.h"
#include "engine/base/Math.h"
#include "engine/base/Signal.h"

#include <memory>
#include <vector>

class Camera;
class Graphic;
class Node;
struct RunningTween;

enum class LoopType { Restart, Yoyo };

/// A change of one value over game time: `Tween::Scale(node, 2, 0.3f).SetEase(Ease::OutBack).OnComplete(...)`.
///
/// It sets off from whatever the value is at its first step, ends silently with its target, and takes the value over
/// from an earlier tween, whose callback still comes on time. This is only a handle: dropping it changes nothing.
class Tween {
public:
    static constexpr int Forever = -1;

    /// To a world position. The forms with a Vec2 leave z alone.
    static Tween Move(Node* node, Vec3 to, float seconds);
    static Tween Move(Node* node, Vec2 to, float seconds);
    static Tween MoveX(Node* node, float to, float seconds);
    static Tween MoveY(Node* node, float to, float seconds);
    static Tween LocalMove(Node* node, Vec2 to, float seconds);
    static Tween LocalMoveX(Node* node, float to, float seconds);
    static Tween LocalMoveY(Node* node, float to, float seconds);
    static Tween AnchoredMove(Node* node, Vec2 to, float seconds);
    /// At even speed along a Catmull-Rom curve through world points, starting on the first. `onWaypoint` is told the
    /// index of each point reached, the first included, and on the way back too.
    static Tween Path(Node* node, std::vector<Vec2> points, float seconds, Callback<int> onWaypoint = {});

    static Tween Scale(Node* node, Vec2 to, float seconds);
    static Tween Scale(Node* node, float to, float seconds) { return Scale(node, Vec2{to}, seconds); }
    /// Adds `punch` to the scale and swings back to rest, `vibrato` times a second. `elasticity`, from 0 to 1, is how
    /// far it swings to the other side.
    static Tween PunchScale(Node* node, float punch, float seconds, int vibrato = 5, float elasticity = 1);

    /// The opacity of a node and everything below it.
    static Tween Opacity(Node* node, float to, float seconds);
    /// The alpha of one image or label.
    static Tween Fade(Graphic* graphic, float to, float seconds);
    static Tween Tint(Graphic* graphic, Color to, float seconds);
    static Tween CameraSize(Camera* camera, float to, float seconds);

    /// Ends, without their callbacks, the tweens of a node and of its components.
    static void KillAll(const Node* node);

    Tween() = default;

    /// OutQuad unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// `count` passes in all, or Forever.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Ignores the time scale.
    Tween SetUnscaled() const;
    Tween OnComplete(Callback<> callback) const;

    bool IsRunning() const;
    /// Leaves the value where it is, and does not call back. Harmless on a finished tween.
    void Kill() const;

    explicit Tween(std::weak_ptr<RunningTween> running) : m_running(std::move(running)) {}

private:
    std::weak_ptr<RunningTween> m_running;
};
