#pragma once

#include "engine/base/DateTime.h"
#include "game/contents/BaseGameSystemContents.h"
#include "game/systems/NoticeEnums.h"

/// Gives every running boost a countdown, and relays its ticks as NoticeTimerBoost.
class ContentBoostItem : public BaseGameSystemContents {
public:
    void Initialize() override { RegisterTimerBoostItem(); }

    /// To be run whenever a boost starts or gains time.
    void RegisterTimerBoostItem();

private:
    void OnTimeBoostItem(int boostType, TimerState state, TimeSpan leftTime);
};
