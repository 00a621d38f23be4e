/*
 * Shows the portrait and message, then closes the popup after a fixed time.
 */
#include "ui/units/UIUnitSellMessage.h"

REGISTER_COMPONENT(UIUnitSellMessage);

void UIUnitSellMessage::SetData(Sprite spriteBackground, Sprite spriteIcon, const std::string& message)
{
    constexpr double ShowSeconds = 1.5;
    m_imageIconBackground->SetSprite(std::move(spriteBackground));
    m_imageIcon->SetSprite(std::move(spriteIcon));
    ShowMessageBox(message);
    // Each SetData call starts its own 1.5 second wait, counted from that call.
    After(ShowSeconds, {this, &UIUnitSellMessage::CloseSelf});
}

void UIUnitSellMessage::ShowMessageBox(const std::string& message)
{
    m_textMessage->SetText(message);
    m_animatorMessageBox->Play("Appear");
}
