#pragma once

#include "engine/base/NamedEnum.h"

/// The kinds of visitor that come out of the wild.
NAMED_ENUM(WildAnimalType, Wild_Sheep, Wild_Animal, Wild_FamilySheep);
