/*
 * Declares a popup that needs one SetData call to fill it and start its closing timer.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "shell/screens/BaseUI.h"

#include <string>

/// A unit's portrait with a short message, which closes by itself.
class UIUnitSellMessage : public BaseUI {
public:
    void SetData(Sprite spriteBackground, Sprite spriteIcon, const std::string& message);
    // Changes the text and plays the Appear animation, but leaves the portrait alone and starts no
    // timer.
    void ShowMessageBox(const std::string& message);

private:
    Wired<Image> m_imageIcon{this, "m_imageIcon"};
    Wired<Image> m_imageIconBackground{this, "m_imageIconBackground"};
    Wired<Animator> m_animatorMessageBox{this, "m_animatorMessageBox"};
    Wired<Text> m_textMessage{this, "m_textMessage"};
};
