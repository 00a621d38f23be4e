#pragma once

#include "core/BigInteger.h"
#include "core/GameNoticeEvent.h"
#include "data/save/SaveEnums.h"
#include "data/tables/TableEnums.h"
#include "engine/base/Args.h"
#include "engine/base/DateTime.h"
#include "game/Game.h"
#include "game/systems/BaseGameSystem.h"
#include "game/systems/NoticeEnums.h"

class StructureSheepfold;
class UnitWild;
class UnitWildFamilySheep;
struct DataSaveMap;
enum class EventWildAnimalState : int;
enum class EventWildFamilySheepState : int;
enum class GameStructureType : int;

/// The channels of the notice bus. A notice is sent after the state that it announces has changed.
struct NoticeChannels {
    // Currencies and items. Amounts are the new balance unless a comment says otherwise.

    GameNoticeEvent<const BigInteger&> NoticeChangeGold;
    /// The balance and the change.
    GameNoticeEvent<const BigInteger&, const BigInteger&> NoticeDetailChangeGold;
    GameNoticeEvent<> NoticeChangePlayPoint;
    GameNoticeEvent<int> NoticeChangeGem;
    GameNoticeEvent<int> NoticeChangeGemPieces;
    /// The amount added.
    GameNoticeEvent<int> NoticeChangeResearchPoint;
    GameNoticeEvent<> NoticeChangeWarehousePoint;
    /// Both: how many were added, and whether that deserves an alert.
    GameNoticeEvent<int, bool> NoticeChangeItemBoost;
    GameNoticeEvent<int, bool> NoticeChangeItemTimeTicket;
    /// One tick of a running boost, with the time it has left.
    GameNoticeEvent<BoostMultiplyType, TimerState, TimeSpan> NoticeTimerBoost;
    GameNoticeEvent<> NoticeChangeBoostState;
    GameNoticeEvent<> NoticeChangeTotalProductPerSecond;

    // The farm

    GameNoticeEvent<> NoticeCreateSheep;
    GameNoticeEvent<EventFactoryState> NoticeChangeFactory;
    /// With the pen's index.
    GameNoticeEvent<int, StructureSheepfold*, EventSheepfoldState> NoticeChangeSheepfold;
    GameNoticeEvent<GameStructureType> NoticeChangeUpgradeMultiply;
    GameNoticeEvent<> NoticeHelpFactoryUpgrade;
    GameNoticeEvent<> NoticeBuyManagerUnit;
    GameNoticeEvent<SkillState> NoticeChangeUnitSkillState;
    /// Whether a wild sheep was put on or taken off, and the pen's index.
    GameNoticeEvent<bool, int> NoticeChangeEquipCollectUnit;
    GameNoticeEvent<> NoticeChangeWildSheepCount;
    GameNoticeEvent<std::shared_ptr<DataSaveMap>> NoticeChangeMapState;
    GameNoticeEvent<> NoticeChangeAlertEnableResetMap;

    // Visitors and events

    GameNoticeEvent<EventWildAnimalState, UnitWild*> NoticeChangeWildAnimalState;
    GameNoticeEvent<EventWildFamilySheepState, UnitWildFamilySheep*> NoticeChangeWildFamilySheepState;
    /// Whether the event started or ended, and its parameters.
    GameNoticeEvent<EventContentType, bool, const Args&> NoticeEventContents;

    // Progression

    GameNoticeEvent<> NoticeChangeDialogueState;
    GameNoticeEvent<> NoticeChangeExpedition;
    GameNoticeEvent<> NoticeChangeExpeditionAlert;
    GameNoticeEvent<> NoticeChangeDailyBonus;
    GameNoticeEvent<> NoticeChangeAdsRandomBoost;
    GameNoticeEvent<> NoticeChangeOfflineReward;
    /// With the counter's new value.
    GameNoticeEvent<QuestType, int> NoticeChangeQuest;
    GameNoticeEvent<> NoticeChangeQuestArt;
    GameNoticeEvent<const BigInteger&> NoticeChangeQuestGold;
    GameNoticeEvent<QuestGoldNoticeState> NoticeChangeQuestGoldState;
    GameNoticeEvent<int> NoticeChangeAchievement;
    GameNoticeEvent<> NoticeChangeAlertAchievement;
    GameNoticeEvent<OpenContentType> NoticeChangeOpenContents;
    GameNoticeEvent<> NoticeChangeStoryOldManState;
    GameNoticeEvent<> NoticeChangeStoryGirlState;

    // The collection book

    /// With the product set's index.
    GameNoticeEvent<int> NoticeChangeCollectProduct;
    GameNoticeEvent<> NoticeChangeAlertCollectProduct;
    GameNoticeEvent<> NoticeChangeAlertCollectArt;
    GameNoticeEvent<> NoticeChangeAlertCollectWarehouse;
    GameNoticeEvent<> NoticeChangeAlertCollectSheep;
    GameNoticeEvent<COLLECT_TYPE, ALERT_STATE> NoticeChangeAlertCollectTap;
    GameNoticeEvent<> NoticeBuySeedBox;
    GameNoticeEvent<INCREASE_EFFECT> NoticeChangeSkinEffectValue;
    GameNoticeEvent<SKIN_TYPE> NoticeChangeSkinState;

    // The main screen

    GameNoticeEvent<TabContentType, ContentNoticeType> NoticeChangeUIGameTabContentAlert;
    GameNoticeEvent<ButtonContentType, ContentNoticeType> NoticeChangeUIGameButtonContentAlert;
    GameNoticeEvent<bool> NoticeChangeUIGameTopPanelCoverState;
};

/// How the systems, structures, modules and screens of the game scene tell each other what changed.
class GameSystemNotice : public BaseGameSystem, public NoticeChannels {
public:
    void Initialize() override;
    /// Empties every channel.
    void Release() override;
};
