/*
 * Creates, finds and removes scenes as direct children of the engine's root node. Load and Unload
 * only queue a request and hand back an operation to poll; Tick carries out the oldest request and
 * marks its operation done. LoadNow skips the queue, and a scene made either way becomes the
 * active one.
 */
#include "engine/scene/Scenes.h"

#include "engine/base/Log.h"
#include "engine/resources/Templates.h"

std::shared_ptr<const SceneOperation> Scenes::Load(std::string name)
{
    return Enqueue(std::move(name), true);
}

std::shared_ptr<const SceneOperation> Scenes::Unload(std::string name)
{
    return Enqueue(std::move(name), false);
}

std::shared_ptr<const SceneOperation> Scenes::Enqueue(std::string name, bool isLoad)
{
    const auto operation = std::make_shared<SceneOperation>();
    Engine::Service<Scenes>().m_requests.push_back({std::move(name), isLoad, operation});
    return operation;
}

Node* Scenes::LoadNow(const std::string& name)
{
    // The scene exists and is active before its template is read, and stays so when that fails.
    Node* scene = CreateEmpty(name);
    if (!Templates::Instantiate("Scenes/" + name, scene))
        Log::Error("The scene {0} stays empty: Scenes/{0}.xml is missing or broken", name);
    return scene;
}

Node* Scenes::CreateEmpty(const std::string& name)
{
    Node* scene = Node::Create(name, &Engine::Get().Root());
    SetActive(scene);
    return scene;
}

Node* Scenes::Find(std::string_view name)
{
    for (const auto& scene : Engine::Get().Root().Children())
        if (scene->GetName() == name && !scene->IsDoomed())
            return scene.get();
    return nullptr;
}

Node* Scenes::GetActive()
{
    if (Node* active = Engine::Service<Scenes>().m_active; active && !active->IsDoomed())
        return active;
    Node* oldest = Engine::Get().Root().GetChild(0);
    return oldest ? oldest : CreateEmpty("Default");
}

void Scenes::SetActive(Node* scene)
{
    Engine::Service<Scenes>().m_active = scene;
}

void Scenes::Tick()
{
    if (m_requests.empty())
        return;
    const Request request = std::move(m_requests.front());
    m_requests.pop_front();
    // An operation ends as done even when the load failed or no scene has the name. Of two scenes
    // with one name, an unload removes the first.
    if (request.isLoad)
        LoadNow(request.name);
    else if (Node* scene = Find(request.name))
        scene->Destroy();
    *request.operation = {.progress = 1, .isDone = true};
}
