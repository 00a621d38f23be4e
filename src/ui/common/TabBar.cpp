/*
 * Keeps a row of toggles exclusive by setting them all from one index.
 */
#include "ui/common/TabBar.h"

#include "shell/screens/Bindings.h"

REGISTER_COMPONENT(TabBar);

void TabBar::OnCreate()
{
    for (int index = 0; index < m_tabs.Count(); ++index) {
        const auto choose = [this, index] {
            PlayButtonSound();
            // Selected before sending, so listeners already see the new index in GetSelected.
            Select(index);
            OnSelected.Send(index);
        };
        m_tabs[index]->OnValueChanged.Add({this, choose});
    }
    Select(m_selected);
}

void TabBar::Select(int index)
{
    m_selected = index;
    // Set without notice, or each change would call the tap handler again.
    for (int tab = 0; tab < m_tabs.Count(); ++tab)
        m_tabs[tab]->SetOnWithoutNotice(tab == index);
}
