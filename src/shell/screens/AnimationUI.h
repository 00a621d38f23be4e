#pragma once

#include "shell/screens/BaseUI.h"

/// A screen that plays states of its own on its root's animator, which every screen can reach through GetAnimator.
using AnimationUI = BaseUI;
