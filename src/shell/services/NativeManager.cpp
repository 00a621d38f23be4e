/*
 * Answers questions about network, language and country from one of two services, chosen by
 * platform at each call. On Android the texts come from the native bridge and network changes
 * arrive as plug-in messages; elsewhere the answers are fixed. The network flag and its listeners
 * live in the chosen service, and Init must run before the flag can turn true.
 */
#include "shell/services/NativeManager.h"

#include "engine/Engine.h"
#include "platform/Device.h"
#include "platform/NativeBridge.h"
#include "platform/Platform.h"

#include <memory>

namespace {

/// One platform's answers.
class INative : public Tracked {
public:
    virtual void Init() = 0;
    virtual std::string GetLanguageCode() const = 0;
    virtual std::string GetCountryCode() const = 0;

    bool GetIsEnableNetwork() const { return m_isEnableNetwork; }
    Signal<bool> OnChangeNetwork;

protected:
    bool m_isEnableNetwork = false;
};

/// Asks the Android runtime, and listens to the application's plug-in.
class AndroidNative final : public INative {
public:
    void Init() override
    {
        NativeBridge& bridge = Platform::GetNativeBridge();
        bridge.ConnectPlugin("com.morvelle.aosplugin.CustomPlugin");
        bridge.SetSendReceiverName("AndroidNative", {this, &AndroidNative::OnMessage});
        // Asked for after the receiver is registered, so that the first report has somewhere to
        // go.
        bridge.AddChangeNetworkStateEvent();
    }

    std::string GetLanguageCode() const override { return Platform::GetNativeBridge().GetLanguage(); }
    std::string GetCountryCode() const override { return Platform::GetNativeBridge().GetCountry(); }

private:
    /// The plug-in also sends "CallbackLog", which is of no interest.
    void OnMessage(const std::string& message, const std::string& argument)
    {
        if (message == "CallbackNetworkState")
            CallbackNetworkState(argument);
    }

    void CallbackNetworkState(const std::string& state)
    {
        // A message other than "true" is checked against the device first: "false" with the
        // internet still reachable counts as online.
        const bool isOnline = state == "true" || Platform::GetDevice().IsInternetReachable();
        // Drops repeated reports. The flag starts as false, so a first report of being offline
        // sends no signal either.
        if (isOnline == m_isEnableNetwork)
            return;
        m_isEnableNetwork = isOnline;
        OnChangeNetwork.Send(isOnline);
    }
};

/// The fixed answers of the editor, of iOS and of every other platform.
class EditorNative final : public INative {
public:
    // Sets the flag without a signal, so listeners hear nothing from this service.
    void Init() override { m_isEnableNetwork = true; }
    std::string GetLanguageCode() const override { return "KO"; }
    std::string GetCountryCode() const override { return "KR"; }
};

// The flag and the listeners last only if the same service comes back at each call.
INative& Native()
{
    if (Platform::GetDevice().IsAndroid())
        return Engine::Service<AndroidNative>();
    return Engine::Service<EditorNative>();
}

std::string UpperCase(std::string code)
{
    // Changes just the letters a to z, whatever the locale: 'j' (106) plus 'A' - 'a' (-32) gives
    // 'J' (74). Other characters stay as they are.
    for (char& letter : code)
        if (letter >= 'a' && letter <= 'z')
            letter += 'A' - 'a';
    return code;
}

} // namespace

void NativeManager::Init()
{
    Native().Init();
}

bool NativeManager::GetIsEnableNetwork()
{
    return Native().GetIsEnableNetwork();
}

void NativeManager::AddEventChangeNetwork(Callback<bool> listener)
{
    Native().OnChangeNetwork.Add(std::move(listener));
}

void NativeManager::RemoveEventChangeNetwork(const Callback<bool>& listener)
{
    Native().OnChangeNetwork.Remove(listener);
}

std::string NativeManager::GetLanguageCode()
{
    return UpperCase(Native().GetLanguageCode());
}

std::string NativeManager::GetCountryCode()
{
    return UpperCase(Native().GetCountryCode());
}
