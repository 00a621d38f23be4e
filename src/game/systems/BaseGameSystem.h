#pragma once

#include "core/BaseBehaviour.h"

/// One of the game scene's systems, which GameManager initialises and releases.
class BaseGameSystem : public BaseBehaviour {
public:
    virtual void Initialize() = 0;
    virtual void Release() { StopAllRoutines(); }
};
