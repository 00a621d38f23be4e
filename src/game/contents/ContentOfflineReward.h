#pragma once

#include "core/BigInteger.h"
#include "engine/base/DateTime.h"
#include "game/contents/BaseGameSystemContents.h"

/// Works out what the current farm earned while the player was away. The popup pays it.
class ContentOfflineReward : public BaseGameSystemContents {
public:
    static constexpr double MinOfflineSeconds = 180;
    static constexpr double MaxOfflineSeconds = 6 * 3600;

    /// Keeps the leaving time from being stamped again before the next check.
    void Release() override;

    /// Marks a reward as pending when one is due, and sends NoticeChangeOfflineReward either way.
    void CheckOfflineReward();
    /// The time away, up to the most that is paid for.
    double GetOfflineSeconds() const;
    /// As of the last check.
    const BigInteger& GetOfflineGold() const { return m_offlineGold; }
    /// Settles the pending reward, so that the same absence is never paid again.
    void RecieveOfflineReward();

    DateTime GetOfflineTime() const;
    /// Notes that the player leaves the current farm now, unless a reward is still pending.
    void SetOfflineTime();
    void SetOfflineTime(int mapIndex);

private:
    void SetOfflineGold();

    BigInteger m_offlineGold;
};
