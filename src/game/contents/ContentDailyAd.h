#pragma once

#include "data/tables/ItemRows.h"
#include "engine/base/DateTime.h"
#include "engine/base/Signal.h"
#include "game/contents/BaseGameSystemContents.h"

#include <vector>

/// Counts the day's ad rewards, and starts them over at local midnight. The popup pays them.
class ContentDailyAd : public BaseGameSystemContents {
public:
    static constexpr int RewardsPerDay = 3;

    void Initialize() override { RegisterTimerDailyReset(); }
    void Release() override { RemoveAllEventDailyReset(); }

    /// How many were taken today, which is also the position of the next one.
    int GetRewardIndex() const;
    bool CheckHasReward() const { return GetRewardIndex() < RewardsPerDay; }
    void SetNextReward();
    /// The next midnight. One that has passed starts the rewards over first.
    DateTime GetNextTime();

    /// The gems and the item of one of the day's ads.
    std::vector<TableRewardContents> GetCurrentReward(int index) const;
    /// Both have one row for each of the day's ads.
    std::vector<TableRewardContents> GetTotalRewardGemInfo() const;
    std::vector<TableRewardContents> GetTotalRewardItemInfo() const;

    void AddEventDailyReset(Callback<> callback) { EventResetDailyAd.Add(std::move(callback)); }
    void RemoveEventDailyReset(const Callback<>& callback) { EventResetDailyAd.Remove(callback); }
    void RemoveAllEventDailyReset() { EventResetDailyAd.RemoveAll(); }

private:
    void RegisterTimerDailyReset();
    void OnEventDailyReset(int type, TimeSpan time);

    Signal<> EventResetDailyAd;
};
