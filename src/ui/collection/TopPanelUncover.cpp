#include "engine/scene/Component.h"
#include "game/Game.h"
#include "game/systems/GameSystemNotice.h"

/// For a popup over the collection book: its own dimmer takes over from the cover on the main screen's top panel.
class TopPanelUncover : public Component {
    void OnEnable() override { SetCover(false); }
    void OnDisable() override { SetCover(true); }

    static void SetCover(bool isCovered)
    {
        if (Game::IsRunning())
            Game::Notice().NoticeChangeUIGameTopPanelCoverState.SendEventNotice(isCovered);
    }
};

REGISTER_COMPONENT(TopPanelUncover);
