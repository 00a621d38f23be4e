#pragma once

#include "engine/widgets/ScrollView.h"

#include <string>
#include <vector>

/// A vertical list or grid of any length that keeps only the visible cells alive.
class RecyclingList : public ScrollView {
public:
    /// Fills a cell with the item at an index. Cells are reused, so it must set everything.
    using Binder = Callback<Node*, int>;

    /// Keeps the scroll position as far as the new count allows.
    void SetItems(int count, Binder bind);
    /// Fills the visible cells again.
    void Refresh();
    void ScrollToItem(int index);
    int ItemCount() const { return m_count; }
    /// Null when the item is out of view.
    Node* GetCell(int index) const;

    void Configure(const Attributes& attributes) override;

private:
    struct Cell {
        Ref<Node> node;
        int index = -1;
    };

    void OnAttach() override;
    void OnLateUpdate() override;
    void ShowVisibleCells();
    Cell* FreeCell();

    std::string m_cellTemplate;
    Vec2 m_cellSize{100}, m_gap{0};
    Insets m_padding;
    int m_columns = 1;
    int m_count = 0;
    Binder m_bind;
    std::vector<Cell> m_cells;
};
