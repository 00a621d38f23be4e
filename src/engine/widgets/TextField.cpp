/*
 * Gathers the characters typed while the field has focus and passes an update's worth to SetText
 * in one go, so listeners hear of at most one change for it.
 */
#include "engine/widgets/TextField.h"

REGISTER_COMPONENT(TextField);

namespace {

void DropLastCharacter(std::string& text)
{
    // In UTF-8 the bytes after the first look like 10xxxxxx: for "é", C3 A9, the loop removes A9
    // and the last step C3.
    const auto isContinuation = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (!text.empty() && isContinuation(text.back()))
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

} // namespace

void TextField::OnAttach()
{
    GetNode()->MakeRect();
    GetNode()->SetTouchTarget(true);
}

void TextField::SetText(std::string text)
{
    if (text == m_text)
        return;
    m_text = std::move(text);
    Show();
    OnValueChanged.Send(m_text);
}

void TextField::OnPointerClick(const PointerEvent&)
{
    m_hasFocus = true;
    Show();
}

void TextField::OnUpdate()
{
    if (!m_hasFocus)
        return;
    // Whatever was typed in the same frame as the press is not added.
    if (Input::Get().WasPointerPressed()) {
        m_hasFocus = false;
        Show();
        return;
    }
    std::string text = m_text;
    for (const char byte : Input::Get().TypedText()) {
        if (byte == '\b')
            DropLastCharacter(text);
        else
            text += byte;
    }
    SetText(std::move(text));
}

void TextField::Show()
{
    m_label->SetText(m_hasFocus ? m_text + "|" : m_text);
}
