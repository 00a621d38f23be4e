/*
 * Sets up gallery scenes for the new-sheep screens and the wild visitors. The first two open a
 * screen directly and hand it a sheep number, while the others go through StartVisitor. The two
 * UINewWildAnimal scenes then report the taming as a success at once, without playing it through.
 */
#include "data/save/DataGroupSave.h"
#include "data/tables/DataGroupSheep.h"
#include "game/contents/ContentWildAnimal.h"
#include "game/systems/GameSystemContents.h"
#include "playtest/Gallery.h"
#include "playtest/Visitors.h"
#include "shell/screens/ManagerUI.h"
#include "ui/units/UINewSheep.h"

GALLERY_SCENE(UINewSheep)
{
    OpenUI<UINewSheep>()->SetSheepData(static_cast<int>(SheepType::Sheep_4));
}

GALLERY_SCENE(UINewFamilySheep)
{
    constexpr int Papa = 1100;
    OpenUI<UINewFamilySheep>()->SetSheepData(Papa);
}

GALLERY_SCENE(UINewWildAnimal, .settleSeconds = 4)
{
    StartVisitor(WildAnimalType::Wild_Animal);
    Game::Contents().WildAnimal().TamingSuccess();
}

GALLERY_SCENE(UINewWildAnimal_sheep, .settleSeconds = 2.5)
{
    StartVisitor(WildAnimalType::Wild_Sheep);
    Game::Contents().WildAnimal().TamingSuccess();
}

GALLERY_SCENE(WildVisitor_first, .settleSeconds = 5)
{
    // Cleared before the visitor starts, so that StartVisitor already finds the wild sheep content
    // unopened.
    driver.Save().SetOpenContentState(OpenContentType::WildSheep, false);
    StartVisitor(WildAnimalType::Wild_Sheep);
}

GALLERY_SCENE(WildFamilySheep, .farm = 1, .settleSeconds = 3)
{
    StartVisitor(WildAnimalType::Wild_FamilySheep);
}

GALLERY_SCENE(WildVisitor_impatient, .settleSeconds = 32)
{
    StartVisitor(WildAnimalType::Wild_Animal);
}
