/*
 * Joins the player's saved progress to the tables for research, skins, quests, achievements,
 * collections, expeditions and the tutorial. Readers take a level or index from the save and use
 * it to look up a table row; writers change the save or the local data first and then send a
 * notice, so a listener that reads back sees the new value. Some getters also write, by adding a
 * missing record or storing today's date. Expedition rewards are drawn at random and left in the
 * local data to be collected.
 */
#include "game/systems/GameSystemDataProgress.h"
#include "engine/base/Random.h"
#include "game/contents/ContentStory.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/services/AnalyticsManager.h"

float GameSystemDataProgress::GetResearchEffect(ResearchType type) const
{
    return Contents().GetResearchEffect(type, Save().GetResearchInfo(type)->m_level);
}

int GameSystemDataProgress::GetResearchEffectToPersentage(ResearchType type) const
{
    // The cast drops the fraction: an effect of 0.299 gives 29.
    return static_cast<int>(GetResearchEffect(type) * 100);
}

bool GameSystemDataProgress::CheckAvailableResearchUpgrade() const
{
    // True as soon as one slot is both affordable and below its top level; with no slots it is
    // false.
    return std::ranges::any_of(Contents().GetSlotResearchOrderData(-1), [this](const SlotResearchOrderData& slot) {
        return slot.m_cost <= Game::Wallet().GetResearchPoint() &&
               Save().GetResearchInfo(slot.m_researchType)->m_upgradeCounter < slot.m_max_level;
    });
}

// Returns the saved list itself, so whatever is appended goes into the save. Any type other than
// FOOD and WAGON means the ship.
RecordList<DataSaveSkin>& GameSystemDataProgress::GetDataSaveSkins(SKIN_TYPE type) const
{
    DataSaveUserInfo& user = Save().UserData();
    if (type == SKIN_TYPE::FOOD)
        return user.m_listSkinFood.Ensure();
    return (type == SKIN_TYPE::WAGON ? user.m_listSkinWagon : user.m_listSkinShip).Ensure();
}

// A reference into the save: assigning to it changes the current skin. It picks the field by the
// same rule as GetDataSaveSkins, and the two must stay in step.
int& GameSystemDataProgress::CurrentSkinIndex(SKIN_TYPE type) const
{
    DataSaveUserInfo& user = Save().UserData();
    if (type == SKIN_TYPE::FOOD)
        return user.m_currentSkinFood;
    return type == SKIN_TYPE::WAGON ? user.m_currentSkinWagon : user.m_currentSkinShip;
}

// Never returns null. A skin without a record gets one at its table's starting level, or at 0
// without a row, and that record stays in the save. The search goes by the index field, not by
// position, because records are appended in the order they are first asked for.
std::shared_ptr<DataSaveSkin> GameSystemDataProgress::GetDataSaveSkin(SKIN_TYPE type, int index) const
{
    RecordList<DataSaveSkin>& skins = GetDataSaveSkins(type);
    if (const auto skin = std::ranges::find(skins, index, &DataSaveSkin::index); skin != skins.end())
        return *skin;
    const TableSkin* row = GetTableSkin(type, index);
    return skins.emplace_back(std::make_shared<DataSaveSkin>(index, type, row ? row->start_Lv : 0));
}

int GameSystemDataProgress::GetIncreaseEffectValue(INCREASE_EFFECT effect) const
{
    // The cast needs INCREASE_EFFECT and SKIN_TYPE to number their values alike. The current
    // skin's level then selects the upgrade row, and a level without a row gives no increase.
    const TableSkinUpgrade* row = GetTableSkinUpgrade(GetCurrentSaveSkin(static_cast<SKIN_TYPE>(effect))->lv);
    return row ? row->Effect : 0;
}

const TableQuestOrder* GameSystemDataProgress::GetCurrentQuestOrderInfo() const
{
    return Contents().GetQuestOrderInfo(GetCurrentQuestOrderIndex());
}

const TableQuestOrder* GameSystemDataProgress::GetPreviousQuestOrderInfo() const
{
    return Contents().GetQuestOrderInfo(GetCurrentQuestOrderIndex() - 1);
}

const TableQuest* GameSystemDataProgress::GetCurrentQuestInfo() const
{
    const TableQuestOrder* order = GetCurrentQuestOrderInfo();
    // Null when the current order index has no row, so callers must test it.
    return order ? &GetQuestInfo(order->quest_index) : nullptr;
}

bool GameSystemDataProgress::CheckCurrentQuestCompleted() const
{
    return Save().CheckQuestCompleted(GetMapIndex(), GetCurrentQuestOrderIndex());
}

bool GameSystemDataProgress::SetNextQuestOrder()
{
    // When the check fails, the save is left untouched and the caller gets false.
    if (!CheckCurrentQuestOrder())
        return false;
    Save().SetNextQuestOrder(GetMapIndex());
    return true;
}

int GameSystemDataProgress::AddQuestValue(QuestType questType, int value)
{
    const int total = Save().AddQuestValue(GetMapIndex(), questType, value);
    // Listeners get the new total, not the amount added.
    Game::Notice().NoticeChangeQuest.SendEventNotice(questType, total);
    return total;
}

void GameSystemDataProgress::SetQuestArtState(QUEST_ART_STATE state)
{
    MapData()->SetQuestArtState(state);
    Game::Notice().NoticeChangeQuestArt.SendEventNotice();
}

std::span<const TableAchievementTarget> GameSystemDataProgress::GetTableAchievementTargets(int achieveIndex) const
{
    const auto& targets = Contents().GetTable_AchievementTarget();
    // The achievement's index is its position in the outer table. An index outside it, negative
    // ones included, gives an empty span, which lets the lookup below simply find nothing.
    if (achieveIndex < 0 || achieveIndex >= std::ssize(targets))
        return {};
    return targets[achieveIndex];
}

const TableAchievementTarget* GameSystemDataProgress::GetTableAchievementTarget(int achieveIndex, int targetIndex) const
{
    const auto targets = GetTableAchievementTargets(achieveIndex);
    const auto target = std::ranges::find(targets, targetIndex, &TableAchievementTarget::index);
    // The pointer leads into the table and not into the span, so it stays valid after the span is
    // gone. Targets are matched by their index field.
    return target == targets.end() ? nullptr : &*target;
}

void GameSystemDataProgress::AddAchievement(ACHIEVEMENT_TYPE type, int count)
{
    const int index = static_cast<int>(type);
    GetDataSaveAchievement(index)->currentCount += count;
    Game::Notice().NoticeChangeAchievement.SendEventNotice(index);
}

// Subtracts the target instead of clearing the count, so the surplus carries over: 130 against a
// target of 100 leaves 30 for the next one. The caller must have checked that the target is
// reached.
void GameSystemDataProgress::GetRewardAchievement(DataSaveAchievement& record, int targetCount)
{
    record.currentCount -= targetCount;
    ++record.rewardCount;
    Game::Notice().NoticeChangeAchievement.SendEventNotice(record.index);
}

void GameSystemDataProgress::SetAlertAchievement(bool isAlert)
{
    // An unchanged flag sends no notice, unlike the collection alerts further down, which notify
    // on each call.
    if (Local().GetAlertAchievement() == isAlert)
        return;
    Local().SetAlertAchievement(isAlert);
    Game::Notice().NoticeChangeAlertAchievement.SendEventNotice();
}

const TableCollectProduct* GameSystemDataProgress::GetTableCollectProductContainProduct(int productIndex) const
{
    return Contents().GetTableCollectProductConatinProduct(productIndex);
}

void GameSystemDataProgress::AddArt(int artIndex)
{
    Save().AddArt(artIndex);
    // Runs after the art is saved, so that the story check can count it.
    Game::Contents().Story().CheckSuccessOldmanStory();
    SetAlertCollectArt(true);
}

void GameSystemDataProgress::BuyCollectionSeed(int cost)
{
    Game::Wallet().AddGem(-cost);
    Save().AddCollectionSeedBox(GetMapIndex());
    Save().AddAccrueCount(AccrueCountType::CollectionSeed);
}

void GameSystemDataProgress::SetAlertCollectProduct(bool isAlert)
{
    Local().SetAlertCollectProduct(isAlert);
    Game::Notice().NoticeChangeAlertCollectProduct.SendEventNotice();
}

void GameSystemDataProgress::SetAlertCollectArt(bool isAlert)
{
    Local().SetAlertCollectArt(isAlert);
    Game::Notice().NoticeChangeAlertCollectArt.SendEventNotice();
}

void GameSystemDataProgress::SetAlertCollectWarehouse(bool isAlert)
{
    Local().SetAlertCollectWarehouse(isAlert);
    Game::Notice().NoticeChangeAlertCollectWarehouse.SendEventNotice();
}

bool GameSystemDataProgress::GetAlertCollectionWarehouse() const
{
    // The stored flag may be set before the warehouse is open; it shows only once the content is
    // unlocked.
    return Save().GetOpenContentState(OpenContentType::WAREHOUSE) && Local().GetAlertCollectionWarehouse();
}

std::optional<int> GameSystemDataProgress::DrawExpeditionArt(EXPEDITION_TYPE type) const
{
    constexpr int OneIn = 10;
    const TableStoryOldman* chapter = Contents().GetTableStoryOldman(Save().UserData().m_currentStoryOldmanIndex);
    const bool seeksArtAtSea = chapter && (chapter->index == 4 || chapter->index == 5);
    // The order of the tests matters: seeksArtAtSea is false without a chapter, so chapter is read
    // only when it exists. An art the player already has is not drawn again.
    if (type != EXPEDITION_TYPE::EXPEDITION_GEM_50 || !seeksArtAtSea || GetSaveArt(chapter->index)->isGet)
        return std::nullopt;
    // Range leaves out its upper bound, so the roll is 0 to 9 and one value in ten wins. The
    // chapter's index also serves as the art's index.
    return Random::Range(0, OneIn) == 0 ? std::optional(chapter->index) : std::nullopt;
}

std::vector<DataExpeditionRewardDraw>
GameSystemDataProgress::GetExpeditionRewardDraws(const TableExpedition& table) const
{
    const std::pair<int, int> columns[] = {
        {table.reward01, table.reward01_chance}, {table.reward02, table.reward02_chance},
        {table.reward03, table.reward03_chance}, {table.reward04, table.reward04_chance},
        {table.reward05, table.reward05_chance}, {table.reward06, table.reward06_chance}};
    std::vector<DataExpeditionRewardDraw> draws;
    for (const auto& [index, chance] : columns)
        if (const TableRewardExpedition* row = Items().GetTableRewardExpedition(index))
            draws.push_back({row, chance});
    return draws;
}

void GameSystemDataProgress::SetExpeditionReward(const DataSaveExpedition& saveExpedition)
{
    auto& rewards = Local().GetListRewardExpedition();
    const auto add = [&rewards](EXPEDITION_REWARD_TYPE type, int value) {
        rewards.push_back(std::make_shared<DataExpeditionReward>(DataExpeditionReward{type, value}));
    };
    // Cleared before anything is drawn, so an expedition type without a table row leaves no
    // rewards from the last trip.
    rewards.clear();
    // A drawn art is the whole reward; the ordinary draws are skipped.
    if (const auto art = DrawExpeditionArt(saveExpedition.m_type))
        return add(EXPEDITION_REWARD_TYPE::ART, *art);
    const TableExpedition* table = GetDataTableExpedition(saveExpedition.m_type);
    if (!table)
        return;

    // Each kind is drawn at most once, and those left keep their proportions.
    auto draws = GetExpeditionRewardDraws(*table);
    int total = 100;
    // The added 1 makes reward_max itself possible.
    for (int count = Random::Range(table->reward_min, table->reward_max + 1); count > 0; --count) {
        int roll = Random::Range(0, total);
        // Takes each chance off the roll until it falls below zero. With chances of 50, 30 and 20,
        // a roll of 60 goes to 10 and then to -20, so the second is drawn. The lambda changes
        // roll, so the draws must be visited in order.
        const auto drawn = std::ranges::find_if(draws, [&roll](const auto& draw) { return (roll -= draw.chance) < 0; });
        // If the chances add up to less than total, a roll can pass them all. That uses up one of
        // the draws and gives nothing: with a sum of 90, a roll of 95 ends here.
        if (drawn == draws.end())
            continue;
        const TableRewardExpedition& row = *drawn->rewardExpedition;
        add(row.reward, Random::Range(row.min, row.max + 1));
        // Read before the erase, which invalidates drawn. After a chance of 30 is taken out, the
        // next roll runs from 0 to 69.
        total -= drawn->chance;
        draws.erase(drawn);
    }
}

// Answers true once a day, because a true answer also stores the new date; a second call on the
// same day gets false.
bool GameSystemDataProgress::IsNewDay()
{
    DateTime& lastDay = Save().UserData().m_newLoginDate;
    if ((DateTime::Now() - lastDay).Days() < 1)
        return false;
    // Stores the start of the day and not the current time, so the next day begins at midnight.
    // After a login at 23:00, a visit at 00:01 already counts as new.
    lastDay = DateTime::Today();
    return true;
}

TutorialState GameSystemDataProgress::SetNextTutorialState()
{
    // Kept from before the step, both to see whether the state really changed and to report the
    // step just left.
    const TutorialState left = GetTutorialState();
    const TutorialState state = Save().SetNextTutorialState();
    // When the tutorial cannot advance, the state stays the same and listeners are not told.
    if (state != left)
        Game::Notice().NoticeChangeDialogueState.SendEventNotice();
    // The reports count from the tutorial's start, one before its first step.
    if (left <= TutorialState::Tutorial_7)
        AnalyticsManager::Instance()->TutorialProgress(static_cast<TUTORIAL_PROGRESS>(static_cast<int>(left) + 1));
    return state;
}
