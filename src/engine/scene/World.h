#pragma once

#include "engine/routine/Scheduler.h"
#include "engine/scene/Node.h"

#include <vector>

class Animator;

/// The tree, and the lists of those in it that have work to do in a frame. Only the engine uses it.
class World {
public:
    World();
    ~World();

    Node& Root() { return m_root; }
    Scheduler& Routines() { return m_routines; }

    void List(Component& component);
    void List(Animator& animator);
    /// An animator out of sight that has poses to show once it can be seen.
    void ListBehind(Animator& animator);
    void QueueDestruction(Node& node) { m_doomed.emplace_back(&node); }
    void QueueLayout(Node& node);

    void Update();
    void StepAnimators();
    void LateUpdate();
    /// Shows the poses of the animators that have come into sight. Drawing calls it first, so that it finds every
    /// node where it would be had all of them moved in every frame. A look at the whole tree asks for everything.
    void CatchUpAnimators(bool isEverything = false);
    void DestroyDoomed();
    void RunLayouts();

    /// Calls back for every component that has been created and is active.
    void ForEachActive(const Callback<Component&>& visit);

private:
    void DestroyNow(Node& node);

    Scheduler m_routines;
    std::vector<Ref<Component>> m_listed;
    std::vector<Ref<Animator>> m_animators, m_behind;
    std::vector<Ref<Node>> m_doomed, m_layoutQueue;
    Node m_root{""};
};
