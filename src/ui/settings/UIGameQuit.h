#pragma once

#include "engine/widgets/Button.h"
#include "shell/screens/BaseUI.h"

/// Asks before leaving the game. The back key opens it when no screen is left to close.
class UIGameQuit : public BaseUI {
    void OnCreate() override;

    Wired<Button> m_buttonClose{this, "m_buttonClose"};
    Wired<Button> m_buttonCancel{this, "m_buttonCancel"};
    Wired<Button> m_buttonGameQuit{this, "m_buttonGameQuit"};
};
