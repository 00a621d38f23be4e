#pragma once

#include "engine/Engine.h"
#include "engine/scene/Node.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>

struct SceneOperation {
    float progress = 0;
    bool isDone = false;
};

/// Scenes are the children of the tree's root. The scene "X" holds the template "Scenes/X".
/// Loading is additive, and requests are carried out one a frame, in the order asked.
class Scenes : public Ticker {
public:
    static std::shared_ptr<const SceneOperation> Load(std::string name);
    static std::shared_ptr<const SceneOperation> Unload(std::string name);
    /// Loads inside the call.
    static Node* LoadNow(const std::string& name);
    /// A scene with nothing in it.
    static Node* CreateEmpty(const std::string& name);

    /// Null when it is not loaded.
    static Node* Find(std::string_view name);
    /// Where nodes created without a parent go: the scene loaded last, unless another was chosen since.
    static Node* GetActive();
    static void SetActive(Node* scene);

    /// The first T in any scene, active or not, that is not about to be destroyed.
    template <class T>
    static T* FindComponent()
    {
        for (T* component : Engine::Get().Root().GetComponentsInChildren<T>())
            if (!component->GetNode()->IsDoomed())
                return component;
        return nullptr;
    }

    void Tick() override;

private:
    struct Request {
        std::string name;
        bool isLoad;
        std::shared_ptr<SceneOperation> operation;
    };
    static std::shared_ptr<const SceneOperation> Enqueue(std::string name, bool isLoad);

    std::deque<Request> m_requests;
    Ref<Node> m_active;
};
