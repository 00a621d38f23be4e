#pragma once

#include "engine/scene/Node.h"

#include <vector>

/// Places its node's active rectangles in sibling order, except those that have an anchor of their own.
class Layout : public Component {
public:
    /// Sizes the rectangles that follow their content, and runs the layouts, at and below a node.
    static void Arrange(Node& node);

    void Configure(const Attributes& attributes) override;

protected:
    void OnAttach() override;

    virtual float ContentWidth() const = 0;
    virtual float ContentHeight(float innerWidth) const = 0;
    virtual void PlaceItems(Vec2 innerSize) = 0;

    std::vector<Node*> Items() const;
    static float WidthOf(const Node& node);
    static float HeightOf(const Node& node, float width);
    static bool CanShrink(const Node& node);
    /// `corner` is the item's top left, measured rightward and downward from inside the padding.
    void Place(Node& item, Vec2 corner, Vec2 size) const;

    Vec2 m_gap{0};
    /// Where the items gather when there is room to spare, from (0, 0) at the top left to (1, 1).
    Vec2 m_align{0.5f};

private:
    static void ArrangeBelow(Node& node);
    static void FitToContent(Node& node);

    Insets m_padding;
};

class Row : public Layout {
    float ContentWidth() const override;
    float ContentHeight(float innerWidth) const override;
    void PlaceItems(Vec2 innerSize) override;
    std::vector<float> ItemWidths(float innerWidth) const;
};

class Column : public Layout {
    float ContentWidth() const override;
    float ContentHeight(float innerWidth) const override;
    void PlaceItems(Vec2 innerSize) override;
    static float ItemWidth(const Node& item, float innerWidth);
};

/// Rows of equal cells, as large as the largest item unless `cell` says otherwise.
class Grid : public Layout {
public:
    void Configure(const Attributes& attributes) override;

private:
    float ContentWidth() const override;
    float ContentHeight(float innerWidth) const override;
    void PlaceItems(Vec2 innerSize) override;
    Vec2 CellSize() const;

    int m_columns = 1;
    Vec2 m_cell{0};
    /// A last row shorter than the others stands in the middle of the grid's width rather than at its start.
    bool m_centerLastRow = false;
};
