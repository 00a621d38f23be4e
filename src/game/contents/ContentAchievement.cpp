/*
 * Passes achievement counts and claims on to the progress data and then brings the alert into
 * line. Counting can only raise the alert, while a claim works it out afresh from the records.
 */
#include "game/contents/ContentAchievement.h"

#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataProgress.h"
#include "shell/services/AnalyticsManager.h"

#include <algorithm>

void ContentAchievement::AddAchievement(ACHIEVEMENT_TYPE type, int count)
{
    GameSystemDataProgress& data = Game::Progress();
    data.AddAchievement(type, count);
    if (IsEnableRewardAchievement(*data.GetDataSaveAchievement(static_cast<int>(type))))
        data.SetAlertAchievement(true);
}

bool ContentAchievement::IsEnableRewardAchievement(const DataSaveAchievement& record) const
{
    // The next target is looked up by the number of rewards already claimed. No such target means
    // nothing to claim; with a target of 50, a count of 49 is too low and 50 is enough.
    const TableAchievementTarget* next = Game::Progress().GetTableAchievementTarget(record.index, record.rewardCount);
    return next && record.currentCount >= next->target;
}

void ContentAchievement::GetRewardAchievement(DataSaveAchievement& record, int targetCount)
{
    constexpr int ClaimsPerReport = 10;
    Game::Progress().GetRewardAchievement(record, targetCount);
    // The claim may have used up the last open reward, or others may remain, so the records are
    // all checked again.
    CheckEnableRewardAchievement();
    // Reads the count after the booking, so reports go out at multiples of ten.
    if (record.rewardCount % ClaimsPerReport == 0)
        AnalyticsManager::Instance()->AchievementComplete(Game::Data().GetMapIndex(), record.index, record.rewardCount);
}

void ContentAchievement::CheckEnableRewardAchievement()
{
    const auto isClaimable = [this](const auto& record) { return IsEnableRewardAchievement(*record); };
    Game::Progress().SetAlertAchievement(std::ranges::any_of(Game::Progress().GetDataSaveAchievements(), isClaimable));
}

bool ContentAchievement::IsAllCompleteAchievement() const
{
    const GameSystemDataProgress& data = Game::Progress();
    return std::ranges::all_of(data.GetTableAchievements(), [&data](const TableAchievement& row) {
        // Claims are compared, not counts: an achievement with three targets is complete at a
        // rewardCount of 3, even if its last target was reached long before.
        return data.GetDataSaveAchievement(row.index)->rewardCount >=
               std::ssize(data.GetTableAchievementTargets(row.index));
    });
}
