/*
 * Opens pages through the device, with addresses read from the service settings at each call.
 */
#include "shell/services/WebPages.h"

#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/ServiceSettings.h"

void WebPages::OpenPrivacyPolicy()
{
    Platform::GetDevice().OpenUrl(ServiceSettings::Get().addresses.privacyPolicy);
}

void WebPages::OpenTermsOfService()
{
    Platform::GetDevice().OpenUrl(ServiceSettings::Get().addresses.termsOfService);
}

void WebPages::OpenSocialPage()
{
    Platform::GetDevice().OpenUrl(ServiceSettings::Get().addresses.socialPage);
}

void WebPages::OpenStorePage()
{
    const ServiceSettings& settings = ServiceSettings::Get();
    Device& device = Platform::GetDevice();
    // Android builds a market link from the application id, so appStorePage is used just on the
    // other platforms.
    device.OpenUrl(device.IsAndroid() ? "market://details?id=" + settings.applicationId
                                      : settings.addresses.appStorePage);
}

// Returns the link as a copy and opens nothing; passing it on is up to the caller.
std::string WebPages::GetInstallLink()
{
    return ServiceSettings::Get().addresses.installLink;
}
