#include "shell/scenes/SceneLoading.h"

#include "shell/Managers.h"
#include "shell/scenes/ManagerScene.h"

REGISTER_COMPONENT(SceneLoading);

void SceneLoading::OnSceneChange(bool hasLoadingScreen)
{
    if (!hasLoadingScreen)
        StartRoutine(MoveToNextScene());
}

Routine SceneLoading::MoveToNextScene()
{
    // In game time, so that no scene starts underneath an ad.
    constexpr double Breath = 0.02;
    co_await Seconds(Breath);
    Managers::Scene()->NextSceneCallByLoadingScene();
}
