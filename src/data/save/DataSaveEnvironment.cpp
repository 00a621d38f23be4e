/*
 * Reading the reset time also carries out an overdue reset, so read it before the index.
 */
#include "data/save/DataSaveEnvironment.h"

DateTime DataSaveDailyAd::GetDailyTime()
{
    const DateTime now = DateTime::Now();
    if (m_nextDailyTime <= now) {
        m_currentIndex = 0;
        m_nextDailyTime = DateTime(now.Date().Ticks()).AddDays(1);
    }
    return m_nextDailyTime;
}
