#pragma once

#include "game/contents/BaseGameSystemContents.h"
#include "game/systems/NoticeEnums.h"

struct DataSaveAchievement;

/// Counts the current farm's achievements, and keeps the alert that says one can be claimed.
class ContentAchievement : public BaseGameSystemContents {
public:
    void Initialize() override { CheckEnableRewardAchievement(); }

    void AddAchievement(ACHIEVEMENT_TYPE type, int count);
    bool IsEnableRewardAchievement(const DataSaveAchievement& record) const;
    /// Books the claim of the record's next target. The caller pays the gems.
    void GetRewardAchievement(DataSaveAchievement& record, int targetCount);
    void CheckEnableRewardAchievement();
    bool IsAllCompleteAchievement() const;
};
