#pragma once

#include "engine/base/Format.h"
#include "engine/base/Signal.h"

#include <string_view>
#include <vector>

class Button;
class Text;

// The ties between behaviour and looks that screens, their widgets and the farm's signs all need. Make each once,
// usually in OnCreate: it ends by itself with its receiver.

void PlayButtonSound();

/// A click plays the button sound and then calls back: `BindButton(m_btnClose, {this, &UIShop::CloseSelf})`.
void BindButton(Button* button, Callback<> onClick);

/// The text in the current language, filled with its arguments, and kept so through language changes until the label
/// is given another text. A template does the same with `<Text key="Normal08"/>`.
template <class... Values>
void SetTextKey(Text* label, std::string_view key, const Values&... values);

/// Calls back now and after every language change: for texts that are put together from several keys.
void FollowLanguage(Callback<> refresh);

/// Passes a channel's notices on to the receiver for as long as it lives, but only while it is active:
/// `ListenWhileActive(notice.NoticeChangeGem, this, &UIShop::RefreshGems)`. The function takes all values or none.
template <template <class...> class Channel, class... Values, class Receiver, class Function>
void ListenWhileActive(Channel<Values...>& channel, Receiver* receiver, Function function)
{
    const Callback<Values...> listener(receiver,
                                       [receiver, call = Callback<Values...>(receiver, function)](Values... values) {
                                           if (receiver->IsActiveAndEnabled())
                                               call(values...);
                                       });
    if constexpr (requires { channel.AddEventListener(listener); })
        channel.AddEventListener(listener);
    else
        channel.Add(listener);
}

/// SetTextKey, for arguments that are only known at run time.
void SetTextKeyWith(Text* label, std::string_view key, std::vector<FormatArg> arguments);

template <class... Values>
void SetTextKey(Text* label, std::string_view key, const Values&... values)
{
    SetTextKeyWith(label, key, {FormatArg(values)...});
}
