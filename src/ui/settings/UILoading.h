#pragma once

#include "shell/screens/BaseUI.h"

/// Covers the game, and takes the back key, while a service works. Address the service's answer to this screen, so that
/// one that comes after the waiting was given up is dropped.
class UILoading : public BaseUI {
public:
    static constexpr double TimeoutSeconds = 30;

    /// When nobody has closed it in time, it closes itself and runs `onTimeout`.
    static UILoading* Show(Callback<> onTimeout = {});

private:
    void Escape() override {}
    Routine GiveUpLater(Callback<> onTimeout);
};
