#pragma once

#include "engine/base/NamedEnum.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

NAMED_ENUM(ResourceFlow, Source, Sink);

/// The three analytics back-ends: custom events; design, resource and business events; and app events.
class AnalyticsService {
public:
    using Parameters = std::vector<std::pair<std::string, std::variant<int, float, std::string>>>;

    virtual ~AnalyticsService() = default;

    virtual void SendCustomEvent(const std::string& name, const Parameters& parameters) = 0;

    virtual void InitializeDesignEvents() = 0;
    virtual void SendDesignEvent(const std::string& id, std::optional<float> value) = 0;
    virtual void SendResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                   const std::string& itemType, const std::string& itemId) = 0;
    virtual void SendBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                                   const std::string& itemId, const std::string& cartType) = 0;

    /// The push provider's own collection. The game sends it no events.
    virtual void EnableAppEventCollection() = 0;
};
