/*
 * Holds the chosen order and reports changes to one listener. A tab's index is cast straight to
 * SortByType, so the tabs must stand in the order of the enum's values.
 */
#include "ui/common/SortBy.h"

#include "shell/screens/Bindings.h"

REGISTER_COMPONENT(SortBy);

void SortBy::OnCreate()
{
    BindButton(m_buttonSort, {this, &SortBy::SwitchSortPanelState});
    m_tabsSortType->OnSelected.Add({this, &SortBy::OnClickSortByType});
}

void SortBy::Initialize(SortByType initSortType, Callback<SortByType> onSort)
{
    m_sortType = initSortType;
    // Drops the earlier listener, so initializing again doesn't report to both.
    EventSort.RemoveAll();
    EventSort.Add(std::move(onSort));
    RefreshSortState();
    SetSortPanelState(false);
}

bool SortBy::SetChangeSortType(SortByType type)
{
    if (std::exchange(m_sortType, type) == type)
        return false;
    EventSort.Send(type);
    return true;
}

void SortBy::OnClickSortByType(int index)
{
    // Tapping the current order leaves the panel open.
    if (SetChangeSortType(static_cast<SortByType>(index)))
        SetSortPanelState(false);
}
