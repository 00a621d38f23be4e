#include "game/structures/ObjectStructure.h"

#include "game/Game.h"
#include "game/GameManager.h"

void ObjectStructure::Initialize()
{
    Game::Manager().EventGameStart.AddEventListener({this, &ObjectStructure::OnGameStart});
}

void ObjectStructure::Release()
{
    Game::Manager().EventGameStart.RemoveEventListener({this, &ObjectStructure::OnGameStart});
    StopAllRoutines();
    // The node lasts until the end of the frame; inactive, it hears no more notices meanwhile.
    SetActive(false);
    DestroyNode();
}
