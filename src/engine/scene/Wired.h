#pragma once

#include "engine/scene/Node.h"

#include <type_traits>
#include <typeinfo>
#include <vector>

enum class Wiring { Required, Optional };

/// A member that the template fills in, from the nodes at or below its component's that carry an id.
class WiredBase {
public:
    WiredBase(const WiredBase&) = delete;
    WiredBase& operator=(const WiredBase&) = delete;

protected:
    WiredBase(Component* owner, const char* id, Wiring wiring, const std::type_info& type);
    ~WiredBase() = default;

    template <class T>
    static T* Pick(Node& node)
    {
        if constexpr (std::is_same_v<T, Node>)
            return &node;
        else
            return node.GetComponent<T>();
    }

private:
    friend class TemplateInstance;
    /// False when the node lacks the wanted component.
    virtual bool Bind(Node& node) = 0;

    const char* m_id;
    Wiring m_wiring;
    const std::type_info& m_type;
};

/// The node with an id, or its component T. A missing one is an error that names the template, the line and the id.
template <class T>
class Wired final : public WiredBase {
public:
    Wired(Component* owner, const char* id, Wiring wiring = Wiring::Required) : WiredBase(owner, id, wiring, typeid(T))
    {
    }

    T* Get() const { return m_target.Get(); }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

private:
    bool Bind(Node& node) override
    {
        if (!m_target)
            m_target = Pick<T>(node);
        return m_target;
    }

    Ref<T> m_target;
};

/// Every node with an id, or their components T, in the template's order.
template <class T>
class WiredList final : public WiredBase {
public:
    WiredList(Component* owner, const char* id, Wiring wiring = Wiring::Required)
        : WiredBase(owner, id, wiring, typeid(T))
    {
    }

    int Count() const { return static_cast<int>(m_targets.size()); }
    /// Null when out of range.
    T* operator[](int index) const { return index >= 0 && index < Count() ? m_targets[index].Get() : nullptr; }
    auto begin() const { return m_targets.begin(); }
    auto end() const { return m_targets.end(); }

private:
    bool Bind(Node& node) override
    {
        T* target = Pick<T>(node);
        if (target)
            m_targets.emplace_back(target);
        return target;
    }

    std::vector<Ref<T>> m_targets;
};
