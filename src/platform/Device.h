#pragma once

#include "engine/base/NamedEnum.h"
#include "engine/base/Signal.h"

#include <string>

NAMED_ENUM(RuntimePlatform, Android, IPhone, Editor, Other);

/// The machine that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    virtual RuntimePlatform GetRuntimePlatform() const = 0;
    bool IsAndroid() const { return GetRuntimePlatform() == RuntimePlatform::Android; }

    virtual bool IsInternetReachable() const = 0;
    /// Opens a web page or a store page outside the game.
    virtual void OpenUrl(const std::string& address) = 0;

    virtual bool HasNotificationPermission() const = 0;
    virtual void RequestNotificationPermission() = 0;
    /// Answers with an empty text when the device gives none.
    virtual void RequestAdvertisingId(Callback<const std::string&> done) = 0;
};
