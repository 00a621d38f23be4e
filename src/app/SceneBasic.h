#pragma once

#include "core/Singleton.h"
#include "shell/scenes/ManagerScene.h"

/// The entry of the root scene, which is never unloaded. It starts the services and the managers, and turns pause,
/// resume and quit into saving.
class SceneBasic : public Singleton<SceneBasic> {
public:
    void SetFirstScene(SceneType scene) { m_firstScene = scene; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;
    static Routine CountPlayTime();

    SceneType m_firstScene = SceneType::Scene_Intro;
};
