/*
 * Closes the hint on OK, first saving the choice never to see it again if the toggle is on by
 * then; flipping the toggle alone saves nothing.
 */
#include "ui/upgrade/NoticeHelpFactoryUpgrade.h"

#include "data/save/DataGroupSave.h"
#include "game/Game.h"
#include "shell/screens/Bindings.h"

REGISTER_COMPONENT(NoticeHelpFactoryUpgrade);

void NoticeHelpFactoryUpgrade::OnCreate()
{
    BindButton(m_buttonOk, {this, &NoticeHelpFactoryUpgrade::OnClickOk});
    m_buttonNeverAgain->OnValueChanged.Add(&PlayButtonSound);
}

void NoticeHelpFactoryUpgrade::OnClickOk()
{
    if (m_buttonNeverAgain->IsOn())
        Game::Save().SetOpenContentState(OpenContentType::HelpNeverAgain, true);
    DestroyNode();
}
