#pragma once

#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "shell/screens/BaseUI.h"

/// Closes the girl's story with a picture and a slowly typed last sentence.
class UIStoryEnd : public BaseUI {
    void OnCreate() override;
    void OnEnable() override { StartRoutine(ShowEnding()); }
    Routine ShowEnding();

    Wired<Text> m_textMessage{this, "m_textMessage"};
    Wired<Button> m_btnContinue{this, "m_btnContinue"};
};
