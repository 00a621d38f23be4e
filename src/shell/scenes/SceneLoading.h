#pragma once

#include "core/Singleton.h"

/// The entry of the transit scene, which is all there is between two scenes.
class SceneLoading : public Singleton<SceneLoading> {
public:
    /// Moves the change on, unless a loading screen will.
    void OnSceneChange(bool hasLoadingScreen);

private:
    void OnStart() override;
    Routine MoveToNextScene();
};
