#pragma once

#include "engine/base/Signal.h"

#include <string>
#include <utility>
#include <vector>

/// The install-attribution service. The platform starts it.
class AttributionService {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~AttributionService() = default;

    virtual void SendEvent(const std::string& name, const Parameters& parameters) = 0;
    /// Hears the conversion data and app-open attribution: whether it succeeded, and its text or the error.
    virtual void SetReportListener(Callback<bool, const std::string&> listener) = 0;
};
