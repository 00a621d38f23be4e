#pragma once

#include "engine/base/NamedEnum.h"

/// The sound effects. Each one's clip is named by its number and name, as in "10_Button".
NAMED_ENUM(SoundSFXType, BrindlowJingle = 0, Button = 10, SheepBirth = 11, SheepCrying = 12, HeartLanding = 13,
           Dogbark = 15, Dogbark_small = 16, Boost_use = 17, Cleaning = 18, Cleaning_bling = 19, Gem = 20,
           Gem_gathering = 21, Coin = 22, Coin_gathering = 23, ChestOpen = 24, ChestGetItem = 25,
           CharacterPlacement = 27, PlacementCancel = 28, SkillCasting = 29, Wolf = 31, Fox = 32, Snake = 33,
           Touch_WildAnimal = 34, Transforming = 35, TransformComplete = 36, Raccoon = 37, Pig = 38,
           SheepFeedButton = 43, SeedScatter = 44, PlantsGrow = 45, ItemGet = 46, Typing = 47, AlramIcon = 55,
           Sailor1 = 56, Sailor2 = 57, Sailor3 = 58, ExpeditionWave = 59, Seagull = 60, CatchMole = 61, HurryQuest = 62,
           Charlie = 71, Polly = 72, Steve = 73, Ana = 74, William = 75, ItemLanding = 76, ResetComplete = 77,
           Fireworks = 78, AdBoostCount = 79);
