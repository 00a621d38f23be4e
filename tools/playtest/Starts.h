#pragma once

#include "engine/base/NamedEnum.h"

/// Where a driven game begins. New is the logo; Farm is a farm just after the tutorial; Midgame has nine full pens and
/// every feature unlocked; Full has thirty full pens, each with a dog and a wild sheep.
NAMED_ENUM(Start, New, Farm, Midgame, Full);

/// Turns the loaded save into a prepared start's, with this farm selected. Call it outside the game scene.
void PrepareSave(Start start, int mapIndex);
/// Builds one farm's records anew, as a prepared start has them, and leaves that farm's tables loaded.
void PrepareFarm(Start start, int mapIndex);
/// Stores both consents, so that no locale is held up by its consent screen.
void GiveConsent();
