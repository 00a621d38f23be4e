/*
 * A scene change runs as one coroutine, ChangeScene: fade out, load the transit scene and unload
 * the old one, wait to be told to go on, then load the target and unload the transit scene. The
 * word to go on is NextSceneCallByLoadingScene, which the tip screen calls back when there is one
 * and SceneLoading calls otherwise. m_isLoading stays set for the whole run, so a second LoadScene
 * in that time does nothing.
 */
#include "shell/scenes/ManagerScene.h"

#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"
#include "engine/scene/Scenes.h"
#include "shell/scenes/LoadingScreen.h"
#include "shell/scenes/SceneLoading.h"
#include "shell/screens/ManagerUI.h"

namespace {

constexpr float TipLoadingSeconds = 3;

void CloseLocalScreens()
{
    using enum DisplayLayerType;
    // Top is not in the list, so screens there and the fade image, which hangs under Top, outlast
    // the change.
    for (const DisplayLayerType layer : {Local_Game, Local_Back, Local_Front, Local_Effect})
        Managers::UI()->CloseAll(layer);
}

/// A reset can select another farm without the tip screen, which would have loaded its tables.
bool LoadCurrentFarmTables()
{
    ManagerData* data = Managers::Data();
    return data->LoadCurrentWorldGameData(data->SaveDataInfo().GetCurrentMapIndex());
}

} // namespace

void ManagerScene::LoadScene(SceneType to, bool isUseFadeEffect, bool showsTipLoading)
{
    if (m_isLoading || to == SceneType::Scene_Basic)
        return;
    m_isLoading = true;
    m_isUseFadeEffect = isUseFadeEffect;
    // The flag remembers a request that comes before the transit scene is reached; ChangeScene
    // then passes its waiting loop at once. It must be cleared here, or the last change's request
    // would count for this one.
    m_isMoveOnAsked = false;

    Fade(true);
    if (showsTipLoading)
        ShowTipLoading();
    StartRoutine(ChangeScene(to));
}

void ManagerScene::ShowTipLoading()
{
    m_UILoading = OpenTipLoading ? OpenTipLoading() : nullptr;
    if (m_UILoading)
        m_UILoading->StartLoading(TipLoadingSeconds, {this, &ManagerScene::NextSceneCallByLoadingScene});
}

Routine ManagerScene::ChangeScene(SceneType to)
{
    // As long as a default fade, so the screens below are swept away only once the picture is
    // black. The wait is the same when no fade was asked for.
    co_await RealSeconds(ManagerUI::FadeSeconds);
    co_await EnterTransit(to);
    while (!m_isMoveOnAsked)
        co_await NextFrame();
    co_await LeaveTransit();
    m_isLoading = false;
}

Routine ManagerScene::EnterTransit(SceneType to)
{
    CloseLocalScreens();
    m_sceneNext = to;
    m_scenePrevious = m_sceneCurrent;

    co_await WaitForSceneAsync(Scenes::Load(EnumName(SceneType::Scene_Loading)));
    m_sceneCurrent = SceneType::Scene_Loading;
    m_session = nullptr;
    SceneLoading::Instance()->OnSceneChange(m_UILoading != nullptr);

    // The first change of all starts from Scene_Basic, which stands for no scene, so there is
    // nothing to unload.
    if (m_scenePrevious != SceneType::Scene_Basic) {
        co_await WaitForSceneAsync(Scenes::Unload(EnumName(m_scenePrevious)));
        // Only the tip screen is worth showing in transit; without it the picture stays black
        // until the end of LeaveTransit.
        if (m_UILoading)
            Fade(false);
    }
}

Routine ManagerScene::LeaveTransit()
{
    if (m_UILoading)
        Fade(true);
    // The title tells the player that the tables could not be read.
    if (m_sceneNext == SceneType::Scene_Game && !LoadCurrentFarmTables())
        m_sceneNext = SceneType::Scene_Title;

    co_await WaitForSceneAsync(Scenes::Load(EnumName(m_sceneNext)));
    // Until this line GetGameSession returns null, even if the game scene has set its session
    // while loading.
    m_sceneCurrent = m_sceneNext;
    m_sceneNext = SceneType::Scene_Basic;

    co_await WaitForSceneAsync(Scenes::Unload(EnumName(SceneType::Scene_Loading)));
    if (m_UILoading)
        m_UILoading->CloseSelf();
    m_UILoading = nullptr;
    Fade(false);
}

// The operation is taken by value, so the coroutine holds a share of it for as long as it polls.
Routine ManagerScene::WaitForSceneAsync(std::shared_ptr<const SceneOperation> operation)
{
    while (!operation->isDone)
        co_await NextFrame();
}

void ManagerScene::Fade(bool toBlack) const
{
    if (m_isUseFadeEffect)
        Managers::UI()->EffectFadeScreen(toBlack ? ManagerUI::FadeType::Fade_Out : ManagerUI::FadeType::Fade_In);
}
