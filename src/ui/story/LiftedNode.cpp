/*
 * Raises a node in front of the screens when constructed and puts it back when destroyed. A node
 * of the farm also moves to the interface layer, with its position and scale converted; a screen's
 * node changes its order and nothing else.
 */
#include "ui/story/LiftedNode.h"

#include "engine/render/Camera.h"

namespace {

/// The overlay's pointing hand and skip button have a higher one.
constexpr int LiftedOrder = 50;

} // namespace

LiftedNode::LiftedNode(Node& node)
    : m_node(&node), m_order(node.GetOwnOrder()), m_layer(node.GetOwnLayer()),
      m_isFromFarm(node.GetLayer() == Layer::Farm), m_position(node.GetAnchoredPosition()), m_scale(node.GetScale())
{
    node.SetOrder(LiftedOrder);
    if (!m_isFromFarm)
        return;
    node.SetPosition(ConvertBetweenLayers(node.GetPosition(), Layer::Farm, Layer::Interface));
    // If the interface's view is twice the size of the farm's, the scale doubles and the node
    // looks as large as before.
    node.SetScale(m_scale * View::Of(Layer::Interface).size / View::Of(Layer::Farm).size);
    node.SetLayer(Layer::Interface);
}

LiftedNode::~LiftedNode()
{
    if (!m_node)
        return;
    m_node->SetOrder(m_order);
    if (!m_isFromFarm)
        return;
    m_node->SetLayer(m_layer);
    m_node->SetAnchoredPosition(m_position);
    m_node->SetScale(m_scale);
}
