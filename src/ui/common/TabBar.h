#pragma once

#include "engine/widgets/Toggle.h"

/// A row of tabs, exactly one of which is selected: at first, the first.
class TabBar : public Component {
public:
    /// The player tapped this tab, which may have been the selected one already.
    Signal<int> OnSelected;

    int GetSelected() const { return m_selected; }
    /// Without a sound or a notice.
    void Select(int index);
    /// Null when out of range.
    Toggle* GetTab(int index) const { return m_tabs[index]; }

private:
    void OnCreate() override;

    WiredList<Toggle> m_tabs{this, "tab"};
    int m_selected = 0;
};
