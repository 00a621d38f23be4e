#pragma once

#include "platform/Device.h"
#include "platform/desktop/StandIn.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The preference store and a stand-in for each outside service, installed as the Platform for as long as this lives.
/// Create it before the engine and destroy it after. Nothing but the table download leaves the machine.
class DesktopPlatform {
public:
    struct Options {
        /// Empty for the usual place in the XDG data folder.
        std::filesystem::path dataFolder;
        /// Such as "ja_JP"; empty for the system's.
        std::string locale;
        RuntimePlatform runtimePlatform = RuntimePlatform::Android;
    };

    /// The game's own in the XDG cache folder, for what can be made again.
    static std::filesystem::path GetCacheFolder();

    /// Throws std::runtime_error, with a message for the player, when the data folder is unusable or in use.
    explicit DesktopPlatform(Options options);
    ~DesktopPlatform();

    /// How the named stand-in answers from now on. False when there is none of that name.
    bool SetMode(std::string_view name, StandInMode mode);
    /// ads, store, signin, cloud, push, analytics, attribution, social, share, network, device and http.
    std::vector<std::string> GetStandInNames() const;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};
