/*
 * Opens the popups for managers, sheepdogs and wild sheep, and the sell, skill and info popups
 * that belong to them. Three small helpers open a popup and then hand it its data, which OpenUI
 * alone does not do. The sheepdog and wild sheep helpers take a pen and fall back to pen 0. What
 * lies behind a button is reached by tapping it, after the helper has run.
 */
#include "game/systems/GameSystemDataUnits.h"
#include "playtest/Gallery.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/screens/ManagerUI.h"
#include "shell/translation/ManagerTranslate.h"
#include "ui/units/UIUnitManager.h"
#include "ui/units/UIUnitSellMessage.h"
#include "ui/units/UIUnitSheepdog.h"
#include "ui/units/UIUnitSkill.h"
#include "ui/units/UIUnitWildSheep.h"

namespace {

constexpr int PenWithoutUnits = 4;

void OpenManagers()
{
    OpenUI<UIUnitManager>()->SetManagerData();
}

void OpenSheepdogs(int pen = 0)
{
    OpenUI<UIUnitSheepdog>()->SetSheepdogData(pen);
}

void OpenWildSheep(int pen = 0)
{
    OpenUI<UIUnitWildSheep>()->SetWildSheepData(pen);
}

} // namespace

GALLERY_SCENE(UIUnitManager)
{
    // Three more managers give the list several entries to show.
    for (int i = 0; i < 3; ++i)
        Game::Units().CreateManagerData();
    OpenManagers();
}

GALLERY_SCENE(UIUnitManager_empty, .start = Start::Farm)
{
    OpenManagers();
}

GALLERY_SCENE(UIUnitManagerSell)
{
    OpenManagers();
    driver.Tap("m_buttonSell");
}

GALLERY_SCENE(UIUnitSheepdog)
{
    OpenSheepdogs();
    driver.Tap("m_buttonSkill");
    driver.Tap("m_buttonEquip");
}

GALLERY_SCENE(UIUnitSheepdog_sorting)
{
    OpenSheepdogs(PenWithoutUnits);
    driver.Tap("m_buttonSort");
}

GALLERY_SCENE(UIUnitSheepdogSell)
{
    OpenSheepdogs();
    driver.Tap("m_buttonSell#1");
}

GALLERY_SCENE(UIUnitSheepdogSell_release)
{
    OpenSheepdogs();
    // The same popup as in the scene above but another sell button: the plain name here, the one
    // marked #1 there.
    driver.Tap("m_buttonSell");
}

GALLERY_SCENE(UIUnitSellMessage, .settleSeconds = 0.7)
{
    // The equipped manager's icon name is read below, so the save this scene starts from must have
    // a manager equipped.
    const auto manager = Game::Units().GetEquipManagerData();
    OpenUI<UIUnitSellMessage>()->SetData(ResourceLoader::LoadIconUnitGrade(UnitGradeType::High),
                                         ResourceLoader::LoadIconManager(manager->m_iconName), Translate("Normal47"));
}

GALLERY_SCENE(UIUnitSkill, .start = Start::Full)
{
    OpenUI<UIUnitSkill>();
    driver.Tap("m_buttonSkill#1");
}

GALLERY_SCENE(UIUnitSkill_noManager, .start = Start::Farm)
{
    OpenUI<UIUnitSkill>();
}

GALLERY_SCENE(UIUnitWildSheep, .start = Start::Full)
{
    OpenWildSheep();
}

GALLERY_SCENE(UIUnitWildSheep_info)
{
    OpenWildSheep(PenWithoutUnits);
    driver.Tap("m_buttonInfo");
}

GALLERY_SCENE(UIUnitWildSheepSell)
{
    OpenWildSheep();
    driver.Tap("m_buttonSell");
}

GALLERY_SCENE(UIUnitWildSheepUnequip)
{
    OpenWildSheep(PenWithoutUnits);
    driver.Tap("m_buttonUnEquip");
}
