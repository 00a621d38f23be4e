#pragma once

#include "engine/animation/Animator.h"
#include "shell/screens/BaseUI.h"

/// The maker's logo and jingle. It leads to the consent screen where one is due, and otherwise to the title.
class UIIntro : public BaseUI {
    void OnStart() override;
    Routine ShowLogo();
    static void CheckPermission();

    Wired<Animator> m_animatorLogo{this, "m_animatorLogo"};
};
