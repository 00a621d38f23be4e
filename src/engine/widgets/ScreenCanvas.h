#pragma once

#include "engine/scene/Node.h"

/// The root of a piece of interface: a rectangle that the interface camera shows and that always covers the screen.
class ScreenCanvas : public Component {
    void OnAttach() override;
    void OnUpdate() override;
};
