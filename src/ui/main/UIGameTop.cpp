/*
 * Wires the restore button to the purchase service and hides it on Android.
 */
#include "ui/main/UIGameTop.h"

#include "platform/Device.h"
#include "platform/Platform.h"
#include "shell/screens/Bindings.h"
#include "shell/services/InAppManager.h"

REGISTER_COMPONENT(UIGameTop);

void UIGameTop::OnCreate()
{
    // The member is read at each tap, so the callback may be set after creation.
    BindButton(m_btnRestore, {this, [this] { InAppManager::Instance()->Restore(m_actionRestore); }});
}

void UIGameTop::SetRestoreEvent(Callback<bool> actionRestore)
{
    m_actionRestore = std::move(actionRestore);
    m_btnRestore->SetActive(!Platform::GetDevice().IsAndroid());
}
