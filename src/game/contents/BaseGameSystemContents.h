#pragma once

#include "core/BaseBehaviour.h"

/// One of the progression modules, which GameSystemContents creates, initialises and releases.
class BaseGameSystemContents : public BaseBehaviour {
public:
    virtual void Initialize() {}
    /// Listeners need no removing: the notice bus is emptied right afterwards.
    virtual void Release() { StopAllRoutines(); }
};
