/*
 * Keeps the tree of nodes: who owns whom, the order of siblings, which nodes are active, and
 * search by path. A node changes parent by `Detach` and `Adopt`, and its activity is then worked
 * out again from the new parent. `RefreshActivity` first updates the flags of the whole branch and
 * only then lets the components affected run their hooks. Destruction is merely marked and queued
 * with the `World`.
 */
#include "engine/scene/Node.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

Node* Node::Create(std::string name, Node* parent)
{
    // Adopted before the refresh, because activity depends on the parent. A new node starts out
    // inactive in the hierarchy, so the refresh is what switches it on.
    Node* node = (parent ? parent : Scenes::GetActive())->Adopt(std::make_unique<Node>(std::move(name)));
    node->RefreshActivity();
    return node;
}

Node* Node::CreateRect(std::string name, Node* parent)
{
    Node* node = Create(std::move(name), parent);
    node->MakeRect();
    return node;
}

Node::Node(std::string name) : m_name(std::move(name)) {}

Node::~Node() = default;

std::string Node::GetPath() const
{
    // The topmost node is left out unless it is the one asked: Cart in Farm in the root gives
    // "Farm/Cart".
    return m_parent && m_parent->m_parent ? m_parent->GetPath() + "/" + m_name : m_name;
}

void Node::Destroy()
{
    // A node without a parent is left alone, and the exchange keeps a second call from queueing
    // the node twice.
    if (m_parent && !std::exchange(m_isDoomed, true))
        Engine::Get().GetWorld().QueueDestruction(*this);
}

void Node::DestroyChildren()
{
    // Copied first, since deactivating a child runs hooks that may add, move or reorder children.
    std::vector<Node*> children;
    for (const auto& child : m_children)
        children.push_back(child.get());
    for (Node* child : children) {
        child->SetActive(false);
        // A hook may have moved the child elsewhere, and then it is spared.
        if (child->m_parent == this)
            child->Destroy();
    }
}

bool Node::IsDoomed() const
{
    // `Destroy` marks only the node itself, so those below find out by asking upwards.
    return m_isDoomed || (m_parent && m_parent->IsDoomed());
}

void Node::ExpireAll()
{
    Expire();
    for (const auto& component : m_components)
        component->Expire();
    for (const auto& child : m_children)
        child->ExpireAll();
}

void Node::SetParent(Node* parent, bool keepWorld)
{
    if (!parent)
        parent = Scenes::GetActive();
    // Also true when the parent is the node itself. Either way the branch would end up owning
    // itself, cut off from the tree.
    if (parent->IsWithin(this)) {
        Log::Error("{} cannot become a child of {}, which lies inside it", GetPath(), parent->GetPath());
        return;
    }
    Engine::Get().GetWorld().NoteMoving(*this);
    if (keepWorld)
        MoveKeepingPlace(parent);
    else
        parent->Adopt(Detach());
    // The new parent may differ in activity; hooks run only if that changes the node's own.
    RefreshActivity();
}

Node* Node::Adopt(std::unique_ptr<Node> child)
{
    child->m_parent = this;
    // The placement is relative to the parent, so what was worked out under the old one no longer
    // holds.
    child->MarkStale();
    // This is for a branch that was already active when moved; one that becomes active gets the
    // same call in `RefreshActivity`.
    if (child->m_isActiveInHierarchy)
        child->InvalidateLayout();
    return m_children.emplace_back(std::move(child)).get();
}

// Needs a parent. The returned pointer is the sole owner, so dropping it destroys the whole
// branch.
std::unique_ptr<Node> Node::Detach()
{
    // Done while `m_parent` is still set.
    InvalidateParentLayout();
    auto& siblings = m_parent->m_children;
    const auto place = siblings.begin() + GetSiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    m_parent = nullptr;
    return self;
}

Node* Node::GetChild(int index) const
{
    return index >= 0 && index < ChildCount() ? m_children[index].get() : nullptr;
}

int Node::GetSiblingIndex() const
{
    if (!m_parent)
        return 0;
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index)
{
    if (!m_parent)
        return;
    const auto first = m_parent->m_children.begin();
    const auto from = first + GetSiblingIndex();
    // The node itself is among the children, so the upper bound is at least 0.
    const auto to = first + std::clamp(index, 0, m_parent->ChildCount() - 1);
    // Only the nodes between the two places shift, by one. In A B C D, moving A to 2 gives B C A
    // D, and moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    InvalidateParentLayout();
}

Node* Node::Find(std::string_view path)
{
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // Searched breadth first, so the nearest match wins. The loop goes by index because the queue
    // grows under it, which would invalidate iterators.
    std::vector<Node*> queue{this};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->m_children) {
            // A match on the first name is not final: for "Root/Cart", a Root without a Cart below
            // it is passed over and the search goes on.
            if (child->m_name == name && !child->m_isDoomed)
                if (Node* found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1)))
                    return found;
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

bool Node::IsWithin(const Node* ancestor) const
{
    return this == ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

void Node::SetActive(bool active)
{
    if (std::exchange(m_isActiveSelf, active) == active)
        return;
    InvalidateParentLayout();
    RefreshActivity();
}

// All flags change before any hook runs, so a hook sees the finished state and may change the tree as it likes.
void Node::RefreshActivity()
{
    const bool wasActive = m_isActiveInHierarchy;
    std::vector<Component*> affected;
    CascadeActivity(affected);
    if (m_isActiveInHierarchy && !wasActive)
        InvalidateLayout();
    // Each component compares against the state of that moment, so if an earlier hook switched the
    // node back, the later ones settle on the newest state.
    for (Component* component : affected)
        component->SyncActivity();
}

void Node::CascadeActivity(std::vector<Component*>& affected)
{
    const bool active = m_isActiveSelf && (!m_parent || m_parent->m_isActiveInHierarchy);
    // An unchanged flag ends the descent, since the nodes below depend on those above only through
    // it.
    if (std::exchange(m_isActiveInHierarchy, active) == active)
        return;
    // Children are collected before the node's own components, so on activation a parent's hooks
    // run after those of its children.
    for (const auto& child : m_children)
        child->CascadeActivity(affected);
    for (const auto& component : m_components) {
        // Routines stop here, before the first `OnDisable` of the branch runs.
        if (!active)
            component->StopAllRoutines();
        affected.push_back(component.get());
    }
}

Component* Node::AddComponent(std::unique_ptr<Component> component)
{
    // `Attach` must come first, since `SyncActivity` asks the node for its activity.
    Component* added = Attach(std::move(component));
    added->SyncActivity();
    return added;
}

Component* Node::Attach(std::unique_ptr<Component> component)
{
    Component* attached = m_components.emplace_back(std::move(component)).get();
    // Set before `OnAttach`, which may already use the node.
    attached->m_node = this;
    attached->OnAttach();
    return attached;
}

std::vector<Component*> Node::AllComponents() const
{
    std::vector<Component*> all;
    // A lambda cannot name itself, so it is passed along as an argument. A node's components come
    // before those of its children.
    const auto collect = [&all](const auto& self, const Node& node) -> void {
        for (const auto& component : node.m_components)
            all.push_back(component.get());
        for (const auto& child : node.m_children)
            self(self, *child);
    };
    collect(collect, *this);
    return all;
}

int Node::GetOrder() const
{
    // An own order replaces the inherited one and is not added to it: 5 below 10 gives 5. With
    // none up to the top, it is 0.
    return m_order ? *m_order : m_parent ? m_parent->GetOrder() : 0;
}

void Node::SetLayer(std::optional<Layer> layer)
{
    // The layer is kept in the placement, so a change must mark that stale. The order is looked up
    // at each call and needs no such mark.
    if (std::exchange(m_layer, layer) != layer)
        MarkStale();
}
