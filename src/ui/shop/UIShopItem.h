#pragma once

#include "core/BaseBehaviour.h"
#include "engine/resources/Templates.h"

#include <string_view>
#include <vector>

/// A section of the shop: a title over a cell for each row of a table.
class UIShopItem : public BaseBehaviour {
public:
    /// Builds or refreshes the cells from the tables and the save.
    virtual void SetData() = 0;
};

/// Calls `SetData(row)` on one cell under `root` for each row, in order. Cells that are there already are used again.
template <class Cell, class Rows>
void FillCells(Node* root, std::string_view templatePath, const Rows& rows)
{
    const std::vector<Cell*> cells = root->GetComponentsInChildren<Cell>();
    auto next = cells.begin();
    for (const auto& row : rows)
        if (Cell* cell = next != cells.end() ? *next++ : Templates::Instantiate<Cell>(templatePath, root))
            cell->SetData(row);
    for (; next != cells.end(); ++next)
        (*next)->DestroyNode();
}
