#pragma once

#include "shell/screens/BaseUI.h"
#include "ui/common/TabBar.h"

/// The book's earlier cover, a row of tabs over the product page. Nothing in the game opens it.
class UICollection : public BaseUI {
    void Open() override;
    void OnDisable() override;

    /// Sheep, products, medals and art; its taps do nothing.
    Wired<TabBar> m_tabs{this, "m_tabs"};
};
