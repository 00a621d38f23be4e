#pragma once

#include "engine/animation/Ease.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Attributes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Node;
struct XmlElement;

/// What a key holds: up to four numbers, or a picture.
struct ClipValue {
    std::array<float, 4> numbers{};
    Sprite sprite;
};

/// Something about a node that tracks can change.
struct ClipProperty {
    enum class Kind { Number, Pair, Color, Switch, Sprite };
    enum class Needs { Nothing, Graphic, Image };

    std::string_view name;
    Kind kind;
    Needs needs;
    ClipValue (*read)(const Node&);
    void (*write)(Node&, const ClipValue&);

    /// Null for an unknown name.
    static const ClipProperty* Find(std::string_view name);
    bool Suits(const Node& node) const;
};

/// Keyframes, method calls and follow-on states over a stretch of time. Shared by all that play it.
struct Clip {
    struct Key {
        float time = 0;
        ClipValue value;
        /// None for a jump at the key's time.
        std::optional<Ease> ease;
    };
    struct Track {
        std::string target;
        const ClipProperty* property = nullptr;
        std::vector<Key> keys;
        bool isOptional = false;
        SourceLine source;

        /// Writes the value at the time. `next` is the index of the first key after the time when this track was last
        /// written for the same player: one played forward mostly finds it there again. It is set to where it is now.
        void Apply(Node& node, float time, std::uint32_t& next) const;
    };
    struct Event {
        float time = 0;
        std::string method;
        bool isOptional = false;
        SourceLine source;
    };
    struct Transition {
        std::string parameter;
        bool value = true;
        bool waitsForEnd = false;
        std::string state;
    };

    std::string name;
    std::string next;
    float length = 0;
    int layer = 0;
    bool loops = false;
    std::vector<Track> tracks;
    /// By time.
    std::vector<Event> events;
    std::vector<Transition> transitions;
    SourceLine source;

    /// Logs what is wrong with the element, and keeps the rest.
    static std::shared_ptr<const Clip> Read(const XmlElement& element);
    /// The clips of an .anim file, read once; none when there is no such file.
    static std::vector<std::shared_ptr<const Clip>> LoadFile(std::string_view path);
};
