#pragma once

#include "engine/scene/Attributes.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Clip;

/// A template element with its parts, parameters, styles and repeats worked out: what one node is built from.
struct Blueprint {
    /// An id or a component's name, with the use of a file in which it was written.
    struct Scoped {
        std::string name;
        int scope;
        SourceLine source;
    };

    std::string tag;
    SourceLine source;
    bool isRect = false;
    std::vector<Attribute> attributes;
    std::vector<Scoped> ids;
    std::vector<Scoped> components;
    /// The key by which a keyed wired member knows this node, as `bind="Shop"`.
    std::optional<Attribute> bind;
    std::vector<std::shared_ptr<const Clip>> clips;
    std::vector<std::shared_ptr<const Blueprint>> children;

    /// Worked out once. Null when there is no such template, or, with an error logged, when it has no usable root.
    static std::shared_ptr<const Blueprint> Load(std::string_view path);
};
