#pragma once

#include "core/BaseBehaviour.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Wired.h"

#include <string_view>
#include <vector>

/// A section of the shop: a title over a cell for each row of a table.
class UIShopItem : public BaseBehaviour {
public:
    /// Builds or refreshes the cells from the tables and the save.
    virtual void SetData() = 0;

protected:
    /// Gives each row a cell of its own, in order: `cell->SetData(row)`. Cells that are there already are used again.
    template <class Cell, class Rows>
    void FillCells(std::string_view templatePath, const Rows& rows)
    {
        std::size_t index = 0;
        const std::vector<Cell*> cells = m_transRootItem->GetComponentsInChildren<Cell>();
        for (const auto& row : rows) {
            Cell* cell =
                index < cells.size() ? cells[index] : Templates::Instantiate<Cell>(templatePath, m_transRootItem);
            if (cell)
                cell->SetData(row);
            ++index;
        }
    }

private:
    Wired<Node> m_transRootItem{this, "m_transRootItem"};
};
