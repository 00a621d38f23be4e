#pragma once

#include "engine/base/NamedEnum.h"

// A type is the position of its unit among the settings' ids of that format, and MAX is how many there are.
NAMED_ENUM(REWARD_AD_TYPE, NORMAL, MAX);
NAMED_ENUM(INTERSTITIAL_TYPE, NORMAL, MAX);
NAMED_ENUM(BANNER_TYPE, MAX);

NAMED_ENUM(AD_STATE, NONE, LOADING, LOAD_SUCCESS, LOAD_FAIL, PLAYING);
using REWARD_AD_STATE = AD_STATE;
using INTERSTITIAL_STATE = AD_STATE;
/// A banner is never PLAYING.
using BANNER_STATE = AD_STATE;
