#pragma once

#include "core/BaseManager.h"
#include "engine/base/NamedEnum.h"

#include <functional>
#include <memory>

class LoadingScreen;
struct SceneOperation;

/// Each scene is the template "Scenes/<its name>", whose entry component takes it from there.
NAMED_ENUM(SceneType, Scene_Basic, Scene_Loading, Scene_Intro, Scene_Terms, Scene_Title, Scene_Game, Scene_IntroCartoon,
           End);

/// What the running farm does when the application is paused, resumed or quit. Saving follows a pause and a quit.
class GameSession {
public:
    virtual void OnSessionPause() = 0;
    virtual void OnSessionResume() = 0;
    virtual void OnSessionQuit() = 0;

protected:
    ~GameSession() = default;
};

/// Changes from one scene to the next, by way of the transit scene.
class ManagerScene : public BaseManager<ManagerScene> {
public:
    /// Opens the tip screen, which a higher room owns.
    std::function<LoadingScreen*()> OpenTipLoading;

    /// Ignored while a change runs. A farm change passes no fade and shows the tip screen instead.
    void LoadScene(SceneType to, bool isUseFadeEffect = true, bool showsTipLoading = false);
    /// Lets the running change go on from the transit scene, as soon as it has got there.
    void NextSceneCallByLoadingScene() { m_isMoveOnAsked = m_isLoading; }

    bool IsLoading() const { return m_isLoading; }
    bool IsUseFadeEffect() const { return m_isUseFadeEffect; }
    /// Scene_Loading while the next scene runs its start-up code.
    SceneType GetSceneCurrent() const { return m_sceneCurrent; }
    SceneType GetScenePrevious() const { return m_scenePrevious; }
    /// Scene_Basic when there is none.
    SceneType GetSceneNext() const { return m_sceneNext; }

    /// The game scene sets this once its systems are up, and clears it when it releases them.
    void SetGameSession(GameSession* session) { m_session = session; }
    /// Null unless the game scene is current and its systems are up.
    GameSession* GetGameSession() const { return m_sceneCurrent == SceneType::Scene_Game ? m_session : nullptr; }

private:
    Routine ChangeScene(SceneType to);
    Routine EnterTransit(SceneType to);
    Routine LeaveTransit();
    static Routine WaitForSceneAsync(std::shared_ptr<const SceneOperation> operation);
    void ShowTipLoading();
    void Fade(bool toBlack) const;

    SceneType m_sceneCurrent = SceneType::Scene_Basic;
    SceneType m_scenePrevious = SceneType::Scene_Basic;
    SceneType m_sceneNext = SceneType::Scene_Basic;
    Ref<LoadingScreen> m_UILoading;
    GameSession* m_session = nullptr;
    bool m_isLoading = false;
    bool m_isUseFadeEffect = false;
    bool m_isMoveOnAsked = false;
};
