#pragma once

#include "core/Singleton.h"

/// The entry of the scene in which a farm is played.
class SceneGame : public Singleton<SceneGame> {
public:
    static void PlayBGM(int mapIndex);

private:
    void OnCreate() override;
    /// Shows the next gems that were bought with the store's loyalty points.
    void OnChangePlaypoint();
};
