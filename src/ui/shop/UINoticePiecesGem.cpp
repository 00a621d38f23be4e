/*
 * Binds both buttons of the gem pieces notice to closing it.
 */
#include "ui/shop/UINoticePiecesGem.h"

REGISTER_COMPONENT(UINoticePiecesGem);

void UINoticePiecesGem::OnCreate()
{
    BindButton(m_btnClose, {this, &UINoticePiecesGem::CloseSelf});
    BindButton(m_btnConfirm, {this, &UINoticePiecesGem::CloseSelf});
}
