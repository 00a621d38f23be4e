#pragma once

#include "core/Bytes.h"
#include "engine/base/Signal.h"

/// The way to the cloud saved game. Each call answers later with a success flag, or never.
struct CloudSavedGame {
    Callback<const Bytes&, Callback<bool>> saveData;
    Callback<Callback<bool, const Bytes&>> loadData;
};
