#pragma once

#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <vector>

/// The graphics that can be seen in one frame, from back to front.
class DrawList {
public:
    /// `viewport` is where the canvas lies in the window, in pixels.
    void Collect(const Node& root, const Affine& screenToPixels, const Rect& viewport);
    void Paint(Painter& painter) const;
    /// What Collect found, in the order it is painted.
    std::vector<Graphic*> Graphics() const;

    /// Nodes whose subtrees Collect leaves out. It is only compared with the nodes that it visits.
    void Hold(std::vector<const Node*> held) { m_held = std::move(held); }
    /// The held nodes that the last Collect reached, which would have been drawn.
    std::vector<const Node*> HeldReached() const;
    /// Collects only the subtree of a held node that `outer` reached, as `outer` would have collected it.
    void CollectHeld(const DrawList& outer, const Node& held);
    /// Collects only `node` and all below it, as Collect would once the node had moved by `move` in its parent's
    /// units, within the clips of the nodes above it, which stay where they are. Nothing when any of those is inactive.
    void CollectMoved(const Node& node, Vec2 move, const Affine& screenToPixels, const Rect& viewport);
    /// Asks, all at once and without waiting, for the memory that the last Collect read. The next one, and the step
    /// before it, read much the same, and drawing and sending the frame have since pushed it out of the caches.
    void AskForLastWalk() const;

private:
    /// What a node passes on to its children.
    struct Inherited {
        Layer layer;
        int order;
        float opacity;
        Rect clip;
    };
    struct Item {
        Graphic* graphic;
        Painter::Target target;
    };
    /// What the items are painted by, as one number: the layer, the order and the nearness, then the item's place in
    /// the walk, so that no two are equal and graphics otherwise alike keep the order of the tree.
    __extension__ typedef unsigned __int128 Place;
    static Place PlaceOf(Layer layer, int order, float nearness, uint32_t item);
    static uint32_t ItemOf(Place place) { return static_cast<uint32_t>(place); }

    /// Readies a walk of the tree drawn through `screenToPixels`.
    void BeginWalk(const Affine& screenToPixels);
    void Visit(const Node& node, Inherited state);
    void Add(const Node& node, Graphic& graphic, const Inherited& state);
    Affine ToPixels(const Node& node, Layer layer) const;

    struct Reached {
        const Node* node;
        Inherited state;
    };

    void Sort();
    /// Asks for the memory of the nodes that the walk will soon reach after `node`, as the last walk reached them.
    void AskAhead(const Node& node);

    /// Where a node that a walk reached keeps what the walk reads. The next frame only asks for that memory and never
    /// reads it: the node may be gone since.
    struct Walked {
        const void* node;
        const void* graphic;
        const void* children;
    };
    std::vector<Walked> m_walked, m_lastWalked;
    /// Where this walk stands in the last one: the visit after the last node that both reached.
    size_t m_lastVisit = 0;

    std::vector<const Node*> m_held;
    std::vector<Reached> m_heldReached;
    Affine m_farmToPixels, m_interfaceToPixels;
    bool m_isFarmDrawn = true;
    std::vector<Item> m_items;
    /// In the order of the walk until sorted, then in the order painted.
    std::vector<Place> m_places;
    /// Keeps what the last walk found for the next sort, and empties the lists for a new walk.
    void StartItems();
    /// Finds which item of this walk each item of the last one is, where it is still there.
    void MatchLastItems();
    static constexpr uint32_t NoItem = ~uint32_t{0};
    /// The places of the last walk in the order painted, and its graphics in the order of the walk.
    std::vector<Place> m_lastPlaces;
    std::vector<const Graphic*> m_lastGraphics;
    std::vector<uint32_t> m_lastToNow;
    std::vector<uint8_t> m_isMatched;
    std::vector<Place> m_sorting;
};
