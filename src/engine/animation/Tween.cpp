/*
 * Runs timed changes of node and component values. The static makers build a RunningTween and hand
 * it to the Tweens service, which owns it and steps it each tick, while the Tween handle only
 * holds a weak pointer. A tween reads its starting value at its first step after the delay, not
 * when it is made. Channel bits record which values it writes; a later tween on the same node
 * strips the shared bits from earlier ones, which go on running with what is left.
 */
#include "engine/animation/Tween.h"

#include "engine/Engine.h"
#include "engine/animation/Spline.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

/// The values of a node and its components that a tween can write.
namespace Channel {
// Each bit can be lost separately. Color includes Alpha, so a Tint takes alpha over from a Fade,
// while a Fade leaves an earlier Tint its red, green and blue. World, local and anchored moves
// share the Position bits, so they displace each other.
enum : unsigned { X = 1, Y = 2, Position = X | Y, Scale = 4, Opacity = 8, Alpha = 16, Color = 32 | Alpha, Size = 64 };
}

/// Writes the value for an eased progress.
using Writer = std::function<void(float progress)>;

} // namespace

struct RunningTween {
    bool IsLive() const { return !isOver && node; }

    Ref<Node> node;
    // Loses bits as later tweens take them over. The writer keeps a reference to this field, so
    // the object must stay at one address, which the shared pointer in Tweens ensures.
    unsigned channels = 0;
    /// Reads the value to set off from. The writer it makes keeps to the channels that are still this tween's.
    std::function<Writer(const unsigned& channels)> begin;
    // Empty until the first step after the delay, which is also how a tween that has not begun is
    // recognised.
    Writer write;
    Callback<> onComplete;

    float duration = 0;
    float delay = 0;
    // Counts from the start of the delay.
    double elapsed = 0;
    int loops = 1;
    // Passes finished so far, counted from 0.
    int pass = 0;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool isUnscaled = false;
    /// A punch, whose swing must not become the next tween's starting value.
    bool endsWhereItBegan = false;
    bool isOver = false;
};

namespace {

/// Steps every tween, oldest first, so that the later of two on one value wins.
class Tweens : public Ticker {
public:
    Tween Add(RunningTween tween)
    {
        // A null target gives an empty handle, on which the setters do nothing.
        if (!tween.node)
            return {};
        return Tween(m_tweens.emplace_back(std::make_shared<RunningTween>(std::move(tween))));
    }

    // Only marks the tweens; Tick removes them. A callback can therefore call this while the list
    // is being stepped.
    void KillAll(const Node* node)
    {
        for (const auto& tween : m_tweens)
            tween->isOver |= tween->node == node;
    }

    void Tick() override
    {
        // Callbacks may add tweens, which take their first step in the next frame.
        const size_t count = m_tweens.size();
        // Goes by index, because a callback that adds a tween may reallocate the vector.
        for (size_t index = 0; index < count; ++index) {
            if (m_tweens[index]->IsLive())
                Step(*m_tweens[index]);
        }
        // Removal waits until the stepping is done and keeps the order, on which oldest first
        // depends.
        std::erase_if(m_tweens, [](const auto& tween) { return !tween->IsLive(); });
    }

private:
    void Step(RunningTween& tween)
    {
        tween.elapsed += tween.isUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        if (tween.elapsed < tween.delay)
            return;
        if (!tween.write) {
            // The takeover comes first, so that a punch is back at rest before `begin` reads the
            // starting value.
            TakeOverFromOthers(tween);
            tween.write = tween.begin(tween.channels);
        }

        // With a duration of 0, one pass ends per step, so even an endless tween leaves the loop
        // below. Otherwise a long frame may end several: 1.4 s elapsed with a delay of 0.2 and a
        // duration of 0.5 is 2.4 passes, so two are finished and the third is written at 0.4.
        const double passes = tween.duration > 0 ? (tween.elapsed - tween.delay) / tween.duration : tween.pass + 1;
        while (passes >= tween.pass + 1 && !tween.isOver)
            FinishPass(tween);
        if (!tween.isOver)
            Write(tween, static_cast<float>(passes - tween.pass));
    }

    static void FinishPass(RunningTween& tween)
    {
        Write(tween, 1);
        // The count never meets a negative `loops`, so such a tween repeats without end. If the
        // write itself led to a kill, there is no completion callback.
        if (++tween.pass != tween.loops || tween.isOver)
            return;
        // Set before the callback, so IsRunning is already false inside it.
        tween.isOver = true;
        tween.onComplete();
    }

    static void Write(const RunningTween& tween, float share)
    {
        // Odd passes of a Yoyo run the same curve backwards: a share of 0.25 is evaluated at 0.75.
        // A Yoyo of two passes thus ends at its starting value.
        const bool isOnTheWayBack = tween.loopType == LoopType::Yoyo && tween.pass % 2 == 1;
        // A tween that has lost all its channels writes nothing more, but still counts its time
        // and completes.
        if (tween.channels != 0)
            tween.write(Evaluate(tween.ease, isOnTheWayBack ? 1 - share : share));
    }

    void TakeOverFromOthers(const RunningTween& later)
    {
        for (const auto& earlier : m_tweens) {
            // The later tween has no writer yet, so this skips it too. Others still waiting keep
            // their channels and do their own takeover when they begin.
            if (earlier->node != later.node || !earlier->write || earlier->isOver)
                continue;
            if (earlier->endsWhereItBegan && (earlier->channels & later.channels))
                earlier->write(1);
            // A MoveX after a Move turns 3 into 3 & ~1 = 2, leaving the earlier one only Y.
            earlier->channels &= ~later.channels;
        }
    }

    std::vector<std::shared_ptr<RunningTween>> m_tweens;
};

Tween Start(RunningTween tween)
{
    return Engine::Service<Tweens>().Add(std::move(tween));
}

Node* NodeOf(Node* node)
{
    return node;
}

// Tweens on components are filed under the node, so KillAll finds them and their life ends with
// it.
Node* NodeOf(const Component* component)
{
    return component ? component->GetNode() : nullptr;
}

/// Puts back the parts of a value that a later tween has taken over, so that the later one wins.
float KeepTakenParts(float /*current*/, float next, unsigned /*channels*/)
{
    return next;
}

Vec2 KeepTakenParts(Vec2 current, Vec2 next, unsigned channels)
{
    if (!(channels & Channel::X))
        next.x = current.x;
    if (!(channels & Channel::Y))
        next.y = current.y;
    return next;
}

// There is no channel for z, so the tween's own z is always kept.
Vec3 KeepTakenParts(Vec3 current, Vec3 next, unsigned channels)
{
    return {KeepTakenParts(Vec2{current}, Vec2{next}, channels), next.z};
}

Color KeepTakenParts(const Color& current, Color next, unsigned channels)
{
    if (!(channels & Channel::Alpha))
        next.a = current.a;
    return next;
}

/// `get` and `set` take the target, which is alive whenever they are called.
template <class Target, class Value, class Getter, class Setter>
Tween Change(Target* target, unsigned channels, Getter get, Setter set, Value to, float seconds)
{
    const auto begin = [=](const unsigned& remaining) -> Writer {
        // Converting to the type of `to` drops what the tween does not drive, such as z when
        // moving to a Vec2.
        const Value from{std::invoke(get, target)};
        return [=, &remaining](float progress) {
            // The end is given exactly, free of rounding from the interpolation.
            Value value = progress == 1 ? to : Lerp(from, to, progress);
            // The current value is read again only once some channel has been lost.
            if (remaining != channels)
                value = KeepTakenParts(Value{std::invoke(get, target)}, value, remaining);
            std::invoke(set, target, value);
        };
    };
    return Start({.node = NodeOf(target), .channels = channels, .begin = begin, .duration = seconds});
}

Tween ChangeAxis(Node* node, int axis, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), float to, float seconds)
{
    const auto getAxis = [=](Node* target) { return (target->*get)()[axis]; };
    const auto setAxis = [=](Node* target, float value) {
        // Reads the position anew at each write, so a MoveX and a MoveY on one node can run side
        // by side.
        Vec3 position = (target->*get)();
        position[axis] = value;
        (target->*set)(position);
    };
    return Change(node, axis == 0 ? Channel::X : Channel::Y, getAxis, setAxis, to, seconds);
}

/// From 0 out to 1, to and fro with less and less strength, and back to 0.
float Swing(float progress, int swings, float elasticity)
{
    const auto peak = [=](int index) {
        if (index <= 0 || index >= swings)
            return 0.0f;
        const float strength = 1 - static_cast<float>(index - 1) / swings;
        return index % 2 == 1 ? strength : -strength * Clamp01(elasticity);
    };
    // Swing n takes n shares of the time, so that the first is the quickest.
    float time = progress * swings * (swings + 1) / 2;
    int swing = 1;
    // Stopping at the last swing keeps rounding near progress 1 from starting another.
    for (; swing < swings && time > swing; ++swing)
        time -= swing;
    return Lerp(peak(swing - 1), peak(swing), Evaluate(Ease::OutQuad, time / swing));
}

/// Moves a node along a curve and reports the points that it passes, in either direction.
struct PathWalker {
    void operator()(float progress)
    {
        // The spline clamps the progress, so an ease that overshoots does not leave the curve.
        node->SetPosition(KeepTakenParts(Vec2{node->GetPosition()}, spline.PositionAt(progress), *channels));
        while (reached + 1 < spline.PointCount() && spline.ShareOfPoint(reached + 1) <= progress)
            onWaypoint(++reached);
        // The check for falling progress keeps points that lie on one spot from being reported
        // backwards on the way out.
        while (reached > 0 && progress < lastProgress && spline.ShareOfPoint(reached - 1) >= progress)
            onWaypoint(--reached);
        lastProgress = progress;
    }

    Node* node;
    Spline spline;
    Callback<int> onWaypoint;
    /// Those of the tween's channels that no later tween has taken over.
    const unsigned* channels = nullptr;
    // Starts before the first point, so that point 0, at share 0, is reported by the first write.
    int reached = -1;
    float lastProgress = 0;
};

} // namespace

Tween Tween::Move(Node* node, Vec3 to, float seconds)
{
    const auto set = [](Node* target, Vec3 position) { target->SetPosition(position); };
    return Change(node, Channel::Position, &Node::GetPosition, set, to, seconds);
}

Tween Tween::Move(Node* node, Vec2 to, float seconds)
{
    const auto set = [](Node* target, Vec2 position) { target->SetPosition(position); };
    return Change(node, Channel::Position, &Node::GetPosition, set, to, seconds);
}

Tween Tween::MoveX(Node* node, float to, float seconds)
{
    return ChangeAxis(node, 0, &Node::GetPosition, &Node::SetPosition, to, seconds);
}

Tween Tween::MoveY(Node* node, float to, float seconds)
{
    return ChangeAxis(node, 1, &Node::GetPosition, &Node::SetPosition, to, seconds);
}

Tween Tween::LocalMove(Node* node, Vec2 to, float seconds)
{
    const auto set = [](Node* target, Vec2 position) { target->SetLocalPosition(position); };
    return Change(node, Channel::Position, &Node::GetLocalPosition, set, to, seconds);
}

Tween Tween::LocalMoveX(Node* node, float to, float seconds)
{
    return ChangeAxis(node, 0, &Node::GetLocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween Tween::LocalMoveY(Node* node, float to, float seconds)
{
    return ChangeAxis(node, 1, &Node::GetLocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween Tween::AnchoredMove(Node* node, Vec2 to, float seconds)
{
    return Change(node, Channel::Position, &Node::GetAnchoredPosition, &Node::SetAnchoredPosition, to, seconds);
}

Tween Tween::Path(Node* node, std::vector<Vec2> points, float seconds, Callback<int> onWaypoint)
{
    // Spline needs at least one point.
    if (points.empty())
        return {};
    const auto begin = [walker = PathWalker{node, Spline(points), std::move(onWaypoint)}](const unsigned& remaining) {
        // Works on a copy, since the captured walker is const, and points it at the running
        // tween's channels, which are not known before this.
        PathWalker started = walker;
        started.channels = &remaining;
        return Writer(started);
    };
    return Start({.node = node, .channels = Channel::Position, .begin = begin, .duration = seconds});
}

Tween Tween::Scale(Node* node, Vec2 to, float seconds)
{
    const auto set = [](Node* target, Vec2 scale) { target->SetScale(scale); };
    return Change(node, Channel::Scale, &Node::GetScale, set, to, seconds);
}

Tween Tween::PunchScale(Node* node, float punch, float seconds, int vibrato, float elasticity)
{
    // A single swing would have only the closing peak of 0 and not move at all. 5 * 0.3 s gives 1,
    // which is raised to 2.
    const int swings = std::max(2, static_cast<int>(vibrato * seconds));
    const auto begin = [=](const unsigned&) -> Writer {
        // No channels are needed here: Scale is one bit, and losing it stops the writes. Linear is
        // set below because Swing eases each swing itself.
        const Vec2 rest = node->GetScale();
        return [=](float progress) { node->SetScale(rest + punch * Swing(progress, swings, elasticity)); };
    };
    return Start({.node = node,
                  .channels = Channel::Scale,
                  .begin = begin,
                  .duration = seconds,
                  .ease = Ease::Linear,
                  .endsWhereItBegan = true});
}

Tween Tween::Opacity(Node* node, float to, float seconds)
{
    return Change(node, Channel::Opacity, &Node::GetOpacity, &Node::SetOpacity, to, seconds);
}

Tween Tween::Fade(Graphic* graphic, float to, float seconds)
{
    const auto get = [](const Graphic* target) { return target->GetColor().a; };
    return Change(graphic, Channel::Alpha, get, &Graphic::SetAlpha, to, seconds);
}

Tween Tween::Tint(Graphic* graphic, Color to, float seconds)
{
    return Change(graphic, Channel::Color, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween Tween::CameraSize(Camera* camera, float to, float seconds)
{
    return Change(camera, Channel::Size, &Camera::GetSize, &Camera::SetSize, to, seconds);
}

void Tween::KillAll(const Node* node)
{
    Engine::Service<Tweens>().KillAll(node);
}

Tween Tween::SetEase(Ease ease) const
{
    // Once the tween has been removed the lock fails, and the setter quietly does nothing. The
    // other setters work the same way.
    if (const auto running = m_running.lock())
        running->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const
{
    if (const auto running = m_running.lock())
        running->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const
{
    if (const auto running = m_running.lock()) {
        // The pass count is compared after it is raised, so a 0 would never match and the tween
        // would not end.
        running->loops = count == 0 ? 1 : count;
        running->loopType = type;
    }
    return *this;
}

Tween Tween::SetUnscaled() const
{
    if (const auto running = m_running.lock())
        running->isUnscaled = true;
    return *this;
}

Tween Tween::OnComplete(Callback<> callback) const
{
    if (const auto running = m_running.lock())
        running->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsRunning() const
{
    const auto running = m_running.lock();
    // A finished tween stays in the list until the end of the tick, so a successful lock is not
    // enough.
    return running && running->IsLive();
}

void Tween::Kill() const
{
    if (const auto running = m_running.lock())
        running->isOver = true;
}
