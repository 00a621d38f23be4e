#pragma once

#include "engine/base/Signal.h"

#include <string>

/// Whether the device is online, and its language and country.
class NativeManager {
public:
    static void Init();

    /// On Android it is false until the plug-in's first report.
    static bool GetIsEnableNetwork();
    /// Listeners hear only changes.
    static void AddEventChangeNetwork(Callback<bool> listener);
    static void RemoveEventChangeNetwork(const Callback<bool>& listener);

    /// In upper case, such as "JA".
    static std::string GetLanguageCode();
    /// In upper case, such as "KR".
    static std::string GetCountryCode();
};
