#pragma once

#include "engine/base/Signal.h"

#include <utility>

/// A notice channel. Listeners, written `{this, &Class::Method}`, are called at once and in the order they were added.
template <class... Values>
class GameNoticeEvent {
public:
    using Listener = Callback<Values...>;

    /// A listener added twice is called twice.
    void AddEventListener(Listener listener) { m_EventListener.Add(std::move(listener)); }
    /// Removes the most recently added entry with the same receiver and function.
    void RemoveEventListener(const Listener& listener) { m_EventListener.Remove(listener); }
    void RemoveAllEventListener() { m_EventListener.RemoveAll(); }
    /// What listeners add or remove meanwhile takes effect from the next notice.
    void SendEventNotice(Values... values) const { m_EventListener.Send(values...); }

private:
    Signal<Values...> m_EventListener;
};
