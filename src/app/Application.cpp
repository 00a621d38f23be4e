/*
 * Builds the platform and then the engine, and puts one node in a root scene whose component later
 * loads the first scene.
 */
#include "app/Application.h"

#include "app/SceneBasic.h"
#include "engine/Engine.h"
#include "engine/render/Display.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "platform/desktop/DesktopPlatform.h"

Application::Application(const ApplicationOptions& options)
    : m_platform(std::make_unique<DesktopPlatform>(DesktopPlatform::Options{options.dataFolder, options.locale})),
      m_engine(std::make_unique<Engine>(EngineOptions{"Cloverfold", options.width, options.height, options.isHeadless,
                                                      options.rasterFolder, options.spreadsOpenings,
                                                      options.longestHoldSeconds}))
{
    Node* scene = Scenes::CreateEmpty(EnumName(SceneType::Scene_Basic));
    Scenes::SetActive(scene);
    Node::Create("SceneBasic", scene)->AddComponent<SceneBasic>()->SetFirstScene(options.firstScene);
}

// Defaulted here because the header only declares Engine and DesktopPlatform, and a unique_ptr
// needs the complete type to delete it. The engine, as the later member, is destroyed first.
Application::~Application() = default;

void Application::Run()
{
    m_engine->GetDisplay().SetIcon(Sprite::Load("Startup/app_icon"));
    m_engine->Run();
}
