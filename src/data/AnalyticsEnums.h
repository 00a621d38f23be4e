/*
 * Declares separate word lists for analytics events, covering resources, ads, items, progress and
 * purchases. The lists are independent, and one thing may be spelt differently in two of them, so
 * a word must come from the list that its event uses.
 */
#pragma once

#include "engine/base/NamedEnum.h"

// The words of the analytics events. Their names are what is sent, so even the misspelt ones must stay.

NAMED_ENUM(RESOURCE_TYPE, Shop, Inventory, Research, Farm, Warehouse, Collection, Event, ETC);
NAMED_ENUM(ITEM_ID, RandomBoost, Boost, Timeticket, ResearchUpgrade, FarmClear, WastelandOpen, WastelandTimeReduce,
           Make, TiemReduce, FoodBuy, Expedition, FreeGem, IAP, FactoryUpgrade, SheepfoldUpgrade, Reset, AD, Treasure,
           Achievement, Quest, StoryQuest, Product, GoldQuest);
NAMED_ENUM(CURRENCY, Gem, ResearchPoint, MakingPoint, GemPiece);

NAMED_ENUM(ADS_CATEGORY, Event, Shop, TimeReduce);
// Not interchangeable with EVENT_CATEGORY: AngleSheep here is AngelSheep there, and UrgentQuantity
// is split into a retry and a reward.
NAMED_ENUM(ADS_PLACE, AngleSheep, MoleCatch, MusicPerformance, UrgentQuantity_Retry, UrgentQuantity_Reward,
           OfflineReward, ADBoost, TreasureHunt, FreeGem, RandomBoost, Wasteland, WarehouseMake, DAILY_ADS);

NAMED_ENUM(EVENT_CATEGORY, AngelSheep, MoleCatch, MusicPerformance, UrgentQuantity, WildSheep, WildAnimals,
           TreasureHunt);
NAMED_ENUM(EVENT_RESULT, Start, Fail, Complete);

// TimeTicket here is Timeticket in ITEM_ID.
NAMED_ENUM(ITEM_TYPE, Boost, TimeTicket);
NAMED_ENUM(ITEM_PLACE_01, Shop, Reward);
NAMED_ENUM(ITEM_PLACE_02, IAP, FarmClear, WastelandOpen, MapOpen, CollectionSheep, CollectionProduct, EventTreasure,
           Expedition, StoryQuest, GemBuy, GemRandomBoost, FreeRandomBoost);

NAMED_ENUM(TUTORIAL_PROGRESS, TutorialStart, Tutorial1, Tutorial2, Tutorial3, Tutorial4, Tutorial5, Tutorial6,
           TutorialEnd);
NAMED_ENUM(INTRO_PROGRESS, INTRO_START, INTRO_END);

// Case is part of the name, so package and gem stay in lower case beside PiecesOfGem.
NAMED_ENUM(IAP_ITEM_TYPE, package, gem, PiecesOfGem);
NAMED_ENUM(IAP_CART_TYPE, shop, gemrepair, resetpack);
