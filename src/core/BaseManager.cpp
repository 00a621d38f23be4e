#include "core/BaseManager.h"

namespace {

constexpr std::string_view HubName = "Managers";

Node* FindHub()
{
    for (const auto& scene : Engine::Get().Root().Children()) {
        if (scene->GetName() == HubName && !scene->IsDoomed())
            return scene.get();
        for (const auto& node : scene->Children()) {
            if (node->GetName() == HubName && !node->IsDoomed())
                return node.get();
        }
    }
    return nullptr;
}

Node* CreateHub()
{
    Node* hub = Node::Create(std::string(HubName));
    // The hub's class belongs to a room above this one, so it is made by name.
    if (const ComponentRegistry::Factory factory = ComponentRegistry::Find(HubName))
        hub->AddComponent(factory());
    return hub;
}

} // namespace

void PlaceUnderManagers(Node& manager)
{
    if (manager.GetName() == HubName)
        return;
    Node* hub = FindHub();
    manager.SetParent(hub ? hub : CreateHub());
}
