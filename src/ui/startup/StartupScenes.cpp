#include "ui/startup/StartupScenes.h"

#include "shell/scenes/ManagerScene.h"
#include "shell/screens/ManagerUI.h"
#include "shell/sound/ManagerSound.h"
#include "ui/startup/UITitle.h"

REGISTER_COMPONENT(SceneIntro);
REGISTER_COMPONENT(SceneTerms);
REGISTER_COMPONENT(SceneTitle);
REGISTER_COMPONENT(SceneIntroCartoon);

namespace {

template <class T>
void OpenSceneScreen()
{
    OpenUI<T>({.useAnimation = false, .alpha = 0, .isIgnoreEscape = true});
}

} // namespace

void SceneIntro::OnStart()
{
    // TODO(UIIntro): OpenSceneScreen<UIIntro>() in place of the next line.
    After(0.1, [] { Managers::Scene()->LoadScene(SceneType::Scene_Title); });
}

void SceneTerms::OnStart()
{
    // TODO(UITerms): OpenSceneScreen<UITerms>().
}

void SceneTitle::OnStart()
{
    OpenSceneScreen<UITitle>();
}

void SceneIntroCartoon::OnStart()
{
    Managers::Sound()->PlayBGM(SoundBGMType::IntroBgm);
    // TODO(UIIntroCartoon): OpenSceneScreen<UIIntroCartoon>() in place of the next line.
    After(0.1, [] { Managers::Scene()->LoadScene(SceneType::Scene_Game); });
}
