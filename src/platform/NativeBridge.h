#pragma once

#include "engine/base/Signal.h"

#include <string>

/// The way to the Android runtime and to the application's own plug-in there.
class NativeBridge {
public:
    /// Takes a message's name and its one argument, on the main thread.
    using Receiver = Callback<const std::string&, const std::string&>;

    virtual ~NativeBridge() = default;

    /// Of the default locale, as the runtime gives them: "ko" (Indonesian is "in") and "KR".
    virtual std::string GetLanguage() const = 0;
    virtual std::string GetCountry() const = 0;

    /// Takes the plug-in's instance and hands it the current activity.
    virtual void ConnectPlugin(const std::string& className) = 0;
    virtual void SetSendReceiverName(const std::string& name, Receiver receiver) = 0;
    /// Asks for a "CallbackNetworkState" message now and at every change.
    virtual void AddChangeNetworkStateEvent() = 0;
};
