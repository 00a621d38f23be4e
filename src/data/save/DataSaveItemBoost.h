#pragma once

#include "core/Fields.h"
#include "data/save/SaveEnums.h"
#include "engine/base/DateTime.h"

/// A running or ended boost: one of the account's item boosts, their combined time, or a farm's ad boost.
struct DataSaveItemBoost {
    /// An ad boost never has more left than this. One that does shows that the device's clock was turned back.
    static constexpr int MaxAdSeconds = 86'400;

    BoostMultiplyType m_multiplyType = BoostMultiplyType::AD;
    /// When the boost ends.
    DateTime m_timeStampDurationTime;

    FIELDS(m_multiplyType, m_timeStampDurationTime)

    DataSaveItemBoost() = default;
    explicit DataSaveItemBoost(BoostMultiplyType multiplyType) : m_multiplyType(multiplyType) {}

    /// Extends a running boost or starts an ended one. An unlimited boost runs for 100 years whatever is asked.
    void AddEffectSecondsTime(int seconds);
    /// Also ends an ad boost that has more than a day left.
    bool CheckActiveBoost();
};
