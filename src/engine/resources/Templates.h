#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string>
#include <string_view>

/// Makes nodes from the XML templates; docs/engine.md describes their language.
class Templates {
public:
    static bool Exists(std::string_view path);

    /// With no parent, the node goes into the active scene. Null when there is no such template, and, with an error
    /// logged, when it cannot be read or lacks a wired node.
    static Node* Instantiate(std::string_view path, Node* parent = nullptr);
    /// The component T of the new root; a root without one is an error.
    template <class T>
    static T* Instantiate(std::string_view path, Node* parent = nullptr)
    {
        return ComponentOf<T>(Instantiate(path, parent));
    }

    /// Builds a node's template element once more, active, without whatever was changed since: for list rows.
    static Node* Clone(const Node& prototype, Node* parent);
    template <std::derived_from<Component> T>
    static T* Clone(const T& prototype, Node* parent)
    {
        return ComponentOf<T>(Clone(*prototype.GetNode(), parent));
    }

    /// Builds a template without running any hook, and drops it again, so that its faults are logged.
    /// A part that needs parameters is checked wherever it is used.
    static void Check(std::string_view path);

    /// Lets a higher room give an attribute its meaning, such as a label's translation key. The handler runs after
    /// the element's components are configured and before their hooks. Returns true, to initialise a static.
    using AttributeHandler = std::function<void(Node& node, const std::string& value, const Attributes& attributes)>;
    static bool AddAttributeHandler(std::string name, AttributeHandler handler);

private:
    template <class T>
    static T* ComponentOf(Node* node)
    {
        T* component = node ? node->GetComponent<T>() : nullptr;
        if (node && !component)
            Discard(*node, typeid(T));
        return component;
    }
    static void Discard(Node& node, const std::type_info& missing);
};
