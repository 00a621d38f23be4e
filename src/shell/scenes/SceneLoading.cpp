#include "shell/scenes/SceneLoading.h"

#include "engine/Engine.h"
#include "engine/render/Display.h"
#include "shell/Managers.h"
#include "shell/scenes/ManagerScene.h"

REGISTER_COMPONENT(SceneLoading);

namespace {

/// What the scene just gone showed need not wait for the cache's bounds to leave.
void ReleaseUnused()
{
    Engine::Get().GetDisplay().ReleaseUnused();
}

} // namespace

void SceneLoading::OnStart()
{
    ReleaseUnused();
}

void SceneLoading::OnSceneChange(bool hasLoadingScreen)
{
    if (!hasLoadingScreen)
        StartRoutine(MoveToNextScene());
}

Routine SceneLoading::MoveToNextScene()
{
    // In game time, so that no scene starts underneath an ad.
    constexpr double Breath = 0.01;
    co_await Seconds(Breath);
    ReleaseUnused();
    co_await Seconds(Breath);
    Managers::Scene()->NextSceneCallByLoadingScene();
}
