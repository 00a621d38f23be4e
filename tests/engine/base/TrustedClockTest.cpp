/*
 * Checks how DateTime::Now reconciles the device's clock with the engine's real time and with
 * times seen before. The fixture puts its own m_device in place of the device's clock, so a test
 * can set it back or leave it standing while Play moves real time on.
 */
#include "engine/base/DateTime.h"
#include "support/EngineFixture.h"

#include <functional>

namespace {

/// The engine's real time moves with Play; the device's clock only when a test moves it.
class TrustedClockTest : public EngineFixture {
protected:
    // SetSource returns the source it replaces, which the destructor puts back, since the lambda
    // must not be called once this fixture is gone. m_device is declared first and so is ready
    // before the lambda can read it.
    TrustedClockTest() : m_previousClock(DateTime::SetSource([this] { return m_device; })) {}
    ~TrustedClockTest() override { DateTime::SetSource(m_previousClock); }

    void PlayAlongWithTheDevice(double seconds)
    {
        Play(seconds);
        m_device = m_device.AddSeconds(seconds);
    }

    DateTime m_device{2026, 3, 1, 9, 0, 0, DateTimeKind::Local};
    std::function<DateTime()> m_previousClock;
};

TEST_F(TrustedClockTest, AClockSetBackRunsOnFromTheLatestTimeAtThePaceOfRealTimeUntilTheDeviceCatchesUp)
{
    const DateTime start = m_device;
    EXPECT_EQ(DateTime::Now(), start);
    m_device = start.AddDays(-1);
    EXPECT_EQ(DateTime::Now(), start);
    EXPECT_EQ(DateTime::DeviceNow(), start.AddDays(-1));

    PlayAlongWithTheDevice(10);
    // The device is still almost a day behind, so the ten seconds come from real time. The
    // tolerance leaves room for whole frames.
    EXPECT_NEAR((DateTime::Now() - start).TotalSeconds(), 10, 0.05);
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);

    // A device clock that stands still while real time passes is no clock set back.
    m_device = start.AddHours(1);
    // The device is now ahead of the latest time seen, so its own time counts again.
    EXPECT_EQ(DateTime::Now(), start.AddHours(1));
    Play(5);
    EXPECT_EQ(DateTime::Now(), start.AddHours(1));
}

TEST_F(TrustedClockTest, ATimeThatAnEarlierRunSawHoldsUntilAnotherRunBegins)
{
    const DateTime seen = m_device.AddDays(1);
    DateTime::TrustNoEarlierThan(seen);
    EXPECT_EQ(DateTime::Now(), seen);
    // An earlier time does not lower the bound that is already set.
    DateTime::TrustNoEarlierThan(m_device.AddDays(-5));
    EXPECT_EQ(DateTime::Now(), seen);

    DateTime::ForgetSeenTimes();
    // With the seen times forgotten, Now falls back a whole day to the device's clock.
    EXPECT_EQ(DateTime::Now(), m_device);
    // Once another engine has been made, a seen time raises Now again.
    const Engine another{EngineOptions{.isHeadless = true}};
    DateTime::TrustNoEarlierThan(seen);
    EXPECT_EQ(DateTime::Now(), seen);
}

} // namespace
