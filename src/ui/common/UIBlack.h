#pragma once

#include "shell/screens/BaseUI.h"

/// The cover over the game while a rewarded ad is on its way or playing. It takes every touch and the back key, so the
/// screen that asked stays to be paid. Game time stands still during the ad; if none comes, the cover lifts by itself.
class UIBlack : public BaseUI {
    void OnEnable() override;
    void Escape() override {}
};
