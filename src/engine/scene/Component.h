#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/routine/Routine.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Attributes;
class Node;
class WiredBase;

/// A behaviour or a look attached to a node, which owns it.
class Component : public Tracked {
public:
    ~Component() override;

    /// Not yet set in the constructor.
    Node* GetNode() const { return m_node; }

    /// Shorthands for the same calls on the node.
    void SetActive(bool active);
    bool IsActiveSelf() const;
    bool IsActiveInHierarchy() const;
    void DestroyNode();

    /// A disabled component gets no frames, draws nothing and takes no touches. Its routines go on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_isEnabled; }
    bool IsActiveAndEnabled() const { return m_isRunning; }

    /// Runs the routine up to its first wait. It ends for good when the node is deactivated or destroyed, and does not
    /// start on an inactive node.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops the routine in `slot` and starts this one in its place. Safe from inside either routine.
    void ReplaceRoutine(RoutineHandle& slot, Routine routine);
    void StopAllRoutines();
    /// Calls back after some game time, unless the node is deactivated first.
    RoutineHandle After(double seconds, Callback<> callback);

    /// Lets clips on this node or below call a method by name.
    void ExposeToClips(std::string name, Callback<> method);
    /// Calls the method exposed under the name; false when there is none.
    bool CallExposed(std::string_view name);

    /// Reads this component's attributes from its template element, before any hook.
    virtual void Configure(const Attributes&) {}

protected:
    /// Once, inside instantiation or at the first activation. Wired members are ready.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first OnUpdate.
    virtual void OnStart() {}
    /// Overrides of these two must not call the base, which is how unwanted calls are switched off.
    virtual void OnUpdate() { m_wantsUpdate = false; }
    virtual void OnLateUpdate() { m_wantsLateUpdate = false; }
    /// Also runs before destruction.
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

    /// Runs when the component joins its node, even an inactive one: the place to shape the node.
    virtual void OnAttach() {}

private:
    friend class Engine;
    friend class Node;
    friend class TemplateInstance;
    friend class World;
    friend class WiredBase;

    /// Sends whichever of OnCreate, OnEnable and OnDisable is due.
    void SyncActivity();
    bool WantsFrames() const { return !m_isStarted || m_wantsUpdate || m_wantsLateUpdate; }

    struct Exposed {
        std::string name;
        Callback<> method;
    };

    Node* m_node = nullptr;
    std::vector<WiredBase*> m_wired;
    std::vector<std::shared_ptr<RunningRoutine>> m_routines;
    std::vector<Exposed> m_exposed;
    bool m_isEnabled = true;
    bool m_isCreated = false;
    bool m_isRunning = false;
    bool m_isStarted = false;
    bool m_isListed = false;
    bool m_wantsUpdate = true;
    bool m_wantsLateUpdate = true;
};

/// The components that templates can name.
class ComponentRegistry {
public:
    using Factory = std::unique_ptr<Component> (*)();

    static bool Register(std::string_view name, Factory factory);
    /// Null for an unknown name.
    static Factory Find(std::string_view name);
};

/// Write this once, beside the definitions of a component that templates name.
#define REGISTER_COMPONENT(Class)                                                                                      \
    [[maybe_unused]] static const bool isRegistered##Class =                                                           \
        ComponentRegistry::Register(#Class, [] { return std::unique_ptr<Component>(std::make_unique<Class>()); })
