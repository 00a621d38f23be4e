/*
 * Keeps one topic subscription in step with a stored preference; a confirmed request updates the
 * flag, the preference and the listeners together.
 */
#include "shell/services/PushMessagingManager.h"

#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/PushService.h"

namespace {

constexpr const char* Topic = "sub";
constexpr const char* PreferenceKey = "Push";

} // namespace

void PushMessagingManager::Init()
{
    // Without a stored value the default of 1 counts as subscribed.
    m_isSub = Platform::GetPreferences().GetInt(PreferenceKey, 1) == 1;
    Request(m_isSub);
}

void PushMessagingManager::Request(bool isSub)
{
    const auto onAnswer = [this, isSub](bool isSuccess) {
        // A refused request leaves flag and preference untouched, and listeners hear nothing.
        if (isSuccess)
            ChangeSub(isSub);
    };
    Platform::GetPush().SetSubscribed(Topic, isSub, {this, onAnswer});
}

void PushMessagingManager::ChangeSub(bool isSub)
{
    m_isSub = isSub;
    Platform::GetPreferences().SetInt(PreferenceKey, isSub ? 1 : 0);
    m_eventChangeSub.Send();
}
