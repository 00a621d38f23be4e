/*
 * Shows a long list through a small pool of nodes. SetItems sizes the content for the whole count,
 * and ShowVisibleCells, also run on every late update, frees the cells that left the view and
 * binds cells to the items that entered it. An index of -1 marks a free cell; the pool grows when
 * none is free and does not shrink.
 */
#include "engine/widgets/RecyclingList.h"

#include "engine/resources/Templates.h"
#include "engine/scene/Attributes.h"

#include <cmath>

REGISTER_COMPONENT(RecyclingList);

void RecyclingList::Configure(const Attributes& attributes)
{
    ScrollView::Configure(attributes);
    if (!attributes.Read("item", m_cellTemplate) || !Templates::Exists(m_cellTemplate))
        attributes.Error("item", "a RecyclingList needs item=\"the path of its cells' template\"");
    attributes.Read("cell", m_cellSize);
    attributes.Read("columns", m_columns);
    attributes.Read("gap", m_gap);
    attributes.Read("padding", m_padding);
    m_columns = std::max(m_columns, 1);
    m_cellSize = glm::max(m_cellSize, Vec2{1});
}

void RecyclingList::OnAttach()
{
    ScrollView::OnAttach();
    Node::CreateRect("Content", GetNode())->SetPivot({0.5f, 1});
}

void RecyclingList::SetItems(int count, Binder bind)
{
    m_count = std::max(count, 0);
    m_bind = std::move(bind);
    const Vec2 cells{m_columns, (m_count + m_columns - 1) / m_columns};
    // The last row and column have no gap after them: 10 items in 3 columns make 4 rows, which at
    // a height of 100 and a gap of 10 come to 430 plus padding.
    GetContent()->SetSize(cells * (m_cellSize + m_gap) - m_gap + m_padding.Total());
    SetOffset(GetOffset());
    Refresh();
}

void RecyclingList::Refresh()
{
    // The binder may call back into the list and grow `m_cells`, so the loop goes by index and
    // works on a copy of the cell.
    for (std::size_t i = 0; i < m_cells.size(); ++i)
        if (const Cell cell = m_cells[i]; cell.index >= 0 && cell.index < m_count)
            m_bind(cell.node, cell.index);
    ShowVisibleCells();
}

void RecyclingList::ScrollToItem(int index)
{
    SetOffset({0, static_cast<float>(index / m_columns) * (m_cellSize.y + m_gap.y)});
    // Filling the view now lets GetCell find the item before the next late update.
    ShowVisibleCells();
}

Node* RecyclingList::GetCell(int index) const
{
    const auto cell = std::ranges::find(m_cells, index, &Cell::index);
    // Without the sign check, -1 would match a free cell.
    return index >= 0 && cell != m_cells.end() ? cell->node.Get() : nullptr;
}

void RecyclingList::OnLateUpdate()
{
    ScrollView::OnLateUpdate();
    ShowVisibleCells();
}

void RecyclingList::ShowVisibleCells()
{
    const Vec2 pitch = m_cellSize + m_gap;
    const float top = GetOffset().y - m_padding.top;
    // Partly visible rows count: in one column with a pitch of 110, a top of 250 and a view 320
    // high, items 2 to 5 are shown.
    const int first = std::max(static_cast<int>(std::floor(top / pitch.y)), 0) * m_columns;
    const int end =
        std::min(static_cast<int>(std::ceil((top + GetNode()->GetSize().y) / pitch.y)) * m_columns, m_count);

    // Cells are freed first so that the loop below can reuse them.
    for (Cell& cell : m_cells) {
        if (cell.index < first || cell.index >= end) {
            cell.index = -1;
            cell.node->SetActive(false);
        }
    }
    for (int index = first; index < end; ++index) {
        if (GetCell(index))
            continue;
        Cell* cell = FreeCell();
        if (!cell)
            return;
        cell->index = index;
        Node* node = cell->node;
        const Vec2 corner = Vec2{m_padding.left, m_padding.top} + Vec2{index % m_columns, index / m_columns} * pitch;
        node->SetAnchoredPosition((corner + m_cellSize / 2.0f) * Vec2{1, -1});
        node->SetActive(true);
        m_bind(node, index);
    }
}

// The pointer holds only until another cell is added, which may move the vector's storage.
RecyclingList::Cell* RecyclingList::FreeCell()
{
    if (const auto cell = std::ranges::find(m_cells, -1, &Cell::index); cell != m_cells.end())
        return &*cell;
    Node* node = Templates::Instantiate(m_cellTemplate, GetContent());
    if (!node) {
        // An empty count stops further attempts on later frames, until SetItems is called again.
        m_count = 0;
        return nullptr;
    }
    node->SetAnchors({0, 1}, {0, 1});
    node->SetPivot(Vec2{0.5f});
    node->SetSize(m_cellSize);
    return &m_cells.emplace_back(Cell{node});
}
