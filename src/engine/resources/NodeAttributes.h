#pragma once

#include "engine/base/Math.h"

#include <string_view>

class Attributes;
class Node;

/// A point of a rectangle, from (0, 0) at its lower left to (1, 1). Written "top-left", "center", … or "x y".
struct Spot {
    Vec2 share{0.5f};
};

bool ParseValue(std::string_view text, Spot& value);

/// Reads the attributes that any element may have.
void ConfigureNode(Node& node, const Attributes& attributes);
