/*
 * Keeps one pointer to the current set of services, through which the static getters look. The
 * constructor puts its own set there and remembers the one before; the destructor puts that one
 * back. Platforms therefore nest like a stack and must go in the reverse order of their making. A
 * getter passes two checks: that a platform is installed, and that it provides the service asked
 * for.
 */
#include "platform/Platform.h"

#include "engine/base/Log.h"

#include <cstdlib>
#include <utility>

namespace {

// Points at the m_services member of a living Platform, which is why a Platform can be neither
// copied nor moved.
const Platform::Services* installed = nullptr;

template <class Service>
Service& Require(Service* service)
{
    // A missing service ends the program here, so the getters can return references that callers
    // need not check.
    if (!service) {
        Log::Error("An outside service is used but not installed: create the platform before the game starts");
        std::abort();
    }
    return *service;
}

const Platform::Services& Current()
{
    return Require(installed);
}

} // namespace

Platform::Platform(Services services)
    : m_services(std::move(services)), m_previous(std::exchange(installed, &m_services))
{
}

Platform::~Platform()
{
    installed = m_previous;
}

const std::filesystem::path& Platform::GetDataFolder()
{
    return Current().dataFolder;
}

Preferences& Platform::GetPreferences()
{
    return Require(Current().preferences);
}

Device& Platform::GetDevice()
{
    return Require(Current().device);
}

NativeBridge& Platform::GetNativeBridge()
{
    return Require(Current().nativeBridge);
}

HttpClient& Platform::GetHttp()
{
    return Require(Current().http);
}

AdService& Platform::GetAds()
{
    return Require(Current().ads);
}

StoreService& Platform::GetStore()
{
    return Require(Current().store);
}

GameServices& Platform::GetGameServices()
{
    return Require(Current().gameServices);
}

AnalyticsService& Platform::GetAnalytics()
{
    return Require(Current().analytics);
}

AttributionService& Platform::GetAttribution()
{
    return Require(Current().attribution);
}

PushService& Platform::GetPush()
{
    return Require(Current().push);
}

SocialService& Platform::GetSocial()
{
    return Require(Current().social);
}

ShareSheet& Platform::GetShareSheet()
{
    return Require(Current().shareSheet);
}
