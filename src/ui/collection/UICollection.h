#pragma once

#include "shell/screens/BaseUI.h"

/// The book's earlier cover, a row of tabs over the product page. Nothing in the game opens it.
class UICollection : public BaseUI {
    void Open() override;
    void OnDisable() override;
};
