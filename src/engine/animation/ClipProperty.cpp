/*
 * Holds the table of what an animation clip can drive on a node. Each row ties a name to a kind of
 * value, a demand on the node's graphic, a reader and a writer. Find looks a row up by name, and
 * Suits must accept a node before the row's reader or writer is called on it. Values pass through
 * ClipValue, as up to four numbers or a sprite.
 */
#include "engine/animation/Clip.h"
#include "engine/render/Image.h"

namespace {

using Kind = ClipProperty::Kind;
using Needs = ClipProperty::Needs;
using Value = const ClipValue&;

// Numbers that are not given stay 0, and the sprite keeps its default.
ClipValue Of(float x, float y = 0, float z = 0, float w = 0)
{
    return {{x, y, z, w}};
}

ClipValue Of(Vec2 pair)
{
    return Of(pair.x, pair.y);
}

ClipValue Of(Color color)
{
    return Of(color.r, color.g, color.b, color.a);
}

float Number(Value value)
{
    return value.numbers[0];
}

Vec2 Pair(Value value)
{
    return {value.numbers[0], value.numbers[1]};
}

// The cast is unchecked, so Suits must already have confirmed that the graphic is an Image.
Image& ImageOf(const Node& node)
{
    return *static_cast<Image*>(node.GetGraphic());
}

// The reader ignores the node and gives the default of a fresh Pose, whatever pose the node has at
// the moment.
template <Vec2 Pose::*Member>
constexpr ClipProperty PosePair(std::string_view name)
{
    return {name, Kind::Pair, Needs::Nothing, [](const Node&) { return Of(Pose{}.*Member); },
            [](Node& node, Value value) {
                // The whole pose is read, changed in one member and written back, so "move",
                // "scale" and "rotation" can run together without undoing each other.
                Pose pose = node.GetPose();
                pose.*Member = Pair(value);
                node.SetPose(pose);
            }};
}

// Axis 0 is x and 1 is y. The other coordinate is written back as it was.
template <Vec2 Pose::*Member, int Axis>
constexpr ClipProperty PoseAxis(std::string_view name)
{
    return {name, Kind::Number, Needs::Nothing, [](const Node&) { return Of((Pose{}.*Member)[Axis]); },
            [](Node& node, Value value) {
                Pose pose = node.GetPose();
                (pose.*Member)[Axis] = Number(value);
                node.SetPose(pose);
            }};
}

void WriteRotation(Node& node, Value value)
{
    Pose pose = node.GetPose();
    pose.rotation = Number(value);
    node.SetPose(pose);
}

void WriteColor(Node& node, Value value)
{
    const auto [r, g, b, a] = value.numbers;
    node.GetGraphic()->SetColor({r, g, b, a});
}

// A row whose functions call ImageOf must ask for Needs::Image, and one that uses the graphic for
// at least Needs::Graphic. A switch travels as a number, where 0 is off and anything else is on.
constexpr ClipProperty Properties[] = {
    PosePair<&Pose::offset>("move"),
    PoseAxis<&Pose::offset, 0>("x"),
    PoseAxis<&Pose::offset, 1>("y"),
    PosePair<&Pose::scale>("scale"),
    PoseAxis<&Pose::scale, 0>("scaleX"),
    PoseAxis<&Pose::scale, 1>("scaleY"),
    {"rotation", Kind::Number, Needs::Nothing, [](const Node&) { return Of(0); }, WriteRotation},
    {"opacity", Kind::Number, Needs::Nothing, [](const Node& node) { return Of(node.GetOpacity()); },
     [](Node& node, Value value) { node.SetOpacity(Clamp01(Number(value))); }},
    {"active", Kind::Switch, Needs::Nothing, [](const Node& node) { return Of(node.IsActiveSelf()); },
     [](Node& node, Value value) { node.SetActive(Number(value) != 0); }},
    {"width", Kind::Number, Needs::Nothing, [](const Node& node) { return Of(node.GetSize().x); },
     [](Node& node, Value value) { node.SetWidth(Number(value)); }},
    {"height", Kind::Number, Needs::Nothing, [](const Node& node) { return Of(node.GetSize().y); },
     [](Node& node, Value value) { node.SetHeight(Number(value)); }},
    {"color", Kind::Color, Needs::Graphic, [](const Node& node) { return Of(node.GetGraphic()->GetColor()); },
     WriteColor},
    {"sprite", Kind::Sprite, Needs::Image,
     [](const Node& node) {
         return ClipValue{{}, ImageOf(node).GetSprite()};
     },
     [](Node& node, Value value) {
         // Setting is skipped when the sprite is already the one shown.
         if (ImageOf(node).GetSprite() != value.sprite)
             ImageOf(node).SetSprite(value.sprite);
     }},
    {"fill", Kind::Number, Needs::Image, [](const Node& node) { return Of(ImageOf(node).GetFillAmount()); },
     [](Node& node, Value value) { ImageOf(node).SetFillAmount(Number(value)); }},
    {"scroll", Kind::Pair, Needs::Image, [](const Node& node) { return Of(ImageOf(node).GetScrollOffset()); },
     [](Node& node, Value value) { ImageOf(node).SetScrollOffset(Pair(value)); }},
    {"shine", Kind::Number, Needs::Image, [](const Node& node) { return Of(ImageOf(node).GetShine()); },
     [](Node& node, Value value) { ImageOf(node).SetShine(Number(value)); }},
};

} // namespace

// The match is exact, case included, and an unknown name gives null. The result points into the
// static table, so it stays valid and must not be freed.
const ClipProperty* ClipProperty::Find(std::string_view name)
{
    const auto property = std::ranges::find(Properties, name, &ClipProperty::name);
    return property == std::end(Properties) ? nullptr : property;
}

bool ClipProperty::Suits(const Node& node) const
{
    // A cast of null gives null, so a node without a graphic fails both the Graphic and the Image
    // demand.
    return needs == Needs::Nothing || (needs == Needs::Graphic && node.GetGraphic()) ||
           dynamic_cast<const Image*>(node.GetGraphic());
}
