#pragma once

#include "engine/scene/Node.h"

#include <optional>

/// For as long as this lives, a node of the farm or of a screen is drawn and touched in front of all screens, at the
/// same place. The node stays with its parent, so its layout is undisturbed and it cannot perish with the lifter.
class LiftedNode {
public:
    explicit LiftedNode(Node& node);
    ~LiftedNode();
    LiftedNode(const LiftedNode&) = delete;
    LiftedNode& operator=(const LiftedNode&) = delete;

    /// Null once the node has perished.
    Node* Get() const { return m_node.Get(); }

private:
    Ref<Node> m_node;
    std::optional<int> m_order;
    std::optional<Layer> m_layer;
    bool m_isFromFarm;
    Vec2 m_position;
    Vec2 m_scale;
};
