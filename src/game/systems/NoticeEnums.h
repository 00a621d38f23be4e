#pragma once

#include "engine/base/NamedEnum.h"

// The enumerations that notices carry between parts of the game that otherwise know nothing of each other.

NAMED_ENUM(TimerState, Start, TimeIn, TimeOut);
/// What a skin raises. The numbers are those of its SKIN_TYPE.
NAMED_ENUM(INCREASE_EFFECT, WOOL, TRANSPORT, SELL);
NAMED_ENUM(QuestGoldNoticeState, Refresh, Complete);
/// The number is the achievement's row and record.
NAMED_ENUM(ACHIEVEMENT_TYPE, UPGRADE_FACTORY, PURCHASE_SHEEP, PROGRESS_EVENT, PROGRESS_QUEST, WILD_SHEEP_GET,
           WILD_ANIMAL_GET, PRODUCT_GET, EXPEDITION_COMPLETE, USE_BOOST, USE_TIMETICKET, SHOW_ADS, RESET_MAP);

/// The tabs of the collection book, and their badges.
NAMED_ENUM(COLLECT_TYPE, SHEEP, PRODUCT, WAREHOUSE, ART, MAX);
NAMED_ENUM(ALERT_STATE, NONE, ALERT_ANI, ALERT_NO_ANI);

/// The main screen's tabs and side buttons, and their badges.
NAMED_ENUM(TabContentType, None = -1, Shop, BoostInventory, AdBoost, Collection, WorldMap);
NAMED_ENUM(ButtonContentType, None = -1, Research, Quest, EventMusician, EventMole, EventEmergency, EventTreasureHunt,
           Daily, Exploration, UnitSkill, ACHIEVEMENT, WildAnimal, QuestArt, PIECESGEM, DailyAd);
NAMED_ENUM(ContentNoticeType, Inactive, Active_WithAnimation, Active_NoAnimation);
