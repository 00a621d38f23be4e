/*
 * Opens the game scene: music first, then the systems, then the notices for play point purchases.
 * Those are shown one at a time, each notice being given OnChangePlaypoint as its callback to
 * bring up the next.
 */
#include "game/SceneGame.h"

#include "data/LocalDataGroup.h"
#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"
#include "data/tables/ContentsRows.h"
#include "data/tables/DataGroupMap.h"
#include "game/GameManager.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/Managers.h"
#include "shell/screens/Bindings.h"
#include "shell/screens/ManagerUI.h"
#include "shell/sound/ManagerSound.h"
#include "ui/shop/UINoticePlaypoint.h"

REGISTER_COMPONENT(SceneGame);

void SceneGame::PlayBGM(int mapIndex)
{
    Managers::Sound()->PlayBGM(Game::Tables().MapInfo().GetBGMType(mapIndex));
}

void SceneGame::OnCreate()
{
    Managers::UI()->SetUseCancelKey(true);
    PlayBGM(Game::Save().GetCurrentMapIndex());
    // The music above needs just the tables and the save, but the lines below need the systems
    // started here.
    GetNode()->GetComponent<GameManager>()->Initialize();
    OnChangePlaypoint();
    ListenWhileActive(Game::Notice().NoticeChangePlayPoint, this, &SceneGame::OnChangePlaypoint);
}

void SceneGame::OnChangePlaypoint()
{
    auto& pending = Game::Tables().LocalData().GetPurchasePlayPointsDatas();
    auto* notice = pending.empty() || GetUI<UINoticePlaypoint>() ? nullptr : OpenUI<UINoticePlaypoint>();
    if (!notice)
        return;
    notice->SetData(pending.front().gemData->gem, {this, &SceneGame::OnChangePlaypoint});
    // The list is held by reference, so this takes the entry out of the local data itself, once
    // the notice has its gems.
    pending.erase(pending.begin());
}
