/*
 * Measures rectangles from their content upward, then places them from the top down. Arrange fits
 * a node that no layout places, lets the node's own layout size and place its items, and only then
 * descends, because the layouts below work from the sizes just set. Widths are settled before
 * heights throughout, since the height of a layout or graphic may depend on the width it gets. Row
 * and Column hand spare length to filling items through ShareRoom, while Grid works with equal
 * cells. No measurement is kept between calls, so each pass reflects the current tree.
 */
#include "engine/widgets/Layout.h"

#include "engine/render/Graphic.h"
#include "engine/resources/NodeAttributes.h"
#include "engine/scene/Attributes.h"

#include <glm/vector_relational.hpp>

#include <algorithm>
#include <limits>
#include <numeric>

REGISTER_COMPONENT(Row);
REGISTER_COMPONENT(Column);
REGISTER_COMPONENT(Grid);

namespace {

bool IsItem(const Node& node)
{
    return node.GetParent() && node.GetParent()->GetLayout() && node.IsRect() && !node.GetSizing().isFloating;
}

float Gaps(std::size_t count, float gap)
{
    // The test also covers a count of zero, where the unsigned `count - 1` would wrap round to a
    // huge number.
    return count > 1 ? static_cast<float>(count - 1) * gap : 0;
}

float Sum(const std::vector<float>& lengths)
{
    return std::accumulate(lengths.begin(), lengths.end(), 0.0f);
}

/// Gives the items that fill equal shares of the room that the others leave, each within its least and most (its
/// `minHeight` and `maxHeight`, say): what one may not take goes to the others. Held at their least, they may overflow.
void ShareRoom(const std::vector<Node*>& items, SizeRule Sizing::*rule, std::vector<float>& lengths, float room)
{
    const int axis = rule == &Sizing::width ? 0 : 1;
    std::vector<std::size_t> fillers;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i]->GetSizing().*rule == SizeRule::Fill)
            fillers.push_back(i);
        else
            room -= lengths[i];
    }
    // The other items may already overflow. With no room left, the search below ends at a share
    // that holds every filler at its least.
    room = std::max(room, 0.0f);
    const auto lengthAt = [&](std::size_t i, float share) {
        const Sizing& sizing = items[i]->GetSizing();
        // Clamping needs an upper bound no lower than the lower one, so the least wins where the
        // two conflict.
        return std::clamp(share, sizing.min[axis], std::max(sizing.min[axis], sizing.max[axis]));
    };
    const auto takenAt = [&](float share) {
        float taken = 0;
        for (const std::size_t i : fillers)
            taken += lengthAt(i, share);
        return taken;
    };
    // What they take grows with the share, in straight pieces between their bounds: find the share that takes the room.
    std::vector<float> bounds{0};
    for (const std::size_t i : fillers)
        for (const float bound : {items[i]->GetSizing().min[axis], items[i]->GetSizing().max[axis]})
            if (bound < std::numeric_limits<float>::max())
                bounds.push_back(bound);
    std::ranges::sort(bounds);
    // Beyond the last bound only fillers without a most still grow, and they split the rest
    // evenly. With room for 300, one filler of at most 80 and one unbounded, both take 80 at the
    // last bound, and the remaining 140 raises the share to 220. If every filler is bounded, room
    // may stay over for the alignment to use.
    float share = bounds.back();
    const auto unbounded = std::ranges::count_if(
        fillers, [&](std::size_t i) { return items[i]->GetSizing().max[axis] == std::numeric_limits<float>::max(); });
    if (unbounded > 0)
        share += (room - takenAt(share)) / static_cast<float>(unbounded);
    // The first piece that reaches the room holds the answer. With room for 100, one filler of at
    // least 70 and one without bounds, a share of 0 takes 70 and a share of 70 takes 140, so the
    // share becomes 30 and the lengths 70 and 30. A flat piece, as between equal bounds, would
    // divide by zero and uses its end instead.
    for (std::size_t k = 1; k < bounds.size(); ++k) {
        const float before = takenAt(bounds[k - 1]), after = takenAt(bounds[k]);
        if (after >= room) {
            share = after > before ? bounds[k - 1] + (room - before) / (after - before) * (bounds[k] - bounds[k - 1])
                                   : bounds[k];
            break;
        }
    }
    for (const std::size_t i : fillers)
        lengths[i] = lengthAt(i, share);
}

} // namespace

void Layout::Configure(const Attributes& attributes)
{
    attributes.Read("gap", m_gap);
    attributes.Read("padding", m_padding);
    // `m_align` runs downward, so the vertical share is turned round: a share of (0, 1) becomes
    // (0, 0), the top left.
    if (Spot spot; attributes.Read("align", spot))
        m_align = {spot.share.x, 1 - spot.share.y};
}

void Layout::OnAttach()
{
    GetNode()->MakeRect();
    GetNode()->m_layout = this;
}

void Layout::Arrange(Node& node)
{
    // An item already got its size from the layout above it, and fitting it again would undo its
    // share of the room.
    if (node.IsRect() && !IsItem(node))
        FitToContent(node);
    ArrangeBelow(node);
}

void Layout::FitToContent(Node& node)
{
    // On a stretched axis the size also depends on the parent, so the size delta is left alone.
    const auto isStretched = glm::notEqual(node.GetAnchorMin(), node.GetAnchorMax());
    if (node.GetSizing().width == SizeRule::Content && !isStretched.x)
        node.SetSizeDelta({WidthOf(node), node.GetSizeDelta().y});
    // The height is measured at the width as it stands after the step above, so the two must keep
    // this order.
    if (node.GetSizing().height == SizeRule::Content && !isStretched.y)
        node.SetSizeDelta({node.GetSizeDelta().x, HeightOf(node, node.GetSize().x)});
}

void Layout::ArrangeBelow(Node& node)
{
    // Items are placed before the descent, because each child's own layout starts from the size
    // set here.
    if (Layout* layout = node.GetLayout())
        layout->PlaceItems(node.GetSize() - layout->m_padding.Total());
    for (const auto& child : node.Children())
        if (child->IsActiveSelf())
            Arrange(*child);
}

std::vector<Node*> Layout::Items() const
{
    std::vector<Node*> items;
    for (const auto& child : GetNode()->Children())
        if (child->IsActiveSelf() && IsItem(*child))
            items.push_back(child.get());
    return items;
}

// Recurses through ContentWidth into nested layouts. A filling item counts with the width of its
// content, so a parent that fits its content reserves that much before any room is shared.
float Layout::WidthOf(const Node& node)
{
    const Sizing& sizing = node.GetSizing();
    if (sizing.width == SizeRule::Fixed)
        return node.GetSize().x;
    float width = 0;
    if (const Layout* layout = node.GetLayout())
        width = layout->ContentWidth() + layout->m_padding.Total().x;
    else if (const Graphic* graphic = node.GetGraphic())
        width = graphic->PreferredWidth();
    return std::max(sizing.min.x, std::min(width, sizing.max.x));
}

// `width` is the outer width. A layout's items get what its padding leaves, 180 of 200 with 10 on
// either side, and the vertical padding is added to their height afterwards.
float Layout::HeightOf(const Node& node, float width)
{
    const Sizing& sizing = node.GetSizing();
    if (sizing.height == SizeRule::Fixed)
        return node.GetSize().y;
    float height = 0;
    if (const Layout* layout = node.GetLayout())
        height = layout->ContentHeight(width - layout->m_padding.Total().x) + layout->m_padding.Total().y;
    else if (const Graphic* graphic = node.GetGraphic())
        height = graphic->PreferredHeight(width);
    return std::max(sizing.min.y, std::min(height, sizing.max.y));
}

// Only a width that follows content can give way. A layout can shrink if some item in it fills or
// can itself shrink; without a layout, the graphic decides.
bool Layout::CanShrink(const Node& node)
{
    if (node.GetSizing().width != SizeRule::Content)
        return false;
    if (const Layout* layout = node.GetLayout())
        return std::ranges::any_of(layout->Items(), [](const Node* item) {
            return item->GetSizing().width == SizeRule::Fill || CanShrink(*item);
        });
    return node.GetGraphic() && node.GetGraphic()->CanShrink();
}

void Layout::Place(Node& item, Vec2 corner, Vec2 size) const
{
    // Corners count down from the top left but anchored positions count up, hence the flipped
    // sign. Without padding, a 100 by 40 item with a central pivot and its corner at (0, 0) is
    // positioned at (50, -20).
    const Vec2 toPivot{item.GetPivot().x * size.x, (1 - item.GetPivot().y) * size.y};
    item.SetAnchors({0, 1}, {0, 1});
    item.SetSizeDelta(size);
    item.SetAnchoredPosition((Vec2{m_padding.left, m_padding.top} + corner + toPivot) * Vec2{1, -1});
}

float Row::ContentWidth() const
{
    const auto items = Items();
    float width = Gaps(items.size(), m_gap.x);
    for (const Node* item : items)
        width += WidthOf(*item);
    return width;
}

// Measuring and placing both use these widths, so the height a row asks for matches the widths its
// items receive.
std::vector<float> Row::ItemWidths(float innerWidth) const
{
    const auto items = Items();
    const float room = innerWidth - Gaps(items.size(), m_gap.x);
    std::vector<float> widths;
    for (const Node* item : items)
        widths.push_back(WidthOf(*item));
    ShareRoom(items, &Sizing::width, widths, room);

    constexpr float RoundingSlack = 0.01f;
    // Shrinkable items give up the excess in proportion to their widths. With room for 200 and
    // widths of 80 fixed, 120 and 60, the excess of 60 over a shrinkable 180 leaves two thirds: 80
    // and 40. The slack keeps rounding errors from triggering this.
    if (const float excess = Sum(widths) - room; excess > RoundingSlack) {
        float shrinkable = 0;
        for (std::size_t i = 0; i < items.size(); ++i)
            shrinkable += CanShrink(*items[i]) ? widths[i] : 0;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (shrinkable > 0 && CanShrink(*items[i]))
                widths[i] *= Clamp01(1 - excess / shrinkable);
    }
    return widths;
}

float Row::ContentHeight(float innerWidth) const
{
    const auto items = Items();
    const auto widths = ItemWidths(innerWidth);
    float height = 0;
    for (std::size_t i = 0; i < items.size(); ++i)
        height = std::max(height, HeightOf(*items[i], widths[i]));
    return height;
}

void Row::PlaceItems(Vec2 innerSize)
{
    const auto items = Items();
    const auto widths = ItemWidths(innerSize.x);
    // Spare room is negative when the items overflow, so a centred row sticks out equally at both
    // ends.
    float x = (innerSize.x - Sum(widths) - Gaps(items.size(), m_gap.x)) * m_align.x;
    for (std::size_t i = 0; i < items.size(); ++i) {
        Node& item = *items[i];
        // Across the row a filler takes the row's height within its bounds, and the row's alignment places the rest.
        const Sizing& sizing = item.GetSizing();
        const float height = sizing.height == SizeRule::Fill ? std::clamp(innerSize.y, sizing.min.y, sizing.max.y)
                                                             : HeightOf(item, widths[i]);
        Place(item, {x, (innerSize.y - height) * m_align.y}, {widths[i], height});
        x += widths[i] + m_gap.x;
    }
}

float Column::ContentWidth() const
{
    float width = 0;
    for (const Node* item : Items())
        width = std::max(width, WidthOf(*item));
    return width;
}

float Column::ItemWidth(const Node& item, float innerWidth)
{
    if (item.GetSizing().width == SizeRule::Fill)
        return innerWidth;
    const float width = WidthOf(item);
    // An item that cannot shrink keeps its width and may stick out of the column.
    return width > innerWidth && CanShrink(item) ? innerWidth : width;
}

float Column::ContentHeight(float innerWidth) const
{
    const auto items = Items();
    float height = Gaps(items.size(), m_gap.y);
    for (const Node* item : items)
        height += HeightOf(*item, ItemWidth(*item, innerWidth));
    return height;
}

void Column::PlaceItems(Vec2 innerSize)
{
    const auto items = Items();
    const float room = innerSize.y - Gaps(items.size(), m_gap.y);
    std::vector<float> widths, heights;
    for (const Node* item : items) {
        widths.push_back(ItemWidth(*item, innerSize.x));
        heights.push_back(HeightOf(*item, widths.back()));
    }
    // Replaces only the fillers' heights; the others keep those measured at their final widths.
    ShareRoom(items, &Sizing::height, heights, room);

    float y = (room - Sum(heights)) * m_align.y;
    for (std::size_t i = 0; i < items.size(); ++i) {
        Place(*items[i], {(innerSize.x - widths[i]) * m_align.x, y}, {widths[i], heights[i]});
        y += heights[i] + m_gap.y;
    }
}

void Grid::Configure(const Attributes& attributes)
{
    Layout::Configure(attributes);
    attributes.Read("columns", m_columns);
    attributes.Read("cell", m_cell);
    attributes.Read("centerLastRow", m_centerLastRow);
    // The column count is used as a divisor.
    m_columns = std::max(m_columns, 1);
}

Vec2 Grid::CellSize() const
{
    if (m_cell != Vec2{0})
        return m_cell;
    // Width and height may come from different items: 80 by 20 and 50 by 60 give a cell of 80 by
    // 60.
    Vec2 cell{0};
    for (const Node* item : Items()) {
        const float width = WidthOf(*item);
        cell = glm::max(cell, Vec2{width, HeightOf(*item, width)});
    }
    return cell;
}

float Grid::ContentWidth() const
{
    return static_cast<float>(m_columns) * CellSize().x + Gaps(m_columns, m_gap.x);
}

float Grid::ContentHeight(float) const
{
    // Rounds up, so 7 items in 3 columns take 3 rows.
    const std::size_t rows = (Items().size() + m_columns - 1) / m_columns;
    return static_cast<float>(rows) * CellSize().y + Gaps(rows, m_gap.y);
}

void Grid::PlaceItems(Vec2 innerSize)
{
    const auto items = Items();
    const Vec2 cell = CellSize();
    const Vec2 origin = (innerSize - Vec2{ContentWidth(), ContentHeight(innerSize.x)}) * m_align;
    const std::size_t columns = m_columns, inLastRow = items.size() % columns;
    // When the last row is full this lies past the last item, and nothing is shifted.
    const std::size_t lastRowStart = inLastRow == 0 ? items.size() : items.size() - inLastRow;
    for (std::size_t i = 0; i < items.size(); ++i) {
        Node& item = *items[i];
        // Only fixed lengths are kept, centred in the cell; the others take the cell's.
        const Vec2 size{item.GetSizing().width == SizeRule::Fixed ? item.GetSize().x : cell.x,
                        item.GetSizing().height == SizeRule::Fixed ? item.GetSize().y : cell.y};
        Vec2 corner = origin + Vec2{i % columns, i / columns} * (cell + m_gap) + (cell - size) / 2.0f;
        // Shifts by half the empty columns: one item in 3 columns, with cells 100 wide and gaps of
        // 10, moves by 110 into the middle column.
        if (m_centerLastRow && i >= lastRowStart)
            corner.x += static_cast<float>(columns - inLastRow) * (cell.x + m_gap.x) / 2;
        Place(item, corner, size);
    }
}
