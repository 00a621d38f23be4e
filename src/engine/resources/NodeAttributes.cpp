/*
 * Turns the attributes that any element may carry into a node's position, rectangle and display
 * settings. ConfigureNode leaves the rectangle to ConfigureRect, which gathers anchor, sizes and
 * pivot in one Frame before it touches the node. The order of reading is the order of precedence:
 * a later attribute replaces what an earlier one put into the Frame. Insets also move the pivot,
 * so that shift comes back to be added to the anchored position.
 */
#include "engine/resources/NodeAttributes.h"

#include "engine/scene/Attributes.h"
#include "engine/scene/Node.h"

namespace {

/// A width or height as written: a number, "auto" or "fill".
struct Length {
    static constexpr std::string_view Written = "a number, \"auto\" or \"fill\"";
    SizeRule rule = SizeRule::Content;
    float value = 0;
};

bool ParseValue(std::string_view text, Length& length)
{
    // Any other word counts as Fixed and must then parse as a number. The :: is needed because
    // this overload hides the global ones.
    length.rule = text == "auto" ? SizeRule::Content : text == "fill" ? SizeRule::Fill : SizeRule::Fixed;
    return length.rule != SizeRule::Fixed || ::ParseValue(text, length.value);
}

std::optional<Vec2> NamedSpot(std::string_view name)
{
    // Rows run from the bottom up, as y does, so halving the indices gives the share: "top-right"
    // is x 2, y 2, hence (1, 1), and "left" is (0, 0.5).
    static constexpr std::string_view Names[3][3] = {
        {"bottom-left", "bottom", "bottom-right"}, {"left", "center", "right"}, {"top-left", "top", "top-right"}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (Names[y][x] == name)
                return Vec2{x, y} / 2.0f;
    return std::nullopt;
}

/// A rectangle's place in its parent while it is being read.
struct Frame {
    Vec2 anchorMin{0.5f}, anchorMax{0.5f};
    Spot pivot;
    std::array<Length, 2> size;
};

void ReadAnchor(const Attributes& attributes, Frame& frame)
{
    const std::string* text = attributes.Find("anchor");
    std::vector<float> shares;
    if (!text) {
        return;
    } else if (*text == "fill") {
        frame.size.fill({SizeRule::Fill});
    } else if (const auto spot = NamedSpot(*text)) {
        // A named spot moves the pivot along, so "top-left" puts the node's own top left corner on
        // the parent's. Numbers leave the pivot in the centre.
        frame.anchorMin = frame.anchorMax = frame.pivot.share = *spot;
    } else if (::ParseValue(*text, shares) && (shares.size() == 2 || shares.size() == 4)) {
        frame.anchorMin = {shares[0], shares[1]};
        // With two numbers this is the same pair again, a point. "0 0 1 0" spans the width only,
        // so only the width becomes Fill.
        frame.anchorMax = {shares[shares.size() - 2], shares.back()};
        for (int axis = 0; axis < 2; ++axis)
            if (frame.anchorMin[axis] != frame.anchorMax[axis])
                frame.size[axis].rule = SizeRule::Fill;
    } else {
        attributes.Error("anchor", "an anchor is a word such as top-left, center or fill, or two or four numbers");
    }
}

void ReadSize(const Attributes& attributes, Frame& frame)
{
    // A single length serves both axes, being front and back at once.
    if (std::vector<Length> lengths; attributes.Read("size", lengths) && !lengths.empty())
        frame.size = {lengths.front(), lengths.back()};
    attributes.Read("width", frame.size[0]);
    attributes.Read("height", frame.size[1]);
}

/// Returns how far the inset moves the pivot.
Vec2 ConfigureRect(Node& node, const Attributes& attributes)
{
    Frame frame;
    ReadAnchor(attributes, frame);
    ReadSize(attributes, frame);
    attributes.Read("pivot", frame.pivot);
    const auto inset = attributes.Get("inset", Insets{});

    Vec2 sizeDelta{frame.size[0].value, frame.size[1].value};
    Vec2 shift{0};
    for (int axis = 0; axis < 2; ++axis) {
        if (frame.size[axis].rule != SizeRule::Fill)
            continue;
        // Filling from a point anchor means the whole parent; anchors already apart keep the share
        // they span.
        if (frame.anchorMin[axis] == frame.anchorMax[axis]) {
            frame.anchorMin[axis] = 0;
            frame.anchorMax[axis] = 1;
        }
        sizeDelta[axis] = -inset.Total()[axis];
        // With insets of 10 left and 30 right and a centred pivot, the width shrinks by 40 and the
        // pivot moves by 10 - 20 = -10.
        shift[axis] = Vec2{inset.left, inset.bottom}[axis] + frame.pivot.share[axis] * sizeDelta[axis];
    }

    Sizing sizing{.width = frame.size[0].rule, .height = frame.size[1].rule, .isFloating = attributes.Has("anchor")};
    attributes.Read("minWidth", sizing.min.x);
    attributes.Read("minHeight", sizing.min.y);
    attributes.Read("maxWidth", sizing.max.x);
    attributes.Read("maxHeight", sizing.max.y);

    if (attributes.Has("size") || attributes.Has("width") || attributes.Has("height") || attributes.Has("anchor"))
        node.MakeRect();
    node.SetSizing(sizing);
    node.SetAnchors(frame.anchorMin, frame.anchorMax);
    node.SetPivot(frame.pivot.share);
    node.SetSizeDelta(sizeDelta);
    return shift;
}

} // namespace

bool ParseValue(std::string_view text, Spot& value)
{
    const auto spot = NamedSpot(text);
    // Without a named spot the old share stays, for the numbers to replace.
    value.share = spot.value_or(value.share);
    return spot || ParseValue(text, value.share);
}

void ConfigureNode(Node& node, const Attributes& attributes)
{
    Vec3 position = attributes.Get("position", Vec3{0});
    attributes.Read("x", position.x);
    attributes.Read("y", position.y);
    attributes.Read("z", position.z);
    node.SetLocalPosition(position);
    node.SetAnchoredPosition(Vec2{position} + ConfigureRect(node, attributes));
    node.SetScale(attributes.Get("scale", Vec2{1}));
    node.SetRotation(attributes.Get("rotation", 0.0f));

    node.SetOpacity(attributes.Get("opacity", 1.0f));
    node.SetClipping(attributes.Get("clip", false));
    if (Vec2 extent{0}; attributes.Read("drawnExtent", extent))
        node.SetDrawnExtent(extent);
    if (int order = 0; attributes.Read("order", order))
        node.SetOrder(order);
    if (Layer layer{}; attributes.ReadChoice("layer", layer, {{"farm", Layer::Farm}, {"interface", Layer::Interface}}))
        node.SetLayer(layer);
    // Leaving touch out differs from "false", which makes the node ignore touches.
    if (bool touch = false; attributes.Read("touch", touch)) {
        node.SetTouchTarget(touch);
        node.SetIgnoresTouches(!touch);
    }
}
