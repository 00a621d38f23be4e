#include "game/Game.h"
#include "game/systems/GameSystemDataProgress.h"
#include "playtest/Script.h"

/// The player comes by a painting, as from its farm's quest or an expedition.
PLAYTEST_COMMAND(art)
{
    const auto index = static_cast<int>(words.Number());
    if (!Game::Progress().GetTableItemArt(index))
        throw PlaytestFailure("there is no painting {}", index);
    Game::Progress().AddArt(index);
}
