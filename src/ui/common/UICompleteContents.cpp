/*
 * Shows a message at full opacity, holds it, fades it out and deactivates the node.
 */
#include "ui/common/UICompleteContents.h"

#include "engine/base/Time.h"
#include "shell/screens/Bindings.h"

REGISTER_COMPONENT(UICompleteContents);

namespace {

constexpr float ShowSeconds = 3;
constexpr float FadePerSecond = 3;

std::string_view MessageKey(UICompleteContents::CONTENTS_TYPE type)
{
    using enum UICompleteContents::CONTENTS_TYPE;
    if (type == RESEARCH)
        return "Normal44";
    // QUEST is the case that falls through to the last key.
    return type == ACHIEVEMENT ? "Normal43" : "Normal42";
}

} // namespace

void UICompleteContents::Show()
{
    SetActive(true);
    SetTextKey(m_textMessage, MessageKey(m_type));
    GetNode()->SetAsLastSibling();
    // Replacing the running routine restarts the full three seconds; otherwise an earlier fade
    // would hide the new message.
    ReplaceRoutine(m_show, ShowAndFade());
}

Routine UICompleteContents::ShowAndFade()
{
    GetNode()->SetOpacity(1);
    co_await Seconds(ShowSeconds);
    // Opacity falls by 3 per second, so the fade lasts about a third of a second whatever the
    // frame rate.
    for (float faded = 0; faded < 1;) {
        faded += Time::DeltaTime() * FadePerSecond;
        GetNode()->SetOpacity(1 - Clamp01(faded));
        co_await NextFrame();
    }
    SetActive(false);
}
