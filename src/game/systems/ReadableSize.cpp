#include "game/systems/ReadableSize.h"

#include "engine/resources/NodeAttributes.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "game/systems/GameSystemRoot.h"

#include <algorithm>
#include <cmath>
#include <limits>

REGISTER_COMPONENT(ReadableSize);

void ReadableSize::Configure(const Attributes& attributes)
{
    if (Spot spot; attributes.Read("growsFrom", spot))
        m_growsFrom = spot.share;
    attributes.Read("growsAbout", m_growsAbout);
}

Vec2 ReadableSize::GrowthCentre() const
{
    const Node& node = *GetNode();
    return m_growsFrom ? (*m_growsFrom - node.GetPivot()) * node.GetSize() : m_growsAbout;
}

void ReadableSize::Apply()
{
    const float stepBack = GameSystemRoot::StepBack();
    if (stepBack == m_stepBack)
        return;
    Node& node = *GetNode();
    // A rectangle that takes its picture's size has none until the layouts have run: it grows a frame later.
    if (m_growsFrom && node.GetSize() == Vec2{0})
        return;
    const float growth = std::clamp(SmallestSize * stepBack / SmallestWords(), 1.0f, stepBack);
    // Only its own growth is taken back, so that a scale given by the template or the code is kept.
    // The point that stays is kept where it is in the world, whatever units the parent measures in: a sign that is a
    // rectangle on a plain node is measured in canvas units, its position in world units.
    const Vec2 stays = node.LocalToWorld().Apply(GrowthCentre());
    node.SetScale(node.GetScale() * (growth / m_growth));
    node.SetPosition(Vec2{node.GetPosition()} + stays - node.LocalToWorld().Apply(GrowthCentre()));
    m_stepBack = stepBack;
    m_growth = growth;
}

float ReadableSize::SmallestWords() const
{
    float smallest = std::numeric_limits<float>::infinity();
    for (const Text* label : GetNode()->GetComponentsInChildren<Text>()) {
        float size = label->GetSmallestFontSize();
        for (const Node* step = label->GetNode(); step; step = step->GetParent())
            size *= std::abs(step->GetScale().y);
        smallest = std::min(smallest, size);
    }
    return smallest / m_growth;
}
