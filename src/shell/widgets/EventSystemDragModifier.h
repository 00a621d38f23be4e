#pragma once

#include "engine/scene/Component.h"

/// Makes a press turn into a drag after the same real distance on every screen that knows its density.
class EventSystemDragModifier : public Component {
public:
    static void SetDragThreshold();

private:
    void OnCreate() override { SetDragThreshold(); }
};
