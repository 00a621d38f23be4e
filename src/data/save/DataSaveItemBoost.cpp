/*
 * Keeps a boost as a single end time, which extending moves and checking compares with the clock.
 */
#include "data/save/DataSaveItemBoost.h"

#include <algorithm>

namespace {

constexpr double UnlimitedDays = 100 * 365.2425;

} // namespace

void DataSaveItemBoost::AddEffectSecondsTime(int seconds)
{
    // The unlimited types number -3 to -1, below Total at 0.
    if (m_multiplyType < BoostMultiplyType::Total) {
        m_timeStampDurationTime = DateTime::Now().AddDays(UnlimitedDays);
        return;
    }
    // The check comes first because it may end an ad boost, and time must not be added to that old
    // end.
    const DateTime start = CheckActiveBoost() ? m_timeStampDurationTime : DateTime::Now();
    m_timeStampDurationTime = start.AddSeconds(seconds);
    // With 20 hours left, 8 more would make 28, so the end is cut to 24 hours from now.
    if (m_multiplyType == BoostMultiplyType::AD)
        m_timeStampDurationTime = std::min(m_timeStampDurationTime, DateTime::Now().AddSeconds(MaxAdSeconds));
}

bool DataSaveItemBoost::CheckActiveBoost()
{
    const DateTime now = DateTime::Now();
    if (m_multiplyType == BoostMultiplyType::AD && m_timeStampDurationTime > now.AddSeconds(MaxAdSeconds))
        m_timeStampDurationTime = now.AddSeconds(-MaxAdSeconds);
    return m_timeStampDurationTime > now;
}
