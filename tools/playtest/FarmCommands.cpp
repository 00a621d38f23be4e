/*
 * Script commands that set the gold and point the camera at a structure.
 */
#include "game/Game.h"
#include "game/structures/StructureSheepfold.h"
#include "game/structures/StructureWasteland.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemMaker.h"
#include "game/systems/GameSystemRoot.h"
#include "game/systems/MoveCamera.h"
#include "playtest/Script.h"

PLAYTEST_COMMAND(gold)
{
    const std::string text = words.Text();
    const std::optional<BigInteger> amount = BigInteger::Parse(text);
    if (!amount)
        throw PlaytestFailure("\"{}\" is no amount of gold", text);
    // The wallet is given the difference: with 500 held and 200 asked for, it adds -300.
    Game::Wallet().AddGold(*amount - Game::Wallet().GetGold());
}

PLAYTEST_COMMAND(look)
{
    const std::string kind = words.Text();
    const auto index = static_cast<int>(words.Number());
    const ObjectStructure* structure = nullptr;
    if (kind == "pen")
        structure = Game::Maker().GetSheepfold(index);
    else if (kind == "wasteland")
        structure = Game::Maker().GetWasteland(index);
    // An unknown kind leaves the pointer null too, so it fails with the same message as a missing
    // index.
    if (!structure)
        throw PlaytestFailure("the farm has no {} {}", kind, index);
    Game::Root().GetMoveCamera()->SetWorldPosition(structure->GetNode()->GetPosition());
    // Plays 15 frames at the new position before the script goes on.
    driver.Wait(0.25);
}
