/*
 * Supplies the states, kinds and dictionary keys that the save's records are built from. A value
 * with no number of its own takes the previous one plus one, starting from 0, so one inserted in
 * the middle would shift those after it. New values therefore go at the end of their run.
 * Correcting the spelling of a name changes the format just as renumbering does.
 */
#pragma once

#include "engine/base/NamedEnum.h"

// The enumerations that the save stores. Their names and numbers are part of its format: add, but never renumber.

// Farms and their structures

NAMED_ENUM(MAP_STATE, CLOSE, OPEN_ENABLE, OPEN, COMPLETE);
// A new factory starts at Close, which is 1; zero means Appear.
NAMED_ENUM(EventFactoryState, Appear, Close, Open, Upgrade, Worker_Loop, Transport_Loop, Save_Wool, Shipment_Wool_Start,
           Shipment_Wool_End, Add_Gold, Add_Worker, Manager, Skill, Event, ScreenState);
NAMED_ENUM(FactoryType, Normal);
NAMED_ENUM(WorkerType, Worker_1);
NAMED_ENUM(TransportType, Transport_1, Transport_2, Transport_3, Transport_4, Transport_5);
// As with factories, a new pen starts at Close, which is 1 and not zero.
NAMED_ENUM(EventSheepfoldState, Appear, Close, Lock, Unlock, Cleaning, Open, Production_Wool, PickUp_Wool, Upgrade,
           Buy_Sheep, Sheepdog, Skill, Event, ScreenState);
NAMED_ENUM(SheepfoldType, Top, Middle, Bottom, Collection);
// Tells how to read a find's m_value: a number of pieces for PieceGem, an item's index for the
// other two.
NAMED_ENUM(SheepfoldCleaningRewardType, PieceGem, BoostItem, TimeTicketItem);
NAMED_ENUM(WastelandType, Normal);
NAMED_ENUM(EventWastelandState, Close, Lock, Unlock, Construction, Open);

// Units

NAMED_ENUM(GameUnitType, None = -1, Sheep, Dog, Worker, Manager, Transport, Event_Mole, Event_Musician, Event_Artist,
           Event_TreasureHunt, Collection_Sheep, Super_Sheep, Super_Dog, Wild_Sheep, Wild_Animal, Wild_FamilySheep);
// Numbers run one behind the names: Sheep_1 is 0 and Sheep_50 is 49. Wild sheep start at 1000 and
// family sheep at 1100, which leaves 50 to 999 free for more ordinary sheep without moving a
// stored value.
NAMED_ENUM(SheepType, Sheep_1, Sheep_2, Sheep_3, Sheep_4, Sheep_5, Sheep_6, Sheep_7, Sheep_8, Sheep_9, Sheep_10,
           Sheep_11, Sheep_12, Sheep_13, Sheep_14, Sheep_15, Sheep_16, Sheep_17, Sheep_18, Sheep_19, Sheep_20, Sheep_21,
           Sheep_22, Sheep_23, Sheep_24, Sheep_25, Sheep_26, Sheep_27, Sheep_28, Sheep_29, Sheep_30, Sheep_31, Sheep_32,
           Sheep_33, Sheep_34, Sheep_35, Sheep_36, Sheep_37, Sheep_38, Sheep_39, Sheep_40, Sheep_41, Sheep_42, Sheep_43,
           Sheep_44, Sheep_45, Sheep_46, Sheep_47, Sheep_48, Sheep_49, Sheep_50, Wild_Sheep_1 = 1000, Wild_Sheep_2,
           Wild_Sheep_3, Wild_Sheep_4, Wild_Sheep_5, Family_Sheep_1 = 1100, Family_Sheep_2, Family_Sheep_3,
           Family_Sheep_4);
NAMED_ENUM(EventSheepState, Appear, Move_Eat, Move_Cut, Eating, Cutting, Production_Wool, Upgrade, Skill, Event,
           ScreenState);
// Dogs take 0 to 4 and wild animals 1000 to 1004. One record type holds both, so this number tells
// them apart.
NAMED_ENUM(SheepdogType, Sheepdog_1, Sheepdog_2, Sheepdog_3, Sheepdog_4, Sheepdog_5, Wild_Animal_1 = 1000,
           Wild_Animal_2, Wild_Animal_3, Wild_Animal_4, Wild_Animal_5);
NAMED_ENUM(SheepdogSkillType, EatingTimeDecrease, MoveTimeDecrease, UpgradeCostDecrease);
NAMED_ENUM(FactoryManagerType, Manager_1, Manager_2, Manager_3, Manager_4, Manager_5);
NAMED_ENUM(ManagerSkillType, PickupTimeDecrease, MoveTimeDecrease, UpgradeCostDecrease);
NAMED_ENUM(SkillState, Skill_Off, Skill_On, Skill_CoolTime);
// Three blocks of three: Low is 0, Wild_Animal_Low 3 and Wild_Sheep_Low 6. Comparing numbers
// across blocks doesn't compare quality, as Wild_Animal_Low is above High.
NAMED_ENUM(UnitGradeType, Low, Middle, High, Wild_Animal_Low, Wild_Animal_Middle, Wild_Animal_High, Wild_Sheep_Low,
           Wild_Sheep_Middle, Wild_Sheep_High);
NAMED_ENUM(SortByType, Obtained, Grade);

// Progress

NAMED_ENUM(BoostMultiplyType, Unlimited_WildSheep = -3, Unlimited_Double, Unlimited_Reset, Total, AD, Multiply2,
           Multiply3, Multiply4, Multiply5, Multiply10 = 10, Multiply50 = 50, Multiply100 = 100);
NAMED_ENUM(ResearchType, Increase_Product_Wool, Decrease_Upgrade_Cost_Sheepfold, Decrease_Upgrade_Cost_Factory,
           Decrease_Purchase_Sheep_Cost, Increase_Skill_Duration_Sheepdog, Increase_Skill_Duration_Manager,
           Increase_Speed_Up_Duration, Increase_Idle_Gold);
// None lies at -1, so the real quests count from 0. They are the keys of a farm's quest values.
NAMED_ENUM(QuestType, None = -1, Factory_Upgrage, Purchase_Sheepfold, Purchase_Sheep, Purchase_Sheepdog,
           Play_EventMusician, Play_EventAngelSheep, Use_ItemTimeTicket, Use_ItemBoost);
// Keys of a farm's running counts, which are reset one at a time and outlast a farm reset.
NAMED_ENUM(AccrueCountType, ShowADReward, CollectionSeed);
NAMED_ENUM(QUEST_ART_STATE, CLOSE_QUEST, ENABLE_QUEST, ACCEPT_QUEST, COMPLETE_QUEST, END_QUEST);
// Keys of the account's yes-or-no flags. MapReset (6) and Reset (18) are separate entries.
NAMED_ENUM(OpenContentType, EventAngelSheep, EventMusician, EventMole, EventEmergency, EventTreasureHunt, WorldMap,
           MapReset, Expedition, Review, WildAnimal, RepairGemShop, ADBoost, Intro, RepairGemShopGuide,
           EventTreasureHunt_First_Complete, WAREHOUSE, ART, WastlandFree, Reset, FirstIngameTutorial, HelpNeverAgain,
           WildSheep);
// Tutorial_TouchScreen is 8, above Tutorial_Complete at 7, so a greater number doesn't mean
// further progress.
NAMED_ENUM(TutorialState, Tutorial_1, Tutorial_2, Tutorial_3, Tutorial_4, Tutorial_5, Tutorial_6, Tutorial_7,
           Tutorial_Complete, Tutorial_TouchScreen);
// MAX is no expedition: its value, 3, is the number of kinds before it.
NAMED_ENUM(EXPEDITION_TYPE, EXPEDITION_FREE, EXPEDITION_GEM_10, EXPEDITION_GEM_50, MAX);
NAMED_ENUM(EXPEDITION_STATE, CLOSE, WAIT_OPEN, OPEN, ENABLE, DISABLE, EXPEDITING, COMEPLTE);
NAMED_ENUM(SHOP_ADS_GET_GEM_STATE, NONE, DAILY_FREE, WAIT_TIME, ENABLE_ADS);
// The account keeps two of these, one for the old man's story and one for the girl's, each beside
// its own index.
NAMED_ENUM(STORY_STATE, CLOSE, OPEN, PROGRESS, SUCCESS, COMPLETE);

// Collections

NAMED_ENUM(SKIN_TYPE, FOOD, WAGON, SHIP);
// A skin built with index 0 starts at OPEN, the others at CLOSE. MAX only marks the end, at 4.
NAMED_ENUM(SKIN_STATE, CLOSE, OPEN, UPGREADE, COMPLETE, MAX);
NAMED_ENUM(COLLECT_PRODUCT_REWARD_STATE, LOCK, ENABLE_UNLOCK, OPEN);
NAMED_ENUM(EventCollectionState, Lock, Appear, Open, SowSeed);
NAMED_ENUM(CollectionSeedState, Empty, Appear, Ready, Eat, Eat_End, Sellected);
NAMED_ENUM(EventCollectionSheepState, Appear, Idle, Find, Move, Eat, Exp_Up, Touch, DragToMove);
