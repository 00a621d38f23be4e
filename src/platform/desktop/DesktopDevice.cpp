#include "platform/desktop/DesktopDevice.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "platform/ServiceSettings.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

namespace {

/// What a phone gives when its owner has opted out of tracking.
constexpr const char* AnonymousAdvertisingId = "00000000-0000-0000-0000-000000000000";

} // namespace

void DesktopDevice::OpenUrl(const std::string& address)
{
    Report("open", {{"address", address}});
    if (Engine::Get().Options().isHeadless)
        return;
    // There is no store application here, so its link goes to the store's web page.
    const std::string& page = address.starts_with("market:") ? ServiceSettings::Get().addresses.appStorePage : address;
    const bool isWebPage = page.starts_with("https://") || page.starts_with("http://");
    if (!isWebPage || SDL_OpenURL(page.c_str()) != 0)
        Log::Warning("{} could not be opened in a browser", page);
}

void DesktopDevice::RequestNotificationPermission()
{
    Report("request notification permission");
    Answer([this](bool isGranted) { m_hasNotificationPermission = isGranted; });
}

void DesktopDevice::RequestAdvertisingId(Callback<const std::string&> done)
{
    Answer([done](bool isSuccess) { done(isSuccess ? AnonymousAdvertisingId : ""); });
}
