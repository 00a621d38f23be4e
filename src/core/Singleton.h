#pragma once

#include "core/BaseBehaviour.h"
#include "engine/Engine.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"

/// Makes the one component of type T reachable from anywhere. What it remembers of T ends with the engine.
template <class T>
class Singleton : public BaseBehaviour {
public:
    /// Finds T in the loaded scenes, or else creates and initialises it. Null once T's quit flag is set.
    static T* Instance()
    {
        return FindOrCreate([](Node&) {});
    }
    /// Never creates one: for code that may run while T's scene is absent or on its way out.
    static T* Existing()
    {
        Shared& shared = GetShared();
        if (shared.isApplicationQuit)
            return nullptr;
        if (!shared.instance)
            shared.instance = Scenes::FindComponent<T>();
        return shared.instance;
    }

    static bool GetApplicationQuit() { return GetShared().isApplicationQuit; }
    static void SetApplicationQuit(bool isQuit) { GetShared().isApplicationQuit = isQuit; }
    /// The progress of T's load routine, from 0 to 1.
    static float GetLoadPersent() { return GetShared().loadPersent; }
    static void SetLoadPersent(float progress) { GetShared().loadPersent = progress; }

    virtual void Initialize() { m_isInit = true; }
    virtual Routine LoadAsync()
    {
        if (!std::exchange(m_isLoaded, true))
            SetLoadPersent(0);
        co_return;
    }
    virtual void Release() {}

protected:
    /// `place` sees the node whenever it had to be looked for, before a new instance is initialised.
    static T* FindOrCreate(void (*place)(Node&))
    {
        Shared& shared = GetShared();
        if (shared.isApplicationQuit)
            return nullptr;
        if (shared.instance)
            return shared.instance;
        if (T* found = Existing()) {
            place(*found->GetNode());
            return found;
        }
        Node* node = Node::Create(TypeName<T>());
        place(*node);
        T* created = node->AddComponent<T>();
        shared.instance = created;
        static_cast<Singleton*>(created)->Initialize();
        return created;
    }

    static void ForgetInstance() { GetShared().instance = nullptr; }

    bool m_isInit = false;
    bool m_isLoaded = false;

private:
    struct Shared {
        Ref<T> instance;
        bool isApplicationQuit = false;
        float loadPersent = 0;
    };

    static Shared& GetShared() { return Engine::Service<Shared>(); }
};
