/*
 * Turns the switches of DeveloperTools into working tools. Open puts the chosen ones under the
 * Scene_Basic node, apart from the table download, which is started as a scene of its own. The two
 * components here then wait, frame by frame, for a running game before they act.
 */
#include "devtools/DeveloperTools.h"

#include "devtools/MapToolMove.h"
#include "devtools/SceneDataLoad.h"
#include "devtools/UICheat.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Scenes.h"
#include "game/Game.h"
#include "game/systems/GameSystemRoot.h"
#include "shell/scenes/ManagerScene.h"
#include "shell/screens/ManagerUI.h"

namespace {

/// Offers the cheat panel while the main screen is the only one open.
class CheatButton : public Component {
    void OnCreate() override
    {
        m_button->OnClick.Add([] { OpenUI<UICheat>(); });
    }
    // The game test comes first, and a count of 2 or more hides the button again.
    void OnUpdate() override { m_button->SetActive(Game::IsRunning() && Managers::UI()->GetCountShowUI() == 1); }

    Wired<Button> m_button{this, "m_buttonCheats"};
};

/// Gives each farm that is loaded the free camera.
class FreeCameraSwitch : public Component {
    void OnUpdate() override
    {
        if (!Game::IsRunning())
            return;
        // Runs again whenever the reference is empty. The farm's camera is switched off first, so
        // that two components do not move the same node.
        if (!m_freeCamera) {
            MoveCamera* farmCamera = Game::Root().GetMoveCamera();
            farmCamera->SetEnabled(false);
            m_freeCamera = farmCamera->GetNode()->AddComponent<MapToolMove>();
            m_freeCamera->OnMoved.Add(
                {&Game::Root(), [](bool isUp) { Game::Root().CheckAllOnVisableScreen(false, isUp); }});
        }
        // Repeated each frame because the limit depends on the list of pens, which can change
        // during play.
        m_freeCamera->SetLimitPoistion();
    }

    Ref<MapToolMove> m_freeCamera;
};

} // namespace

REGISTER_COMPONENT(CheatButton);

void DeveloperTools::Open() const
{
    Node* lastingScene = Scenes::Find(EnumName(SceneType::Scene_Basic));
    if (cheats)
        Templates::Instantiate("Developer/CheatButton", lastingScene);
    if (frameCounter)
        Templates::Instantiate("Developer/FPSChecker", lastingScene);
    if (freeCamera)
        Node::Create("FreeCamera", lastingScene)->AddComponent<FreeCameraSwitch>();
    if (tables)
        SceneDataLoad::LoadDataLoadScene();
}
