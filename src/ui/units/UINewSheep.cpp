/*
 * Fills the two sheep popups, which differ in animation, name format and sounds but share
 * Introduce for the model, the name and the notice.
 */
#include "ui/units/UINewSheep.h"

#include "data/tables/UnitRows.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/sound/ManagerSound.h"
#include "shell/translation/ManagerTranslate.h"

REGISTER_COMPONENT(UINewSheep);
REGISTER_COMPONENT(UINewFamilySheep);

void NewSheepPopup::OnCreate()
{
    BindButton(m_buttonOk, {this, &NewSheepPopup::CloseSelf});
}

void NewSheepPopup::Introduce(int sheepIndex, SheepUI::SheepUIAnimationType animation, const char* nameFormat)
{
    Game::Notice().NoticeChangeAlertCollectSheep.SendEventNotice();
    // Initialize comes first, since it loads the model to animate and sets the data that GetData
    // returns. For an unknown kind the name text stays as it was.
    m_sheep->Initialize(static_cast<SheepType>(sheepIndex));
    m_sheep->SetAnimation(animation);
    if (const TableSheep* kind = m_sheep->GetData())
        m_textSheepName->SetText(Format(nameFormat, Translate(kind->name)));
}

void UINewSheep::SetSheepData(int sheepIndex)
{
    Introduce(sheepIndex, SheepUI::SheepUIAnimationType::Eat, "{0}");
}

void UINewFamilySheep::OnCreate()
{
    // The base call binds the OK button, which would otherwise do nothing.
    NewSheepPopup::OnCreate();
    PlaySound(SoundSFXType::TransformComplete);
}

void UINewFamilySheep::SetSheepData(int sheepIndex)
{
    Introduce(sheepIndex, SheepUI::SheepUIAnimationType::Idle_Full, "< {0} >");
}

void UINewFamilySheep::Escape()
{
    PlayButtonSound();
    CloseSelf();
}
