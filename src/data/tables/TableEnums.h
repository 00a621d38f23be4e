#pragma once

#include "engine/base/NamedEnum.h"

// The enumerations that table files name, by number or by name. Those that the save stores too are with the save.

NAMED_ENUM(DIRECTION, RIGHT, DOWN, LEFT, UP);
NAMED_ENUM(SoundBGMType, BGM1 = 1, BGM2, BGM3, BGM4, BGM5, IntroBgm = 9);
NAMED_ENUM(SheepSizeType, Small, Medium, Large);
NAMED_ENUM(CollectionSheepTrainingType, Seed, Treadmill, Trampoline, Obstacle);
NAMED_ENUM(TimeTicketType, Minute_30, Hour_1, Hour_2, Hour_3, Hour_6, Hour_12, Day_1, Day_2, Day_3, Day_4, Day_5, Day_6,
           Day_7, Day_8, Day_9, Day_10);
NAMED_ENUM(RewardContentsType, Tutorial_Reward, Event_TreasureHunt, STORY, Quest_Gold, Daily_Ad_Reward);
NAMED_ENUM(FactoryUpgradeRewardType, Add_Worker, Gem);
NAMED_ENUM(EXPEDITION_REWARD_TYPE, NONE, COIN, GEM, GOODS, TIMETICKET, BOOST, ART);
NAMED_ENUM(CollectionSheepRewardType, Boost, TimeTicket);
NAMED_ENUM(EventContentType, EventAngelSheep, EventMusician, EventMole, EventEmergency, EventTreasureHunt,
           EventDailyAd);
NAMED_ENUM(EventTimeType, EventContent, EventWildAnimal, EventFamilySheep);
NAMED_ENUM(TreasureHuntRewardType, Production_Point, Gold, Boost, TimeTicket);
NAMED_ENUM(QUEST_ART_TYPE, NONE, SHEEP, SHEEP_FOLD, FACTORY);
NAMED_ENUM(SHOP_ITEM_TYPE, TOP, PACKAGE, GEM, BOOST, TIMETICKET);
NAMED_ENUM(SHOP_BUY_TYPE, FREE, INAPP, ADS);
NAMED_ENUM(SHOP_PACKAGE_REWARD_TYPE, NONE, GEMSTONE, DOUBLE_EARN, BOOST, TIMETICKET, WILDSHEEP);
NAMED_ENUM(SHOP_RANDOM_BOOST_CATEGORY, GEM, ADS, MAX);
NAMED_ENUM(INAPP_ITEM_TYPE, PACKAGE, GEM, PIECESOFGEM, GOOGLE_POINTS);
NAMED_ENUM(COLLECT_PRODUCT_REWARD_TYPE, GEM, BOOST, TIMETICKET);

/// What the reward_type of a TableRewardContents row grants. The first four are the TreasureHuntRewardType values.
NAMED_ENUM(CommonRewardType, ProductionPoint, Gold, Boost, TimeTicket, SkinFood, SkinWagon, SkinShip);

/// The characters that a musician row names.
NAMED_ENUM(EventMusicianType, Musician_1, Musician_2, Musician_3, Musician_4, Musician_5, Musician_Chorus_1 = 100,
           Musician_Chorus_2, Musician_Chorus_3);
