#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Wired.h"
#include "engine/text/Text.h"

#include <string_view>

/// What a creature says. It pops up from its node, fits itself to the text, and follows the language.
class SpeechBubble : public Component {
public:
    void Show(std::string_view key);
    /// With whatever the label was given, for lines that take arguments.
    void Show();
    void Hide();
    /// Without its tail it reads as a notice.
    void SetTailShown(bool isShown);
    bool IsShown() const { return m_isShown; }
    Text* GetLabel() const { return m_label; }

private:
    void OnDisable() override { m_isShown = false; }

    Wired<Animator> m_animator{this, "m_bubbleAnimator"};
    Wired<Text> m_label{this, "m_bubbleLabel"};
    bool m_isShown = false;
};
