#pragma once

#include "data/save/SaveEnums.h"
#include "ui/common/TabBar.h"

/// The sort button of the unit lists, and the small panel of orders that it opens.
class SortBy : public Component {
public:
    /// Told when the order changes.
    Signal<SortByType> EventSort;

    void Initialize(SortByType initSortType, Callback<SortByType> onSort);

    SortByType GetCurrentSortType() const { return m_sortType; }
    /// Tells the listeners and returns true when the order changed. The panel is left as it is.
    bool SetChangeSortType(SortByType type);
    void RefreshSortState() { m_tabsSortType->Select(static_cast<int>(m_sortType)); }
    void SetSortPanelState(bool isActive) { m_objectSortPanel->SetActive(isActive); }
    void SwitchSortPanelState() { SetSortPanelState(!m_objectSortPanel->IsActiveSelf()); }

private:
    void OnCreate() override;
    void OnClickSortByType(int index);

    Wired<Button> m_buttonSort{this, "m_buttonSort"};
    Wired<Node> m_objectSortPanel{this, "m_objectSortPanel"};
    Wired<TabBar> m_tabsSortType{this, "m_tabsSortType"};
    SortByType m_sortType = SortByType::Obtained;
};
