/*
 * Opens the one screen of each startup scene, through a shared helper that gives them the same
 * options. Two scenes do something first: the terms wait for the texts, and the cartoon starts its
 * music.
 */
#include "ui/startup/StartupScenes.h"

#include "shell/Managers.h"
#include "shell/screens/ManagerUI.h"
#include "shell/sound/ManagerSound.h"
#include "shell/translation/ManagerTranslate.h"
#include "ui/startup/UIIntro.h"
#include "ui/startup/UIIntroCartoon.h"
#include "ui/startup/UITerms.h"
#include "ui/startup/UITitle.h"

REGISTER_COMPONENT(SceneIntro);
REGISTER_COMPONENT(SceneTerms);
REGISTER_COMPONENT(SceneTitle);
REGISTER_COMPONENT(SceneIntroCartoon);

namespace {

template <class T>
void OpenSceneScreen()
{
    // Escape is ignored because closing a scene's only screen would leave the player with nothing
    // to go on from.
    OpenUI<T>({.useAnimation = false, .alpha = 0, .isIgnoreEscape = true});
}

} // namespace

void SceneIntro::OnStart()
{
    OpenSceneScreen<UIIntro>();
}

void SceneTerms::OnStart()
{
    StartRoutine(OpenTranslated());
}

Routine SceneTerms::OpenTranslated()
{
    // A screen opened before this has finished would look up texts that are not loaded yet.
    co_await Managers::Translate()->LoadAsync();
    OpenSceneScreen<UITerms>();
}

void SceneTitle::OnStart()
{
    OpenSceneScreen<UITitle>();
}

void SceneIntroCartoon::OnStart()
{
    Managers::Sound()->PlayBGM(SoundBGMType::IntroBgm);
    OpenSceneScreen<UIIntroCartoon>();
}
