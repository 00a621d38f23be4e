#pragma once

#include "platform/AnalyticsService.h"
#include "platform/AttributionService.h"
#include "platform/PushService.h"
#include "platform/SocialService.h"
#include "platform/desktop/EventLog.h"
#include "platform/desktop/StandIn.h"

/// A stand-in whose whole work is a line in the event log.
class ReportingStandIn : public StandIn {
public:
    // Neither argument is copied: the log must outlive this object, and the service name must be
    // text that stays, as the literals passed by the classes below do.
    ReportingStandIn(const EventLog& log, std::string_view service) : m_log(log), m_service(service) {}

protected:
    /// Nobody waits for a report, so a late one is written at once; a failing or silent service loses it.
    void Report(std::string_view event, const nlohmann::ordered_json& details) const;
    // For an event without details, whose line holds just the time, the service and the event.
    void Report(std::string_view event) const;

private:
    const EventLog& m_log;
    std::string_view m_service;
};

class DesktopAnalytics final : public AnalyticsService, public ReportingStandIn {
public:
    explicit DesktopAnalytics(const EventLog& log) : ReportingStandIn(log, "analytics") {}

    void SendCustomEvent(const std::string& name, const Parameters& parameters) override;
    void InitializeDesignEvents() override { Report("start"); }
    void SendDesignEvent(const std::string& id, std::optional<float> value) override;
    void SendResourceEvent(ResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
                           const std::string& itemId) override;
    void SendBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                           const std::string& itemId, const std::string& cartType) override;
    void EnableAppEventCollection() override { Report("collect app events"); }
};

class DesktopAttribution final : public AttributionService, public ReportingStandIn {
public:
    explicit DesktopAttribution(const EventLog& log) : ReportingStandIn(log, "attribution") {}

    void SendEvent(const std::string& name, const Parameters& parameters) override;
    void SetReportListener(Callback<bool, const std::string&> listener) override;
};

class DesktopPush final : public PushService, public ReportingStandIn {
public:
    explicit DesktopPush(const EventLog& log) : ReportingStandIn(log, "push") {}

    void CheckAndFixDependencies(Callback<DependencyStatus> done) override;
    void SetSubscribed(const std::string& topic, bool isSubscribed, Callback<bool> done) override;
};

class DesktopSocial final : public SocialService, public ReportingStandIn {
public:
    explicit DesktopSocial(const EventLog& log) : ReportingStandIn(log, "social") {}

    bool IsInitialized() const override { return m_isInitialized; }
    void Initialize() override;
    void ActivateApp() override { Report("activate"); }

private:
    // False until Initialize is answered with success; a later failed answer makes it false again.
    bool m_isInitialized = false;
};
