#pragma once

#include "engine/routine/Scheduler.h"
#include "engine/scene/Node.h"

#include <vector>

class Animator;
struct AnimatorSight;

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
    /// The node is about to move to another parent.
    void NoteMoving(const Node& node);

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
    /// Tests the held-back animators listed, shows those that have come into sight and keeps the rest listed; with
    /// `isToGroup`, in the group of the bounded node above their own where they have one. True when any was shown.
    bool CatchUpListed(std::vector<Ref<Animator>>& animators, const AnimatorSight& sight, bool isEverything,
                       bool isToGroup);
    /// Puts an animator that its last test found out of sight into the group of the bounded node above the one that
    /// bounds it. False when there is none.
    bool Group(Animator& animator);

    std::vector<Ref<Animator>> m_animators;
    /// Held back and not grouped: listed since the last drawing, or with no bounded node above their own.
    std::vector<Ref<Animator>> m_behind;
    /// Held-back animators by the bounded node above the one that bounds each of them. Drawing passes by all below
    /// such a node while its extent is off screen, so none of them is tested while that node's test stays the same.
    struct BehindGroup {
        Ref<const Node> outer;
        std::vector<Ref<Animator>> animators;
        /// What the last test of the outer node that found it out of sight read, as an animator keeps it.
        Vec2 extent{0};
        std::uint32_t revision = 0;
        std::uint64_t sight = 0;
        bool isUnseen = false;
    };
    std::vector<BehindGroup> m_behindGroups;
    /// A grouped animator has moved with its node or one above it, perhaps out from under its group's node.
    bool m_isToRegroup = false;
    std::vector<Ref<Node>> m_doomed, m_layoutQueue;
    Node m_root{""};
};
