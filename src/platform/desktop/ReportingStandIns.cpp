/*
 * Turns calls to the analytics, attribution, push and social services into event log lines and
 * answers. A sender packs its arguments into a JSON object and passes it to Report, which writes
 * or drops it according to the mode. Calls that owe their caller a result go through Answer, whose
 * flag tells the callback whether to act out a success or a failure.
 */
#include "platform/desktop/ReportingStandIns.h"

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

void ReportingStandIn::Report(std::string_view event, const Json& details) const
{
    // The mode is read at each report, so a change of mode counts from the next event on.
    if (GetMode() == StandInMode::ok || GetMode() == StandInMode::late)
        m_log.Append(m_service, event, details);
}

void ReportingStandIn::Report(std::string_view event) const
{
    Report(event, Json::object());
}

void DesktopAnalytics::SendCustomEvent(const std::string& name, const Parameters& parameters)
{
    Json values = Json::object();
    // The value is a variant; visiting it makes JSON of whichever type it holds.
    for (const auto& [key, value] : parameters)
        values[key] = std::visit([](const auto& held) { return Json(held); }, value);
    // In an object of their own, the parameters cannot replace the log line's time, service or
    // event.
    Report("custom", {{"name", name}, {"parameters", values}});
}

void DesktopAnalytics::SendDesignEvent(const std::string& id, std::optional<float> value)
{
    Json details = {{"id", id}};
    // Without a value the key is left out, so a missing value differs from a zero in the log.
    if (value)
        details["value"] = *value;
    Report("design", details);
}

void DesktopAnalytics::SendResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                         const std::string& itemType, const std::string& itemId)
{
    Report("resource", {{"flow", EnumName(flow)},
                        {"currency", currency},
                        {"amount", amount},
                        {"itemType", itemType},
                        {"itemId", itemId}});
}

void DesktopAnalytics::SendBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                                         const std::string& itemId, const std::string& cartType)
{
    Report("business", {{"currency", currency},
                        {"amount", amount},
                        {"itemType", itemType},
                        {"itemId", itemId},
                        {"cartType", cartType}});
}

void DesktopAttribution::SendEvent(const std::string& name, const Parameters& parameters)
{
    Json values = Json::object();
    for (const auto& [key, value] : parameters)
        values[key] = value;
    Report(name, values);
}

void DesktopAttribution::SetReportListener(Callback<bool, const std::string&> listener)
{
    // A failure reaches the listener too, with a reason as its text.
    Answer([listener](bool isSuccess) { listener(isSuccess, isSuccess ? "organic install" : "told to fail"); });
}

void DesktopPush::CheckAndFixDependencies(Callback<DependencyStatus> done)
{
    Answer([done](bool isSuccess) { done(isSuccess ? DependencyStatus::Available : DependencyStatus::Unavailable); });
}

void DesktopPush::SetSubscribed(const std::string& topic, bool isSubscribed, Callback<bool> done)
{
    Report(isSubscribed ? "subscribe" : "unsubscribe", {{"topic", topic}});
    Answer(std::move(done));
}

void DesktopSocial::Initialize()
{
    Answer([this](bool isSuccess) {
        // Set before ActivateApp runs. Until an answer comes the flag keeps its value, and a
        // failed answer clears it.
        m_isInitialized = isSuccess;
        if (isSuccess)
            ActivateApp();
    });
}
