#pragma once

#include "engine/base/NamedEnum.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/Node.h"

#include <fmt/core.h>

#include <string>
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

    const char* Id() const { return m_id; }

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
    /// False when the node lacks the wanted component. `key` is the element's `bind` attribute, or null, and `where`
    /// its line.
    virtual bool Bind(Node& node, const Attribute* key, const SourceLine& where) = 0;
    /// After every node was offered: what is still missing, for an error at the owner's line; empty when nothing is.
    virtual std::string Missing() const { return {}; }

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
    bool Bind(Node& node, const Attribute*, const SourceLine&) override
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
    bool Bind(Node& node, const Attribute*, const SourceLine&) override
    {
        T* target = Pick<T>(node);
        if (target)
            m_targets.emplace_back(target);
        return target;
    }

    std::vector<Ref<T>> m_targets;
};

/// The nodes with an id, or their components T, each known by the value of E that its element names in `bind`, so
/// that neither the template nor the code has to keep them in the enumeration's order. Every value of E from 0 up,
/// but a closing MAX, needs exactly one; a missing, doubled or unknown one is an error that names the template and
/// the line.
template <class T, NamedEnum E>
class WiredKeyed final : public WiredBase {
public:
    WiredKeyed(Component* owner, const char* id) : WiredBase(owner, id, Wiring::Required, typeid(T)) {}

    /// Null for a value that takes no node, such as a None below 0.
    T* operator[](E key) const
    {
        const auto index = static_cast<std::size_t>(key);
        return IsKey(key) && index < m_targets.size() ? m_targets[index].Get() : nullptr;
    }

private:
    static bool IsKey(E value) { return static_cast<int>(value) >= 0 && EnumName(value) != "MAX"; }

    static std::string Keys(bool isMissingOnly, const std::vector<Ref<T>>& targets)
    {
        std::string names;
        for (const E value : EnumValues<E>()) {
            const auto index = static_cast<std::size_t>(value);
            if (IsKey(value) && (!isMissingOnly || index >= targets.size() || !targets[index]))
                names += (names.empty() ? "" : ", ") + EnumName(value);
        }
        return names;
    }

    bool Bind(Node& node, const Attribute* key, const SourceLine& where) override
    {
        T* target = Pick<T>(node);
        if (!target)
            return false;
        if (!key) {
            where.Error(fmt::format("id=\"{}\" needs a bind=\"\" naming one of {}", Id(), Keys(false, {})));
            return true;
        }
        const std::optional<E> value = ParseEnum<E>(key->value);
        if (!value || EnumName(*value) != key->value || !IsKey(*value)) {
            key->source.Error(fmt::format("bind=\"{}\" names no {}; write one of {}", key->value, EnumTypeName<E>(),
                                          Keys(false, {})));
            return true;
        }
        const auto index = static_cast<std::size_t>(*value);
        if (m_targets.size() <= index)
            m_targets.resize(index + 1);
        if (m_targets[index])
            key->source.Error(fmt::format("bind=\"{}\" is given to two elements with id=\"{}\"", key->value, Id()));
        else
            m_targets[index] = target;
        return true;
    }

    std::string Missing() const override
    {
        const std::string missing = Keys(true, m_targets);
        return missing.empty() ? missing : fmt::format("id=\"{}\" with bind=\"\" for {}", Id(), missing);
    }

    std::vector<Ref<T>> m_targets;
};
