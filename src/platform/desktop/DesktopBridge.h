#pragma once

#include "platform/NativeBridge.h"
#include "platform/desktop/StandIn.h"

#include <optional>
#include <string>
#include <string_view>

/// Answers as an Android device would, from the system's locale and network. Told to fail, it is offline.
class DesktopBridge final : public NativeBridge, public StandIn {
public:
    /// Takes a name such as "ja_JP.UTF-8". When it is empty, LC_ALL, LC_MESSAGES and LANG are asked in turn.
    explicit DesktopBridge(std::string_view locale);

    std::string GetLanguage() const override { return m_language; }
    std::string GetCountry() const override { return m_country; }
    void ConnectPlugin(const std::string& className) override;
    void SetSendReceiverName(const std::string& name, Receiver receiver) override;
    void AddChangeNetworkStateEvent() override;

    /// A headless game counts as online, so that tests go the same way on every machine.
    bool IsOnline() const;

private:
    void WatchNetwork();

    std::string m_language = "en";
    std::string m_country = "US";
    Receiver m_receiver;
    std::optional<bool> m_reportedOnline;
};
