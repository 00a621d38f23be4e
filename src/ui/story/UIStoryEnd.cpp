/*
 * Types a translated sentence one character at a time whenever the popup is enabled, and brings
 * back the continue button only after the full sentence has stood for a second.
 */
#include "ui/story/UIStoryEnd.h"

#include "engine/base/Utf8.h"
#include "shell/translation/ManagerTranslate.h"

REGISTER_COMPONENT(UIStoryEnd);

namespace {

constexpr float LetterSeconds = 0.15f;
constexpr float ClosingSeconds = 1;

} // namespace

void UIStoryEnd::OnCreate()
{
    BindButton(m_btnContinue, {this, &UIStoryEnd::CloseSelf});
}

Routine UIStoryEnd::ShowEnding()
{
    m_btnContinue->SetActive(false);
    const std::string message = Translate("SheepFamily_Random08");
    // Counts characters, not bytes, so no prefix cuts a multi-byte one in half.
    for (size_t count = 1; count <= Utf8::Length(message); ++count) {
        m_textMessage->SetText(std::string(Utf8::Prefix(message, count)));
        co_await Seconds(LetterSeconds);
    }
    co_await Seconds(ClosingSeconds);
    m_btnContinue->SetActive(true);
}
