#pragma once

#include "engine/base/NamedEnum.h"
#include "engine/base/Signal.h"

#include <string>

NAMED_ENUM(DependencyStatus, Available, Unavailable);

/// The push-messaging provider.
class PushService {
public:
    virtual ~PushService() = default;

    virtual void CheckAndFixDependencies(Callback<DependencyStatus> done) = 0;
    /// Answers false when the request failed or was cancelled.
    virtual void SetSubscribed(const std::string& topic, bool isSubscribed, Callback<bool> done) = 0;
};
