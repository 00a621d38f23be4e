#include "game/SceneGame.h"

#include "data/LocalDataGroup.h"
#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"
#include "data/tables/DataGroupMap.h"
#include "game/GameManager.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/Managers.h"
#include "shell/screens/ManagerUI.h"
#include "shell/sound/ManagerSound.h"

REGISTER_COMPONENT(SceneGame);

void SceneGame::PlayBGM(int mapIndex)
{
    Managers::Sound()->PlayBGM(Game::Tables().MapInfo().GetBGMType(mapIndex));
}

void SceneGame::OnCreate()
{
    Managers::UI()->SetUseCancelKey(true);
    PlayBGM(Game::Save().GetCurrentMapIndex());
    GetNode()->GetComponent<GameManager>()->Initialize();
    OnChangePlaypoint();
    Game::Notice().NoticeChangePlayPoint.AddEventListener({this, &SceneGame::OnChangePlaypoint});
}

void SceneGame::OnChangePlaypoint()
{
    // TODO(UINoticePlaypoint): unless the list LocalData().GetPurchasePlayPointsDatas() is empty or the popup is open,
    // remove its first entry, OpenUI<UINoticePlaypoint>() and SetData(row's gem, {this, &SceneGame::OnChangePlaypoint})
}
