/*
 * Works out the language and country once, in the constructor, and follows the network by polling.
 * AddChangeNetworkStateEvent starts WatchNetwork, which compares IsOnline with the state last
 * reported, sends a message when they differ and schedules itself again. The receiver has to be
 * set before the first message arrives.
 */
#include "platform/desktop/DesktopBridge.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"

#include <cstdlib>
#include <ifaddrs.h>
#include <memory>
#include <net/if.h>

namespace {

constexpr double NetworkCheckSeconds = 1;

std::string_view SystemLocale()
{
    // The order is that of POSIX: LC_ALL overrides the others, and LANG is the last resort. A
    // variable set to nothing counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return {};
}

bool HasNetworkConnection()
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return false;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        // The list has an entry for each address of an interface, and some have none. Only a
        // running IPv4 or IPv6 link other than loopback counts as a connection.
        const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
        const bool isConnected = (link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK);
        if (isConnected && (family == AF_INET || family == AF_INET6))
            return true;
    }
    return false;
}

} // namespace

DesktopBridge::DesktopBridge(std::string_view locale)
{
    if (locale.empty())
        locale = SystemLocale();
    // "ja_JP.UTF-8" becomes "ja_JP" and then "ja" and "JP". "C.UTF-8" becomes "C", which names no
    // language, so the defaults stay.
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX")
        return;
    const std::size_t separator = locale.find_first_of("_-");
    m_language = locale.substr(0, separator);
    m_country = separator == std::string_view::npos ? "" : locale.substr(separator + 1);
    // Android keeps the older code for Indonesian.
    if (m_language == "id")
        m_language = "in";
}

void DesktopBridge::ConnectPlugin(const std::string& className)
{
    Log::Debug("The desktop stands in for the plug-in {}", className);
}

void DesktopBridge::SetSendReceiverName(const std::string&, Receiver receiver)
{
    m_receiver = std::move(receiver);
}

void DesktopBridge::AddChangeNetworkStateEvent()
{
    // With no state on record, the next check differs from it either way and so reports at once.
    m_reportedOnline.reset();
    WatchNetwork();
}

bool DesktopBridge::IsOnline() const
{
    // Being told to fail is asked first, so even a headless game can be made offline.
    return GetMode() != StandInMode::fail && (Engine::Get().Options().isHeadless || HasNetworkConnection());
}

void DesktopBridge::WatchNetwork()
{
    // A silent bridge records nothing, so a change that happened meanwhile is reported once it may
    // speak again.
    if (const bool isOnline = IsOnline(); GetMode() != StandInMode::silent && m_reportedOnline != isOnline) {
        // Recorded before the answer is delivered, or a late answer would let the following checks
        // send the same change again.
        m_reportedOnline = isOnline;
        Answer([this] { m_receiver("CallbackNetworkState", IsOnline() ? "true" : "false"); });
    }
    CallLater({this, &DesktopBridge::WatchNetwork}, NetworkCheckSeconds);
}
