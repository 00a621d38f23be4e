#include "engine/render/DrawList.h"

#include "engine/base/Prefetch.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"

#include <algorithm>
#include <bit>

void DrawList::BeginWalk(const Affine& screenToPixels)
{
    m_farmToPixels = screenToPixels * View::Of(Layer::Farm).WorldToScreenMatrix();
    m_interfaceToPixels = screenToPixels * View::Of(Layer::Interface).WorldToScreenMatrix();
    m_isFarmDrawn = !Camera::Main() || Camera::Main()->IsDrawing();
    StartItems();
    m_heldReached.clear();
    std::swap(m_walked, m_lastWalked);
    m_walked.clear();
    m_lastVisit = 0;
}

void DrawList::Collect(const Node& root, const Affine& screenToPixels, const Rect& viewport)
{
    BeginWalk(screenToPixels);
    Visit(root, {root.GetLayer(), root.GetOrder(), 1, viewport});
    Sort();
}

DrawList::Place DrawList::PlaceOf(Layer layer, int order, float nearness, uint32_t item)
{
    // Each part as an unsigned number in the same order. Adding zero makes -0 and 0 alike, as they compare.
    const uint64_t rank =
        (uint64_t{static_cast<uint32_t>(layer)} << 32) | (static_cast<uint32_t>(order) ^ 0x8000'0000u);
    const uint32_t bits = std::bit_cast<uint32_t>(nearness + 0.0f);
    const uint32_t depth = (bits & 0x8000'0000u) ? ~bits : bits | 0x8000'0000u;
    return (Place{rank} << 64) | (uint64_t{depth} << 32) | item;
}

void DrawList::StartItems()
{
    std::swap(m_places, m_lastPlaces);
    m_places.clear();
    m_lastGraphics.clear();
    for (const Item& item : m_items)
        m_lastGraphics.push_back(item.graphic);
    m_items.clear();
}

void DrawList::Sort()
{
    // The walk mostly finds what the frame before found, in the same order, so laid out as the last sort left them
    // the places are nearly in order already: each is moved back past the few that it should come before. Should that
    // take long, much has changed, and they are sorted whole. Places are never equal, so both end alike.
    const size_t count = m_places.size();
    MatchLastItems();
    m_sorting.clear();
    for (const Place last : m_lastPlaces) {
        if (const uint32_t item = m_lastToNow[ItemOf(last)]; item != NoItem)
            m_sorting.push_back(m_places[item]);
    }
    for (size_t item = 0; item < count; ++item) {
        if (!m_isMatched[item])
            m_sorting.push_back(m_places[item]);
    }
    const size_t mostMoves = 8 * count;
    size_t moves = 0;
    for (size_t index = 1; index < count && moves <= mostMoves; ++index) {
        const Place place = m_sorting[index];
        size_t to = index;
        for (; to > 0 && place < m_sorting[to - 1]; --to)
            m_sorting[to] = m_sorting[to - 1];
        m_sorting[to] = place;
        moves += index - to;
    }
    if (moves > mostMoves)
        std::ranges::sort(m_sorting);
    std::swap(m_places, m_sorting);
}

void DrawList::MatchLastItems()
{
    // Both lists go down the tree in the same order, and differ only where graphics came into sight or went out of it.
    // A graphic of the last list is only compared by its address, never read: it may be gone since.
    constexpr size_t Ahead = 8;
    m_lastToNow.assign(m_lastGraphics.size(), NoItem);
    m_isMatched.assign(m_items.size(), 0);
    size_t last = 0;
    for (size_t item = 0; item < m_items.size() && last < m_lastGraphics.size(); ++item) {
        const size_t end = std::min(last + Ahead, m_lastGraphics.size());
        size_t found = last;
        while (found < end && m_lastGraphics[found] != m_items[item].graphic)
            ++found;
        if (found < end) {
            m_lastToNow[found] = static_cast<uint32_t>(item);
            m_isMatched[item] = 1;
            last = found + 1;
        }
    }
}

std::vector<const Node*> DrawList::HeldReached() const
{
    std::vector<const Node*> nodes;
    for (const Reached& reached : m_heldReached)
        nodes.push_back(reached.node);
    return nodes;
}

void DrawList::CollectHeld(const DrawList& outer, const Node& held)
{
    m_farmToPixels = outer.m_farmToPixels;
    m_interfaceToPixels = outer.m_interfaceToPixels;
    m_isFarmDrawn = outer.m_isFarmDrawn;
    StartItems();
    m_held.clear();
    m_heldReached.clear();
    std::swap(m_walked, m_lastWalked);
    m_walked.clear();
    m_lastVisit = 0;
    for (const Reached& reached : outer.m_heldReached) {
        if (reached.node == &held)
            Visit(held, reached.state);
    }
    Sort();
}

void DrawList::CollectMoved(const Node& node, Vec2 move, const Affine& screenToPixels, const Rect& viewport)
{
    BeginWalk(screenToPixels);
    m_held.clear();
    Inherited state{node.GetLayer(), node.GetOrder(), 1, viewport};
    for (const Node* above = node.GetParent(); above; above = above->GetParent()) {
        if (!above->IsActiveSelf())
            return;
        state.opacity *= above->GetOpacity();
        if (above->IsClipping())
            state.clip = state.clip.Intersection(ToPixels(*above, above->GetLayer()).Bounds(above->GetRect()));
    }
    if (state.opacity <= 0 || state.clip.IsEmpty())
        return;
    if (const Node* parent = node.GetParent()) {
        const Vec2 shift = ToPixels(*parent, state.layer).ApplyToVector(move);
        m_farmToPixels.origin += shift;
        m_interfaceToPixels.origin += shift;
    }
    Visit(node, state);
    Sort();
}

void DrawList::Paint(Painter& painter) const
{
    // Painting a graphic waits on memory: the graphic, what it painted last and what that holds lie apart. The order
    // is known, so each is asked for a few graphics ahead, in the order that they are reached.
    constexpr size_t Ahead = 8;
    const size_t count = m_places.size();
    for (size_t index = 0; index < count; ++index) {
        if (index + Ahead < count)
            __builtin_prefetch(m_items[ItemOf(m_places[index + Ahead])].graphic);
        if (index + Ahead / 2 < count)
            m_items[ItemOf(m_places[index + Ahead / 2])].graphic->PrefetchKept();
        if (index + Ahead / 4 < count)
            m_items[ItemOf(m_places[index + Ahead / 4])].graphic->PrefetchKeptContents();
        const Item& item = m_items[ItemOf(m_places[index])];
        painter.Paint(*item.graphic, item.target);
    }
}

std::vector<Graphic*> DrawList::Graphics() const
{
    std::vector<Graphic*> graphics;
    graphics.reserve(m_places.size());
    for (const Place place : m_places)
        graphics.push_back(m_items[ItemOf(place)].graphic);
    return graphics;
}

void DrawList::Visit(const Node& node, Inherited state)
{
    AskAhead(node);
    m_walked.push_back({&node, node.GetGraphic(), node.Children().data()});
    if (!m_held.empty() && std::ranges::count(m_held, &node) > 0) {
        m_heldReached.push_back({&node, state});
        return;
    }
    state.opacity *= node.GetOpacity();
    if (!node.IsActiveSelf() || state.opacity <= 0)
        return;
    state.layer = node.GetOwnLayer().value_or(state.layer);
    state.order = node.GetOwnOrder().value_or(state.order);
    if (const std::optional<Vec2>& extent = node.GetDrawnExtent()) {
        const Rect box = ToPixels(node, state.layer).Bounds({*extent * -0.5f, *extent * 0.5f});
        if (box.Intersection(state.clip).IsEmpty())
            return;
    }

    if (Graphic* graphic = node.GetGraphic(); graphic && graphic->IsEnabled() && graphic->GetColor().a > 0)
        Add(node, *graphic, state);
    if (node.IsClipping())
        state.clip = state.clip.Intersection(ToPixels(node, state.layer).Bounds(node.GetRect()));
    if (state.clip.IsEmpty())
        return;
    // The children lie apart in memory: asking for them all at once overlaps the waits for them.
    for (const auto& child : node.Children())
        __builtin_prefetch(child.get());
    for (const auto& child : node.Children())
        Visit(*child, state);
}

void DrawList::AskAhead(const Node& node)
{
    // Most of the tree is as it was in the frame before, so the walk goes the same way: the nodes are asked for well
    // ahead, and their graphics and lists of children, which are found only once the node has come, half as far.
    // Where a branch came into sight or went out of it, the walk finds its place in the last one again a little on.
    constexpr size_t NodesAhead = 16;
    constexpr size_t NodeBytes = 3 * CacheLineBytes;
    constexpr size_t LongestSkip = 64;
    if (m_lastVisit < m_lastWalked.size() && m_lastWalked[m_lastVisit].node == &node) {
        ++m_lastVisit;
    } else {
        const size_t end = std::min(m_lastVisit + LongestSkip, m_lastWalked.size());
        for (size_t later = m_lastVisit + 1; later < end; ++later) {
            if (m_lastWalked[later].node == &node) {
                m_lastVisit = later + 1;
                break;
            }
        }
    }
    const size_t visit = m_lastVisit;
    if (visit + NodesAhead < m_lastWalked.size())
        Prefetch(m_lastWalked[visit + NodesAhead].node, NodeBytes);
    if (visit + NodesAhead / 2 < m_lastWalked.size()) {
        const Walked& soon = m_lastWalked[visit + NodesAhead / 2];
        Prefetch(soon.graphic, 2 * CacheLineBytes);
        Prefetch(soon.children);
    }
}

void DrawList::AskForLastWalk() const
{
    // A loop of asks for addresses known in advance has many on their way at once, where the walk itself waits for
    // each node before it learns where the next lies. A node's first four lines hold what the walk and the step read.
    constexpr size_t NodeBytes = 4 * CacheLineBytes;
    for (const Walked& walked : m_walked) {
        Prefetch(walked.node, NodeBytes);
        if (walked.graphic)
            Prefetch(walked.graphic, 2 * CacheLineBytes);
        if (walked.children)
            Prefetch(walked.children);
    }
}

void DrawList::Add(const Node& node, Graphic& graphic, const Inherited& state)
{
    if (state.layer == Layer::Farm && !m_isFarmDrawn)
        return;
    const Affine toPixels = ToPixels(node, state.layer);
    const Rect visible = toPixels.Bounds(graphic.PaintBounds()).Intersection(state.clip);
    // Written so that a transform that is not a number is left out too.
    if (visible.IsEmpty() || !(std::abs(toPixels.Determinant()) > 0))
        return;
    const float nearness = state.layer == Layer::Farm ? -node.GetPosition().z : 0;
    m_places.push_back(PlaceOf(state.layer, state.order, nearness, static_cast<uint32_t>(m_items.size())));
    m_items.push_back({&graphic, {toPixels, state.clip, visible, state.opacity}});
}

Affine DrawList::ToPixels(const Node& node, Layer layer) const
{
    return (layer == Layer::Farm ? m_farmToPixels : m_interfaceToPixels) * node.LocalToWorld();
}
