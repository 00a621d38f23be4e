#pragma once

#include "engine/widgets/Button.h"
#include "shell/screens/BaseUI.h"

/// Explains gem pieces when the first ones are found. `OpenUI<UINoticePiecesGem>()` is all it needs.
class UINoticePiecesGem : public BaseUI {
    void OnCreate() override;

    Wired<Button> m_btnClose{this, "m_btnClose"};
    Wired<Button> m_btnConfirm{this, "m_btnConfirm"};
};
