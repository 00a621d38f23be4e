/*
 * Fills one reusable message box and runs the callbacks behind its buttons. Show opens the screen
 * and hands it a Notice, from which SetData writes the texts, picks the button set and marks the
 * box as refilled. Each button, like the back key, ends in Answer, which runs the callbacks and
 * closes the box unless one of them has refilled it.
 */
#include "ui/common/UINoticePopup.h"

#include "shell/screens/ManagerUI.h"

REGISTER_COMPONENT(UINoticePopup);

namespace {

void SetTextOrKey(Text* label, const std::string& text, std::string_view defaultKey)
{
    if (text.empty())
        SetTextKey(label, defaultKey);
    else
        label->SetText(text);
}

} // namespace

UINoticePopup* UINoticePopup::Show(Notice notice)
{
    auto* popup = OpenUI<UINoticePopup>();
    if (popup)
        popup->SetData(std::move(notice));
    return popup;
}

void UINoticePopup::OnCreate()
{
    BindButton(m_btnConfirm, {this, [this] { Answer(m_notice.onConfirm); }});
    BindButton(m_btnYes, {this, [this] { Answer(m_notice.onYes); }});
    BindButton(m_btnNo, {this, [this] { Answer(m_notice.onNo); }});
    BindButton(m_btnClose, {this, &UINoticePopup::Dismiss});
}

void UINoticePopup::SetData(Notice notice)
{
    m_notice = std::move(notice);
    m_wasRefilled = true;

    SetTextOrKey(m_textTitle, m_notice.title, "Settings04");
    SetTextOrKey(m_textConfirm, m_notice.confirmText, "Normal08");
    SetTextOrKey(m_textYes, m_notice.yesText, "Normal19");
    SetTextOrKey(m_textNo, m_notice.noText, "Normal20");
    m_textExplain->SetText(m_notice.contents);

    const bool isQuestion = m_notice.buttonType == BUTTON_TYPE::YES_NO;
    m_btnConfirm->SetActive(!isQuestion);
    m_btnYes->SetActive(isQuestion);
    m_btnNo->SetActive(isQuestion);
    m_rectPad->SetWidth(m_notice.padWidth);
}

void UINoticePopup::Escape()
{
    PlayButtonSound();
    Dismiss();
}

// The callbacks come by value, because one that shows the next notice overwrites m_notice while
// this is still running.
void UINoticePopup::Answer(Callback<> first, Callback<> second)
{
    // Cleared before the callbacks run, so a true afterwards can only come from a SetData made
    // meanwhile.
    m_wasRefilled = false;
    first();
    second();
    // An answer that shows the next notice has reused this box, which must stay for the player to read.
    if (!m_wasRefilled && IsOpen())
        CloseSelf();
}
