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
    /// What the items are sorted by: small, so that sorting moves little.
    struct Place {
        Layer layer;
        int order;
        float nearness;
        uint32_t item;
    };

    void Visit(const Node& node, Inherited state);
    void Add(const Node& node, Graphic& graphic, const Inherited& state);
    Affine ToPixels(const Node& node, Layer layer) const;

    Affine m_farmToPixels, m_interfaceToPixels;
    bool m_isFarmDrawn = true;
    std::vector<Item> m_items;
    std::vector<Place> m_places;
};
