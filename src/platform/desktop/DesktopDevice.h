#pragma once

#include "platform/Device.h"
#include "platform/desktop/DesktopBridge.h"
#include "platform/desktop/ReportingStandIns.h"

/// The desktop as a device: addresses open in the browser, and the notification permission is granted on request.
class DesktopDevice final : public Device, public ReportingStandIn {
public:
    DesktopDevice(const EventLog& log, const DesktopBridge& bridge, RuntimePlatform platform)
        : ReportingStandIn(log, "device"), m_bridge(bridge), m_platform(platform)
    {
    }

    RuntimePlatform GetRuntimePlatform() const override { return m_platform; }
    bool IsInternetReachable() const override { return m_bridge.IsOnline(); }
    /// A headless game only notes the address in the event log.
    void OpenUrl(const std::string& address) override;
    bool HasNotificationPermission() const override { return m_hasNotificationPermission; }
    void RequestNotificationPermission() override;
    void RequestAdvertisingId(Callback<const std::string&> done) override;

private:
    const DesktopBridge& m_bridge;
    RuntimePlatform m_platform;
    bool m_hasNotificationPermission = false;
};
