// Where a node is and how large: its transform, its rectangle, and when layouts must look at it again.

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Layout.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace {

/// The outermost node whose size or arrangement depends on this one's size.
Node& LayoutRoot(Node& node)
{
    Node* root = &node;
    // Where A holds B and B holds C, and A and B have layouts, C leads to A, or to itself when it
    // floats.
    while (root->GetParent() && root->GetParent()->GetLayout() && !root->GetSizing().isFloating)
        root = root->GetParent();
    return *root;
}

} // namespace

// Flags this node alone. Its descendants notice in Check, by comparing revision counts, and the
// raised s_changes puts every m_checkedAt recorded so far out of date.
void Node::MarkStale()
{
    m_isStale = true;
    ++s_changes;
}

void Node::Check() const
{
    // The parent first, so that a change anywhere above has reached its count by the time this node compares it.
    if (m_parent) {
        m_parent->Resolved();
        if (m_parent->m_revision != m_parentRevision)
            m_isStale = true;
    }
    if (m_isStale)
        Resolve();
    m_checkedAt = s_changes;
}

void Node::Resolve() const
{
    static const Placement origin;
    const Placement& parent = m_parent ? m_parent->Resolved() : origin;

    Vec2 scale = m_scale * m_pose.scale;
    Vec2 offset = m_pose.offset;
    // Only the outermost rectangle converts from canvas units. Those below it find inCanvasUnits
    // set in the parent's placement, and would shrink a second time without this test.
    if (m_isRect && !parent.inCanvasUnits) {
        scale /= CanvasUnitsPerWorldUnit;
        offset /= CanvasUnitsPerWorldUnit;
    }
    Affine local{{scale.x, 0}, {0, scale.y}, AnchorPoint() + Vec2{m_position} + offset};
    if (const float angle = glm::radians(m_rotation + m_pose.rotation); angle != 0) {
        const Vec2 direction{std::cos(angle), std::sin(angle)};
        // At 90 degrees direction is (0, 1), so xAxis becomes (0, scale.x) and yAxis (-scale.y,
        // 0).
        local.xAxis = direction * scale.x;
        local.yAxis = Vec2{-direction.y, direction.x} * scale.y;
    }

    // Anchors 0 and 1 in a parent 200 wide with a size delta of -20 give a width of 180; a delta
    // of -250 is held at 0.
    m_placement = {parent.toWorld * local, glm::max(AnchorSpan() + m_sizeDelta, Vec2{0}), parent.z + m_position.z,
                   parent.inCanvasUnits || m_isRect, m_layer.value_or(parent.layer)};
    m_parentRevision = m_parent ? m_parent->m_revision : 0;
    ++m_revision;
    m_isStale = false;
}

Vec2 Node::AnchorPoint() const
{
    if (!m_isRect || !m_parent || !m_parent->m_isRect)
        return {0, 0};
    // Measured from the parent's pivot: with anchors 0 and 1, a pivot of 0.5, a parent pivot of 0
    // and a parent 200 wide, x is (0 + 1 * 0.5 - 0) * 200 = 100.
    return (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot - m_parent->m_pivot) * m_parent->GetSize();
}

Vec2 Node::AnchorSpan() const
{
    return m_parent ? (m_anchorMax - m_anchorMin) * m_parent->GetSize() : Vec2{0};
}

Vec3 Node::GetLocalPosition() const
{
    return m_position + Vec3{AnchorPoint(), 0};
}

void Node::SetLocalPosition(Vec3 position)
{
    // Code that places a node every frame mostly puts it where it was.
    const Vec3 own = position - Vec3{AnchorPoint(), 0};
    if (std::exchange(m_position, own) != own)
        MarkStale();
}

Vec3 Node::GetPosition() const
{
    return {Resolved().toWorld.origin, Resolved().z};
}

void Node::SetPosition(Vec3 position)
{
    if (!m_parent)
        return;
    const Placement& parent = m_parent->Resolved();
    // Resolve adds the pose's offset to the position, so it is taken off here, in the same units,
    // for a posed node to land where asked.
    const Vec2 posed = m_pose.offset / (m_isRect && !parent.inCanvasUnits ? CanvasUnitsPerWorldUnit : 1);
    SetLocalPosition(Vec3{parent.toWorld.Inverse().Apply(position) - posed, position.z - parent.z});
}

void Node::SetScale(Vec2 scale)
{
    if (std::exchange(m_scale, scale) != scale)
        MarkStale();
}

void Node::SetRotation(float degrees)
{
    if (std::exchange(m_rotation, degrees) != degrees)
        MarkStale();
}

void Node::SetPose(const Pose& pose)
{
    // Clips write their poses every frame, mostly unchanged.
    if (std::exchange(m_pose, pose) != pose)
        MarkStale();
}

void Node::MoveKeepingPlace(Node* parent)
{
    // Looks up the layer and its view anew on each call, so the second call measures under the new
    // parent.
    const auto toScreen = [this] { return View::Of(GetLayer()).WorldToScreenMatrix() * LocalToWorld(); };
    const Affine before = toScreen();
    const Vec2 size = GetSize();
    const float z = GetPosition().z;

    parent->Adopt(Detach());
    m_sizeDelta = size - AnchorSpan();
    MarkStale();
    if (const Affine after = toScreen(); before.Determinant() != 0 && after.Determinant() != 0) {
        // Opposite signs mean that the move mirrored the node, which flipping x alone undoes.
        const float mirror = before.Determinant() * after.Determinant() < 0 ? -1 : 1;
        m_scale *= Vec2{mirror * glm::length(before.xAxis) / glm::length(after.xAxis),
                        glm::length(before.yAxis) / glm::length(after.yAxis)};
    }
    SetPosition(Vec3{View::Of(GetLayer()).ScreenToWorld(before.origin), z});
}

void Node::MakeRect()
{
    m_isRect = true;
    MarkStale();
}

void Node::SetSize(Vec2 size)
{
    SetWidth(size.x);
    SetHeight(size.y);
}

// With a parent 200 wide and anchors 0 and 0.5 the span is 100, so a width of 150 is stored as a
// delta of 50.
void Node::SetWidth(float width)
{
    m_sizing.width = SizeRule::Fixed;
    SetSizeDelta({width - AnchorSpan().x, m_sizeDelta.y});
}

void Node::SetHeight(float height)
{
    m_sizing.height = SizeRule::Fixed;
    SetSizeDelta({m_sizeDelta.x, height - AnchorSpan().y});
}

void Node::SetSizeDelta(Vec2 sizeDelta)
{
    if (std::exchange(m_sizeDelta, sizeDelta) == sizeDelta)
        return;
    MarkStale();
    InvalidateLayout();
}

void Node::SetAnchoredPosition(Vec2 position)
{
    const Vec3 own{position, m_position.z};
    if (std::exchange(m_position, own) != own)
        MarkStale();
}

void Node::SetAnchors(Vec2 min, Vec2 max)
{
    m_anchorMin = min;
    m_anchorMax = max;
    MarkStale();
    InvalidateLayout();
}

// The pivot shifts the rectangle without resizing it, so only a layout on the parent has to run
// again.
void Node::SetPivot(Vec2 pivot)
{
    m_pivot = pivot;
    MarkStale();
    InvalidateParentLayout();
}

void Node::StretchOverParent()
{
    MakeRect();
    SetSizing({.width = SizeRule::Fill, .height = SizeRule::Fill, .isFloating = true});
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({0, 0});
    SetAnchoredPosition({0, 0});
}

void Node::SetSizing(const Sizing& sizing)
{
    m_sizing = sizing;
    // LayoutRoot stops at a floating node, so InvalidateLayout alone would not reach the parent of
    // one.
    InvalidateParentLayout();
    InvalidateLayout();
}

void Node::InvalidateLayout()
{
    // An inactive node is queued when it becomes active.
    if (m_isActiveInHierarchy)
        Engine::Get().GetWorld().QueueLayout(LayoutRoot(*this));
}

void Node::InvalidateParentLayout()
{
    if (m_parent && m_parent->m_layout)
        m_parent->InvalidateLayout();
}

void Node::RebuildLayout()
{
    Engine::Get().GetWorld().QueueLayout(LayoutRoot(*this));
    Engine::Get().GetWorld().RunLayouts();
    // RunLayouts empties the whole queue but passes over inactive nodes, so for an inactive node
    // the root is arranged directly.
    if (!m_isActiveInHierarchy)
        Layout::Arrange(LayoutRoot(*this));
}
