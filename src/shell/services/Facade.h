#pragma once

#include "engine/Engine.h"
#include "engine/base/Ref.h"

/// The base of the game's facades over outside services: each is made on first use and lasts as long as the engine.
template <class T>
class Facade : public Tracked {
public:
    /// Never null.
    static T* Instance() { return &Engine::Service<T>(); }
};
