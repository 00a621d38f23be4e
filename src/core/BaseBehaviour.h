#pragma once

#include "engine/scene/Component.h"

/// The base of the game's own components, as opposed to the engine's.
class BaseBehaviour : public Component {};
