#pragma once

#include "engine/base/NamedEnum.h"

NAMED_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InBack,
           OutBack, InOutBack, OutElastic, OutBounce);

/// How far a change has come when the share `t` of its time has passed: 0 at 0 and 1 at 1, and some overshoot between.
float Evaluate(Ease ease, float t);
