#include "engine/scene/World.h"

#include "engine/animation/Animator.h"
#include "engine/base/Prefetch.h"
#include "engine/widgets/Layout.h"

#include <algorithm>
#include <ranges>

World::World()
{
    m_root.m_isActiveInHierarchy = true;
}

World::~World()
{
    m_root.ExpireAll();
}

void World::List(Component& component)
{
    if (!std::exchange(component.m_isListed, true))
        m_listed.emplace_back(&component);
}

void World::List(Animator& animator)
{
    if (!std::exchange(animator.m_isStepped, true))
        m_animators.emplace_back(&animator);
}

void World::ListBehind(Animator& animator)
{
    if (!std::exchange(animator.m_isListedBehind, true))
        m_behind.emplace_back(&animator);
}

void World::QueueLayout(Node& node)
{
    if (!std::exchange(node.m_isLayoutQueued, true))
        m_layoutQueue.emplace_back(&node);
}

void World::NoteMoving(const Node& node)
{
    // Only the animators at or below the node move with it, perhaps out from under the bounded node of their group.
    if (m_behindGroups.empty())
        return;
    const auto isListed = [](const Animator* animator) { return animator->m_isListedBehind; };
    if (std::ranges::any_of(node.GetComponentsInChildren<Animator>(), isListed))
        m_isToRegroup = true;
}

// The lists grow while they are walked, so the walks go by index.

void World::Update()
{
    for (std::size_t i = 0; i < m_listed.size(); ++i) {
        Component* component = m_listed[i];
        if (component && component->m_isRunning && !std::exchange(component->m_isStarted, true))
            component->OnStart();
    }
    for (std::size_t i = 0; i < m_listed.size(); ++i) {
        Component* component = m_listed[i];
        if (component && component->m_isRunning && component->m_isStarted && component->m_wantsUpdate)
            component->OnUpdate();
    }
}

void World::StepAnimators()
{
    const AnimatorSight sight = AnimatorSight::Now();
    // Drawing has passed over other memory since the last step, so most of what an animator reads has to come from
    // far away: asking for the next few animators' memory, a link further for each nearer one, overlaps those waits.
    for (std::size_t i = 0, count = m_animators.size(); i < count; ++i) {
        for (int stage = 0; stage < Animator::AskAheadStages; ++stage)
            if (const std::size_t ahead = i + Animator::AskAheadStages - stage; ahead < count)
                if (const Animator* animator = m_animators[ahead])
                    animator->AskAhead(stage);
        if (Animator* animator = m_animators[i]; animator && animator->IsActiveAndEnabled())
            animator->Step(sight);
    }

    std::erase_if(m_animators, [](Animator* animator) {
        if (animator)
            animator->m_isStepped = animator->IsActiveAndEnabled() && animator->IsMoving();
        return !animator || !animator->m_isStepped;
    });
}

void World::CatchUpAnimators(bool isEverything)
{
    if (m_behind.empty() && m_behindGroups.empty())
        return;
    // A move may have taken an animator out from under its group's node, and a look at the whole tree shows them
    // all: then every animator is tested on its own again.
    if (std::exchange(m_isToRegroup, false) || isEverything) {
        for (BehindGroup& group : m_behindGroups)
            m_behind.insert(m_behind.end(), group.animators.begin(), group.animators.end());
        m_behindGroups.clear();
    }
    const AnimatorSight sight = AnimatorSight::Now();
    bool isShown = false;
    // Most groups are the creatures of a pen off screen, whose node keeps still while the camera does.
    std::erase_if(m_behindGroups, [&](BehindGroup& group) {
        const Node* outer = group.outer.Get();
        if (!outer || !outer->GetDrawnExtent()) {
            m_behind.insert(m_behind.end(), group.animators.begin(), group.animators.end());
            return true;
        }
        const std::uint32_t revision = (outer->Resolved(), outer->m_revision);
        const Vec2 extent = *outer->GetDrawnExtent();
        if (group.isUnseen && group.sight == sight.stamp && group.revision == revision && group.extent == extent)
            return false;
        group.isUnseen = !sight.ShowsBounded(outer);
        if (group.isUnseen) {
            group.extent = extent;
            group.revision = revision;
            group.sight = sight.stamp;
            return false;
        }
        isShown = CatchUpListed(group.animators, sight, false, false) || isShown;
        return group.animators.empty();
    });
    isShown = CatchUpListed(m_behind, sight, isEverything, true) || isShown;
    // A pose may switch on a picture that takes its size from the layouts, which the frame has already run.
    if (isShown)
        RunLayouts();
}

bool World::CatchUpListed(std::vector<Ref<Animator>>& animators, const AnimatorSight& sight, bool isEverything,
                          bool isToGroup)
{
    // Most held back stay out of sight frame after frame: a test that read the same as the last one, which found the
    // animator out of sight, would find it so again.
    const auto isSeen = [&sight](Animator& animator) {
        const Node* bounding = AnimatorSight::Bounding(*animator.GetNode());
        if (!bounding)
            return true;
        Animator::Unseen& unseen = animator.m_unseen;
        const std::uint32_t revision = (bounding->Resolved(), bounding->m_revision);
        const Vec2 extent = *bounding->GetDrawnExtent();
        if (unseen.sight == sight.stamp && unseen.revision == revision && unseen.extent == extent &&
            unseen.bounding.Get() == bounding)
            return false;
        if (sight.ShowsBounded(bounding))
            return true;
        unseen = {bounding, extent, revision, sight.stamp};
        return false;
    };
    bool isShown = false;
    // Each test waits on memory: the animator, its node and those above it lie apart. The list is long and in no
    // order, so the memory of the tests ahead is asked for early: the animator eight on, the nodes of the one four on,
    // and the parent of the one two on, whose count tells whether anything above has moved.
    constexpr std::size_t Ahead = 8;
    std::size_t tested = 0;
    std::erase_if(animators, [&](Animator* animator) {
        if (const std::size_t later = tested + Ahead; later < animators.size())
            Prefetch(animators[later].Get());
        if (const std::size_t nearer = tested + Ahead / 2; nearer < animators.size()) {
            if (const Animator* next = animators[nearer]) {
                const Node& node = *next->GetNode();
                Prefetch(&node.m_opacity);
                Prefetch(&node.m_placement, sizeof node.m_placement);
                Prefetch(&node.m_parent);
            }
        }
        if (const std::size_t next = tested + 2; next < animators.size())
            if (const Animator* soon = animators[next]; soon && soon->GetNode()->m_parent)
                Prefetch(&soon->GetNode()->m_parent->m_revision, sizeof(Node::m_revision) + sizeof(Node::m_checkedAt));
        ++tested;
        if (!animator)
            return true;
        if (animator->IsBehind() && (isEverything || isSeen(*animator))) {
            animator->ComeIntoSight();
            isShown = true;
        }
        animator->m_isListedBehind = animator->IsBehind();
        return !animator->m_isListedBehind || (isToGroup && Group(*animator));
    });
    return isShown;
}

bool World::Group(Animator& animator)
{
    // Its last test found it out of sight, and noted the node that bounds it.
    const Node* bounding = animator.m_unseen.bounding.Get();
    const Node* outer = bounding && bounding->GetParent() ? AnimatorSight::Bounding(*bounding->GetParent()) : nullptr;
    if (!outer)
        return false;
    // Animators of one pen were mostly listed one after another, so the search starts from the newest group.
    auto group = std::ranges::find(m_behindGroups | std::views::reverse, outer,
                                   [](const BehindGroup& each) { return each.outer.Get(); });
    BehindGroup& into = group == m_behindGroups.rend() ? m_behindGroups.emplace_back(BehindGroup{outer}) : *group;
    into.animators.emplace_back(&animator);
    return true;
}

void World::LateUpdate()
{
    for (std::size_t i = 0; i < m_listed.size(); ++i) {
        Component* component = m_listed[i];
        if (component && component->m_isRunning && component->m_isStarted && component->m_wantsLateUpdate)
            component->OnLateUpdate();
    }
    std::erase_if(m_listed, [](Component* component) {
        if (component)
            component->m_isListed = component->m_isRunning && component->WantsFrames();
        return !component || !component->m_isListed;
    });
}

void World::DestroyDoomed()
{
    for (std::size_t i = 0; i < m_doomed.size(); ++i)
        if (Node* node = m_doomed[i])
            DestroyNow(*node);
    m_doomed.clear();
}

void World::DestroyNow(Node& node)
{
    // Whatever moves itself out of the subtree on becoming inactive survives.
    node.SetActive(false);
    for (Component* component : node.AllComponents())
        if (std::exchange(component->m_isCreated, false))
            component->OnDestroy();
    node.ExpireAll();
    node.Detach();
}

void World::RunLayouts()
{
    // Arranging resizes nodes, which queues them again; those are done by the time the walk ends.
    const std::vector<Ref<Node>> queued = m_layoutQueue;
    for (Node* node : queued)
        if (node && node->IsActiveInHierarchy())
            Layout::Arrange(*node);
    for (Node* node : m_layoutQueue)
        if (node)
            node->m_isLayoutQueued = false;
    m_layoutQueue.clear();
}

void World::ForEachActive(const Callback<Component&>& visit)
{
    for (Component* component : m_root.AllComponents())
        if (component->m_isCreated && component->IsActiveInHierarchy())
            visit(*component);
}
