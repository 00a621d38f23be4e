/*
 * Starts analytics and push messaging from the answer to a dependency check, so callers cannot
 * count on either being ready when Init returns.
 */
#include "shell/services/ServicesAppManager.h"

#include "engine/base/Log.h"
#include "platform/Platform.h"
#include "platform/PushService.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/services/PushMessagingManager.h"

void ServicesAppManager::Init()
{
    Platform::GetPush().CheckAndFixDependencies([](DependencyStatus status) {
        // Any other status leaves out analytics too, not just messaging.
        if (status != DependencyStatus::Available) {
            Log::Error("The push provider's dependencies are {}, so this run has no push messages", status);
            return;
        }
        AnalyticsManager::Instance()->InitAppEventAnalytics();
        PushMessagingManager::Instance()->Init();
    });
}
