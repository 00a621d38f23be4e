/*
 * Runs two quests for the current farm by listening to game notices. Gold gains add up in the save
 * until they reach a target, which OnCompletedQuestGold takes off the sum before it opens the
 * reward. The art quest is a saved state: opening the last pen turns CLOSE_QUEST into ENABLE_QUEST
 * and lets the artist come, and an accepted quest becomes COMPLETE_QUEST once its conditions hold.
 * The methods keep no copy of their own, so they read the save and the tables anew on each call.
 */
#include "game/contents/ContentQuest.h"

#include "data/ManagerData.h"
#include "data/tables/DataGroupFactory.h"
#include "engine/base/Random.h"
#include "game/structures/StructureSheepfold.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataFarm.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemMaker.h"
#include "game/systems/GameSystemNotice.h"
#include "game/systems/GameSystemRoot.h"
#include "game/units/events/ArtistNormal.h"
#include "shell/screens/ManagerUI.h"
#include "shell/services/AnalyticsManager.h"
#include "ui/quests/UIQuestGoldReward.h"

#include <algorithm>

namespace {

constexpr int LastFarm = 4;
constexpr int LastPen = GameSystemData::MaxSheepfold - 1;

DataSaveMap& Farm()
{
    return *Game::Farm().GetCurrentMapData();
}

int PenCount()
{
    return Game::Tables().SheepfoldInfo().GetSheepfoldTotalCount();
}

bool HasArtQuest()
{
    const TableMapCost* row = Game::Farm().GetCurrentMapTable();
    // A negative reward_art marks a farm without an art quest, while 0 is a valid value. A missing
    // table row counts as no quest too.
    return row && row->reward_art >= 0;
}

bool IsLastPenOpen()
{
    const auto& pens = Farm().m_listSheepfoldData;
    return std::ssize(pens) == GameSystemData::MaxSheepfold && pens.back()->m_eventState == EventSheepfoldState::Open;
}

} // namespace

void ContentQuest::Initialize()
{
    // The saved quest may already be past its first state, so both checks run once without waiting
    // for a notice. The second is needed because CheckArtist returns early on a farm without an
    // art quest.
    CheckArtist();
    CheckCompleteQuestArt();

    GameSystemNotice& notice = Game::Notice();
    notice.NoticeChangeSheepfold.AddEventListener({this, &ContentQuest::CheckQuestArt});
    notice.NoticeChangeFactory.AddEventListener({this, &ContentQuest::OnChangeFactory});
    notice.NoticeChangeQuestArt.AddEventListener({this, &ContentQuest::CheckArtist});
    notice.NoticeCreateSheep.AddEventListener({this, &ContentQuest::CheckCompleteQuestArt});
    notice.NoticeDetailChangeGold.AddEventListener({this, &ContentQuest::OnDetailChangeGold});
}

// The gold quest

const TableQuestGold& ContentQuest::CurrentQuestGoldInfo() const
{
    return Game::Tables().ContentsInfo().GetCurrentQuestGoldInfo(Game::Data().GetMapIndex());
}

BigInteger ContentQuest::GetTargetQuestGold() const
{
    const TableQuestGold& row = CurrentQuestGoldInfo();
    // The power makes each target a fixed factor larger than the one before. With a target_coef of
    // 2, a target_gold of 100 and a target_coef_multiple of 3, the first target is 1 * 100 * 3 =
    // 300, and after two completed quests it is 4 * 100 * 3 = 1200.
    return BigInteger::Pow(row.target_coef, GetQuestGoldCompletedCount()) * row.target_gold * row.target_coef_multiple;
}

int ContentQuest::GetQuestGoldCompletedCount() const
{
    return Game::Save().GetQuestGoldCompletedCount();
}

int ContentQuest::AddQuestGoldCompletedCount()
{
    return Game::Save().AddQuestGoldCompletedCount(1);
}

BigInteger ContentQuest::GetQuestGoldCurrentSaveGold() const
{
    return Game::Save().GetQuestGold();
}

BigInteger ContentQuest::AddQuestGold(const BigInteger& value)
{
    const BigInteger earned = Game::Save().AddQuestGold(value);
    Game::Notice().NoticeChangeQuestGold.SendEventNotice(earned);
    return earned;
}

void ContentQuest::OnDetailChangeGold(const BigInteger& /*balance*/, const BigInteger& change)
{
    // Spending arrives as a negative change and is left out, so it never lowers the progress.
    // Gains are left out too while CheckTutorialProgress is true.
    if (change > 0 && !Game::Progress().CheckTutorialProgress())
        AddQuestGold(change);
}

void ContentQuest::OnCompletedQuestGold()
{
    const BigInteger target = GetTargetQuestGold();
    // An open reward popup blocks a second claim, even when the saved gold would cover another
    // target.
    if (GetQuestGoldCurrentSaveGold() < target || GetUI<UIQuestGoldReward>())
        return;
    // With 130 saved and a target of 100, 30 remain. The completed count is not raised here, so
    // the target stays the same until AddQuestGoldCompletedCount is called.
    AddQuestGold(-target);
    OpenUI<UIQuestGoldReward>()->SetData(
        {this, [] { Game::Notice().NoticeChangeQuestGoldState.SendEventNotice(QuestGoldNoticeState::Complete); }});
}

BigInteger ContentQuest::GetQuestGoldRewardGold() const
{
    constexpr int SecondsPerMinute = 60;
    // reward_gold_time is in minutes: a farm that makes 10 gold a second pays 10 * 5 * 60 = 3000
    // for a time of 5.
    return Game::Wallet().GetMapProductPerSecond() * CurrentQuestGoldInfo().reward_gold_time * SecondsPerMinute;
}

const TableItemProduct& ContentQuest::GetQuestGoldRewardCollectProduct() const
{
    return Game::Progress().GetRandomTableItemCollect();
}

const TableRewardQuestGold* ContentQuest::GetQuestGoldRewardInfo() const
{
    if (Random::Range(0, 100) >= CurrentQuestGoldInfo().reward_gem_rate)
        return nullptr;
    const DataGroupItem& items = Game::Tables().ItemInfo();
    const auto prize = Random::WeightedIndex(items.GetTotalQuestGoldRewardRate());
    return prize ? &items.GetRewardGemQuestGoldInfo(static_cast<int>(*prize)) : nullptr;
}

// The art quest

bool ContentQuest::IsClearQuestArt(QUEST_ART_TYPE type) const
{
    switch (type) {
    case QUEST_ART_TYPE::SHEEP:
        return IsCurrentSheepMaxCount();
    case QUEST_ART_TYPE::SHEEP_FOLD:
        return IsCurrentAllSheepfoldMaxLevel();
    case QUEST_ART_TYPE::FACTORY:
        return IsCurrentFactoryMaxLevel();
    default:
        // A type without a check of its own counts as met, so it cannot hold up the quest in
        // CheckCompleteQuestArt.
        return true;
    }
}

bool ContentQuest::IsCurrentAllSheepfoldMaxLevel() const
{
    return GetTotalMaxLevelSheepFold() >= PenCount();
}

bool ContentQuest::IsCurrentSheepMaxCount() const
{
    const auto isFull = [](const auto& pen) { return pen->m_sheepCount >= StructureSheepfold::MaxSheepCount; };
    // The count is held against the tables' number of pens, not the list's size, so a pen that is
    // not in the save yet keeps this false.
    return std::ranges::count_if(Farm().m_listSheepfoldData, isFull) >= PenCount();
}

bool ContentQuest::IsCurrentFactoryMaxLevel() const
{
    return GetFactoryLevel() >= Game::Tables().FactoryInfo().GetMaxUpgradeCount();
}

bool ContentQuest::IsCurrentFarmMaxReset() const
{
    return Farm().GetResetCount() >= GameSystemData::MaxResetCount;
}

int ContentQuest::GetTotalSheepCount() const
{
    int total = 0;
    for (const auto& pen : Farm().m_listSheepfoldData)
        total += pen->m_sheepCount;
    return total;
}

int ContentQuest::GetTotalMaxLevelSheepFold() const
{
    const auto isAtLastLevel = [](const auto& pen) {
        // The number of upgrade rows serves as the last level: with 10 rows, a pen counts from
        // level 10 on. m_index picks the pen's own rows.
        return pen->m_level >= std::ssize(Game::Tables().SheepfoldInfo().GetSheepfoldUpgradeInfo(pen->m_index));
    };
    return static_cast<int>(std::ranges::count_if(Farm().m_listSheepfoldData, isAtLastLevel));
}

int ContentQuest::GetFactoryLevel() const
{
    return Game::Farm().GetFactoryData()->m_level;
}

void ContentQuest::OnChangeFactory(EventFactoryState state)
{
    if (state == EventFactoryState::Upgrade)
        CheckCompleteQuestArt();
}

void ContentQuest::CheckQuestArt(int index, StructureSheepfold* pen, EventSheepfoldState state)
{
    if (index == LastPen && state == EventSheepfoldState::Open) {
        // ENABLE_QUEST may already be set when the last pen opens. The state then does not change,
        // so CheckArtist is called directly to bring in the artist.
        if (Farm().m_questArtState == QUEST_ART_STATE::CLOSE_QUEST && HasArtQuest())
            Game::Progress().SetQuestArtState(QUEST_ART_STATE::ENABLE_QUEST);
        else if (Farm().m_questArtState == QUEST_ART_STATE::ENABLE_QUEST)
            CheckArtist();
    } else if (state == EventSheepfoldState::Upgrade && pen->GetCurrentLevel() >= pen->GetMaxLevel()) {
        CheckCompleteQuestArt();
    }
}

void ContentQuest::CheckArtist()
{
    if (!HasArtQuest())
        return;
    ArtistNormal* artist = Game::Maker().GetEventUnit<ArtistNormal>();
    const QUEST_ART_STATE state = Farm().m_questArtState;
    if (state == QUEST_ART_STATE::ENABLE_QUEST && IsLastPenOpen() && !artist) {
        artist =
            Game::Maker().CreateEventUnit<ArtistNormal>(Game::Root().GetRoot(GameSystemRoot::GameRootType::EventRoot));
        if (artist)
            artist->Initialize();
    } else if (state == QUEST_ART_STATE::ACCEPT_QUEST || state == QUEST_ART_STATE::END_QUEST) {
        if (artist)
            artist->EventState(EventUnitState::End, {});
        // The conditions may have been met before the quest was accepted, so they are checked
        // without waiting for another upgrade or sheep.
        CheckCompleteQuestArt();
    }
}

void ContentQuest::CheckCompleteQuestArt()
{
    GameSystemData& data = Game::Data();
    // This stands before the art quest's early return, because the last farm can be completed in
    // any state of that quest.
    if (data.GetMapIndex() == LastFarm && IsCurrentFarmMaxReset() && IsCurrentAllSheepfoldMaxLevel() &&
        IsCurrentSheepMaxCount() && IsCurrentFactoryMaxLevel())
        Game::Farm().SetMapState(MAP_STATE::COMPLETE);

    if (Farm().m_questArtState != QUEST_ART_STATE::ACCEPT_QUEST)
        return;
    const TableQuestArt* quest = Game::Tables().ContentsInfo().GetTableQuestArtByMapIndex(data.GetMapIndex());
    const auto isClear = [this](QUEST_ART_TYPE type) { return IsClearQuestArt(type); };
    if (!quest || !std::ranges::all_of(quest->GetConditions(), isClear))
        return;
    Game::Progress().SetQuestArtState(QUEST_ART_STATE::COMPLETE_QUEST);
    AnalyticsManager::Instance()->QuestArtComplete(data.GetMapIndex(), Game::Save().UserData().m_playTime);
}
