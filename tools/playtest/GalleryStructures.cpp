/*
 * Shows pens and wastelands on the farm itself instead of in popups. The wasteland scenes share
 * LookAtNextWasteland, which centres the camera on the first one in the list and returns it. The
 * pen scene writes its state into the save and restarts, so that the farm is built from it.
 */
#include "data/save/DataGroupSave.h"
#include "game/Game.h"
#include "game/structures/StructureSheepfold.h"
#include "game/structures/StructureWasteland.h"
#include "game/systems/GameSystemMaker.h"
#include "game/systems/GameSystemRoot.h"
#include "game/systems/MoveCamera.h"
#include "playtest/Gallery.h"

namespace {

StructureWasteland& LookAtNextWasteland()
{
    // The list must not be empty, as front has no valid result then.
    StructureWasteland& wasteland = *Game::Maker().GetTotalListWasteland().front();
    Game::Root().GetMoveCamera()->SetWorldPosition(wasteland.GetNode()->GetPosition());
    return wasteland;
}

} // namespace

GALLERY_SCENE(Sheepfold_finds, .start = Start::Farm, .settleSeconds = 8)
{
    StructureSheepfold& pen = *Game::Maker().GetSheepfold(1);
    driver.Save().SetOpenContentState(OpenContentType::RepairGemShopGuide, true);
    pen.GetData()->m_eventState = EventSheepfoldState::Cleaning;
    // One reward of 6 for each cleaning type, so that every kind of find is present.
    for (const auto type : EnumValues<SheepfoldCleaningRewardType>())
        pen.GetData()->GetCleaningRewardData().push_back(
            std::make_shared<DataSaveSheepfoldCleanReward>(DataSaveSheepfoldCleanReward{.m_type = type, .m_value = 6}));
    // The pen reference belongs to the farm before the restart and is not used after it.
    driver.Restart();
    driver.Until("Scene_Game");
}

GALLERY_SCENE(Wasteland_forSale, .settleSeconds = 8)
{
    LookAtNextWasteland();
}

GALLERY_SCENE(Wasteland_construction)
{
    driver.Save().SetOpenContentState(OpenContentType::WastlandFree, false);
    LookAtNextWasteland();
    driver.Tap("WastelandNormal/m_buttonBuyGem");
}

GALLERY_SCENE(Wasteland_finished)
{
    StructureWasteland& wasteland = LookAtNextWasteland();
    wasteland.RemoveAllSheep();
    wasteland.EventState(EventWastelandState::Unlock);
}
