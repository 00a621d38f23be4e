#pragma once

#include "shell/screens/BaseUI.h"

/// A screen that covers a scene change and says when it may go on.
class LoadingScreen : public BaseUI {
public:
    /// Calls back once, after `duration` seconds of game time.
    virtual void StartLoading(float duration, Callback<> callback) = 0;
};
