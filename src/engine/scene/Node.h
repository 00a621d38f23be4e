#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Blueprint;
class Graphic;
class Layout;

/// Which camera shows a node. The interface is drawn over the farm.
enum class Layer { Farm, Interface };

/// How a rectangle gets its width or height.
enum class SizeRule {
    Fixed,
    Content, ///< from its text, its picture or the children it lays out
    Fill,    ///< from its parent
};

/// What layouts need to know about a rectangle.
struct Sizing {
    SizeRule width = SizeRule::Fixed;
    SizeRule height = SizeRule::Fixed;
    Vec2 min{0};
    Vec2 max{std::numeric_limits<float>::max()};
    /// Placed by its anchors even when its parent is a layout.
    bool isFloating = false;
};

/// What clips and press effects add to a node's own transform, so that they never fight with code or layouts.
struct Pose {
    Vec2 offset{0};
    Vec2 scale{1};
    float rotation = 0;

    bool operator==(const Pose&) const = default;
};

/// One object of the tree that holds both the farm and the interface. A parent owns its children.
///
/// A node is either plain or a rectangle. A rectangle measures its own size, and everything below it, in canvas units;
/// above the first rectangle, positions are in world units. So one picture or rig serves the farm and the interface.
class Node final : public Tracked {
public:
    /// With no parent, the node goes into the active scene.
    static Node* Create(std::string name, Node* parent = nullptr);
    static Node* CreateRect(std::string name, Node* parent = nullptr);

    explicit Node(std::string name);
    ~Node() override;

    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// "Scene/Parent/Name", for messages.
    std::string GetPath() const;

    /// Takes effect at the end of the frame. Harmless twice.
    void Destroy();
    /// Deactivates the children at once, so that layouts forget them, and destroys them.
    void DestroyChildren();
    /// True from the call of Destroy, on this node or on an ancestor.
    bool IsDoomed() const;

    // The tree

    Node* GetParent() const { return m_parent; }
    /// Becomes the last child. By default the local transform is kept; with `keepWorld`, the place and size on screen
    /// are, also between the two cameras.
    void SetParent(Node* parent, bool keepWorld = false);
    /// Do not re-parent or create children while walking this.
    const std::vector<std::unique_ptr<Node>>& Children() const { return m_children; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    /// Null when out of range.
    Node* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    /// "Root/Cart": each name is the nearest descendant so named, active or not. Null when there is none.
    Node* Find(std::string_view path);
    bool IsWithin(const Node* ancestor) const;

    void SetActive(bool active);
    bool IsActiveSelf() const { return m_isActiveSelf; }
    bool IsActiveInHierarchy() const { return m_isActiveInHierarchy; }

    // Components

    template <class T>
    T* AddComponent()
    {
        return static_cast<T*>(AddComponent(std::make_unique<T>()));
    }
    Component* AddComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    template <class T>
    T* GetComponent() const
    {
        for (const auto& component : m_components)
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }
    /// On this node or the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const
    {
        for (const Node* node = this; node; node = node->m_parent)
            if (auto* match = node->GetComponent<T>())
                return match;
        return nullptr;
    }
    /// On this node or below, active or not, in tree order.
    template <class T>
    T* GetComponentInChildren() const
    {
        auto* match = GetComponent<T>();
        for (auto child = m_children.begin(); !match && child != m_children.end(); ++child)
            match = (*child)->GetComponentInChildren<T>();
        return match;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren() const
    {
        std::vector<T*> matches;
        for (Component* component : AllComponents())
            if (auto* match = dynamic_cast<T*>(component))
                matches.push_back(match);
        return matches;
    }

    // The transform. y is up, and smaller z is in front.

    /// From the parent's pivot.
    Vec3 GetLocalPosition() const;
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3{position, m_position.z}); }
    /// In world units, also for interface nodes.
    Vec3 GetPosition() const;
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPosition(Vec3{position, GetPosition().z}); }
    /// A negative x mirrors.
    Vec2 GetScale() const { return m_scale; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale(Vec2{scale}); }
    /// Degrees, anticlockwise.
    float GetRotation() const { return m_rotation; }
    void SetRotation(float degrees);
    const Pose& GetPose() const { return m_pose; }
    void SetPose(const Pose& pose);
    /// From the units of this node's rectangle and children to world units.
    const Affine& LocalToWorld() const { return Resolved().toWorld; }

    // The rectangle

    bool IsRect() const { return m_isRect; }
    void MakeRect();
    /// Around the pivot, in the node's own units.
    Rect GetRect() const { return {-m_pivot * GetSize(), (1.0f - m_pivot) * GetSize()}; }
    Rect GetWorldRect() const { return LocalToWorld().Bounds(GetRect()); }
    Vec2 GetSize() const { return Resolved().size; }
    /// These fix the size, so that it no longer follows the content.
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);
    /// The size less the distance between the anchors.
    Vec2 GetSizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    /// The pivot's offset from the anchors.
    Vec2 GetAnchoredPosition() const { return m_position; }
    void SetAnchoredPosition(Vec2 position);
    /// Shares of the parent's rectangle, from (0, 0) at its lower left to (1, 1).
    Vec2 GetAnchorMin() const { return m_anchorMin; }
    Vec2 GetAnchorMax() const { return m_anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 GetPivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot);
    /// Covers the parent's rectangle from now on.
    void StretchOverParent();
    const Sizing& GetSizing() const { return m_sizing; }
    void SetSizing(const Sizing& sizing);
    /// Says that the content's size changed. Layouts catch up at the end of the frame, or in RebuildLayout.
    void InvalidateLayout();
    /// Brings the sizes and places around and below this node up to date at once.
    void RebuildLayout();

    // Drawing and touching. All but `IsTouchTarget` hold for the whole subtree.

    float GetOpacity() const { return m_opacity; }
    void SetOpacity(float opacity) { m_opacity = opacity; }
    /// Within a layer: higher order is in front; then, on the farm only, smaller z; then later in the tree.
    std::optional<int> GetOwnOrder() const { return m_order; }
    int GetOrder() const;
    void SetOrder(std::optional<int> order) { m_order = order; }
    std::optional<Layer> GetOwnLayer() const { return m_layer; }
    Layer GetLayer() const { return Resolved().layer; }
    void SetLayer(std::optional<Layer> layer);
    /// Nothing below is drawn or touched outside this rectangle.
    bool IsClipping() const { return m_isClipping; }
    void SetClipping(bool clipping) { m_isClipping = clipping; }
    /// A box in the node's own units, around its origin, that holds all that it and its children draw. When the box is
    /// off screen, drawing skips the whole branch without visiting it.
    const std::optional<Vec2>& GetDrawnExtent() const { return m_drawnExtent; }
    void SetDrawnExtent(std::optional<Vec2> extent) { m_drawnExtent = extent; }
    /// The rectangle takes touches, whatever its opacity, and so shields what is behind it.
    bool IsTouchTarget() const { return m_isTouchTarget; }
    void SetTouchTarget(bool target) { m_isTouchTarget = target; }
    /// Touches pass through this node and all below it.
    bool IgnoresTouches() const { return m_ignoresTouches; }
    void SetIgnoresTouches(bool ignores) { m_ignoresTouches = ignores; }

    /// Kept at hand for the walks over the tree.
    Graphic* GetGraphic() const { return m_graphic; }
    Layout* GetLayout() const { return m_layout; }

private:
    friend class Graphic;
    friend class Layout;
    friend class TemplateInstance;
    friend class Templates;
    friend class World;

    struct Placement {
        Affine toWorld;
        Vec2 size{0};
        float z = 0;
        bool inCanvasUnits = false;
        /// Its own, or the nearest one above: kept with the placement, since both are found by walking up.
        Layer layer = Layer::Farm;
    };

    /// A change marks only the node changed; whoever reads a placement finds out whether anything above it changed
    /// since, by comparing each node's count of placements worked out with the count that its child last saw. Every
    /// change to any node's placement moves `s_changes` on, so a node checked since the last change is known to be
    /// up to date without looking further, and a walk down the tree checks each node once.
    const Placement& Resolved() const
    {
        if (m_checkedAt != s_changes)
            Check();
        return m_placement;
    }
    void Check() const;
    void Resolve() const;
    void MarkStale();
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;
    void MoveKeepingPlace(Node* parent);

    Node* Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    Component* Attach(std::unique_ptr<Component> component);
    std::vector<Component*> AllComponents() const;
    void RefreshActivity();
    void CascadeActivity(std::vector<Component*>& affected);
    void InvalidateParentLayout();
    void ExpireAll();

    // What drawing reads of every node comes first, close together: the walk over the tree is bound by memory.
    float m_opacity = 1;
    std::optional<int> m_order;
    std::optional<Layer> m_layer;
    bool m_isActiveSelf = true;
    /// Its own transform, rectangle or parent changed since its placement was worked out.
    mutable bool m_isStale = true;
    bool m_isClipping = false;
    bool m_isRect = false;
    /// How many times its placement has been worked out, and the parent's count when this one's last was.
    mutable std::uint32_t m_revision = 0;
    mutable std::uint32_t m_parentRevision = 0;
    /// The value of `s_changes` when the placement was last found up to date.
    mutable std::uint64_t m_checkedAt = ~std::uint64_t{0};
    static inline std::uint64_t s_changes = 0;
    /// Every reading of a placement after a change looks at the parent's count.
    Node* m_parent = nullptr;
    std::optional<Vec2> m_drawnExtent;
    Graphic* m_graphic = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    mutable Placement m_placement;
    // Then what the placement is made from.
    Vec2 m_pivot{0.5f};
    Vec3 m_position{0};
    Vec2 m_scale{1};
    float m_rotation = 0;
    Pose m_pose;
    Vec2 m_anchorMin{0.5f}, m_anchorMax{0.5f}, m_sizeDelta{0};

    std::string m_name;
    std::vector<std::unique_ptr<Component>> m_components;
    Layout* m_layout = nullptr;
    std::shared_ptr<const Blueprint> m_blueprint;
    Sizing m_sizing;

    bool m_isActiveInHierarchy = false;
    bool m_isDoomed = false;
    bool m_isLayoutQueued = false;
    bool m_isTouchTarget = false;
    bool m_ignoresTouches = false;
};
