/*
 * Wires the quit prompt: close and cancel dismiss it, and the third button asks the engine to
 * quit.
 */
#include "ui/settings/UIGameQuit.h"

#include "engine/Engine.h"

REGISTER_COMPONENT(UIGameQuit);

void UIGameQuit::OnCreate()
{
    BindButton(m_buttonClose, {this, &UIGameQuit::CloseSelf});
    BindButton(m_buttonCancel, {this, &UIGameQuit::CloseSelf});
    BindButton(m_buttonGameQuit, [] { Engine::Get().RequestQuit(); });
}
