#include "platform/desktop/DesktopPlatform.h"

#include "platform/Platform.h"
#include "platform/desktop/CurlHttpClient.h"
#include "platform/desktop/DesktopAds.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopGameServices.h"
#include "platform/desktop/DesktopShareSheet.h"
#include "platform/desktop/DesktopStore.h"
#include "platform/desktop/SqlitePreferences.h"

#include <glib.h>
#include <map>
#include <stdexcept>

namespace {

// Turns the error text into an exception, so that the store can be opened in a member initializer
// and a failure stops the rest from being built.
std::unique_ptr<SqlitePreferences> OpenPreferences(const std::filesystem::path& folder)
{
    std::string error;
    auto preferences = SqlitePreferences::Open(folder, error);
    if (!preferences)
        throw std::runtime_error(error);
    return preferences;
}

} // namespace

// Members are built from top to bottom and destroyed in reverse, so each may use only those above
// it: options comes first, and device takes both log and bridge.
struct DesktopPlatform::Parts {
    explicit Parts(Options chosen) : options(std::move(chosen)) {}

    Options options;
    std::unique_ptr<SqlitePreferences> preferences = OpenPreferences(options.dataFolder);
    EventLog log{options.dataFolder};
    DesktopBridge bridge{options.locale};
    DesktopDevice device{log, bridge, options.runtimePlatform};
    CurlHttpClient http;
    DesktopAds ads;
    DesktopStore store{options.dataFolder};
    DesktopGameServices gameServices{log, options.dataFolder};
    DesktopAnalytics analytics{log};
    DesktopAttribution attribution{log};
    DesktopPush push{log};
    DesktopSocial social{log};
    DesktopShareSheet shareSheet{log};

    // The transparent comparison lets SetMode look up a string_view without making a string. The
    // map's order also makes GetStandInNames alphabetical.
    std::map<std::string, StandIn*, std::less<>> standIns{{"ads", &ads},
                                                          {"store", &store},
                                                          {"signin", &gameServices},
                                                          {"cloud", &gameServices.GetCloud()},
                                                          {"push", &push},
                                                          {"analytics", &analytics},
                                                          {"attribution", &attribution},
                                                          {"social", &social},
                                                          {"share", &shareSheet},
                                                          {"network", &bridge},
                                                          {"device", &device},
                                                          {"http", &http}};

    // Comes last because it takes the addresses of the members above, and so it is the first to
    // go.
    Platform installed{{options.dataFolder, preferences.get(), &device, &bridge, &http, &ads, &store, &gameServices,
                        &analytics, &attribution, &push, &social, &shareSheet}};
};

DesktopPlatform::DesktopPlatform(Options options)
{
    if (options.dataFolder.empty())
        options.dataFolder = std::filesystem::path(g_get_user_data_dir()) / "cloverfold";
    m_parts = std::make_unique<Parts>(std::move(options));
}

// Parts must be complete where it is deleted, so this cannot be defaulted in the header.
DesktopPlatform::~DesktopPlatform() = default;

std::filesystem::path DesktopPlatform::GetCacheFolder()
{
    return std::filesystem::path(g_get_user_cache_dir()) / "cloverfold";
}

bool DesktopPlatform::SetMode(std::string_view name, StandInMode mode)
{
    const auto entry = m_parts->standIns.find(name);
    if (entry == m_parts->standIns.end())
        return false;
    entry->second->SetMode(mode);
    return true;
}

std::vector<std::string> DesktopPlatform::GetStandInNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, standIn] : m_parts->standIns)
        names.push_back(name);
    return names;
}
