#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Wired.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "ui/main/NoticeBadge.h"

#include <string>

/// A round button at the edge of the main screen, with a badge and room for a countdown.
class SideButton : public Button {
public:
    NoticeBadge& Badge() const { return *m_badge; }
    Image& Icon() const { return *m_icon; }

    /// An empty text hides the countdown.
    void SetTimerText(std::string text);
    /// Only the look: a greyed button still takes taps.
    void SetGreyed(bool isGreyed);

private:
    Wired<NoticeBadge> m_badge{this, "m_badge"};
    Wired<Image> m_icon{this, "m_icon"};
    Wired<Node> m_timer{this, "m_timer"};
    Wired<Text> m_textTimer{this, "m_textTimer"};
};
