#pragma once

#include "shell/scenes/ManagerScene.h"

#include <filesystem>
#include <memory>
#include <string>

class DesktopPlatform;
class Engine;

struct ApplicationOptions {
    /// As the first scene: none but the root scene, until the caller loads one.
    static constexpr SceneType NoScene = SceneType::Scene_Basic;

    /// Empty for the user's data folder.
    std::filesystem::path dataFolder;
    /// Where drawn pictures are kept between runs, so that screens open quickly from the second start on; empty keeps
    /// none.
    std::filesystem::path rasterFolder;
    /// A screen that opens is shown once its pictures are drawn, rather than in one long frame.
    bool spreadsOpenings = false;
    /// How long such a screen may wait for its pictures before it is drawn anyway.
    double longestHoldSeconds = 0.25;
    /// Such as "en_GB"; empty for the system's.
    std::string locale;
    int width = 720;
    int height = 1280;
    bool isHeadless = false;
    SceneType firstScene = SceneType::Scene_Intro;
};

/// The whole game: the platform, the engine and the root scene. There is one at a time.
/// Destroying it before the engine has quit saves nothing, as if the process had been killed.
class Application {
public:
    /// Throws std::runtime_error, with a message for the player, when the window or the data folder cannot be had.
    explicit Application(const ApplicationOptions& options);
    ~Application();

    /// Plays in the window until the game quits.
    void Run();

    DesktopPlatform& GetPlatform() { return *m_platform; }

private:
    std::unique_ptr<DesktopPlatform> m_platform;
    std::unique_ptr<Engine> m_engine;
};
