#pragma once

#include "engine/widgets/Button.h"
#include "shell/screens/BaseUI.h"

/// Asks the player, once, to rate the game.
class UIReview : public BaseUI {
    void OnCreate() override;
    void OnClickReview();

    Wired<Button> m_btnClose{this, "m_btnClose"};
    Wired<Button> m_btnLater{this, "m_btnLater"};
    Wired<Button> m_btnReview{this, "m_btnReview"};
};
