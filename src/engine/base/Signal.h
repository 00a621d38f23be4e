#pragma once

#include "engine/base/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

/// Who a callback belongs to and which function it calls: what makes two listeners the same listener.
class CallbackIdentity {
public:
    const void* Receiver() const { return m_receiver; }
    bool IsOrphaned() const { return m_isTracked && !m_lifetime.IsAlive(); }
    bool SameAs(const CallbackIdentity& other) const;

protected:
    template <class T>
    void SetReceiver(const T* receiver)
    {
        if constexpr (std::is_base_of_v<Tracked, T>) {
            m_receiver = static_cast<const Tracked*>(receiver);
            m_isTracked = true;
            if (receiver)
                m_lifetime = receiver->GetLifetime();
        } else {
            m_receiver = receiver;
        }
    }
    /// A function is known by its address, a lambda by its type.
    template <class F>
    void SetFunction(const F& function)
    {
        if constexpr (std::is_member_function_pointer_v<F> || std::is_pointer_v<F>) {
            static_assert(sizeof function <= sizeof m_function);
            std::memcpy(m_function.data(), &function, sizeof function);
        } else {
            static char tag;
            m_function[0] = &tag;
        }
    }

private:
    const void* m_receiver = nullptr;
    std::array<const void*, 2> m_function{};
    Lifetime m_lifetime;
    bool m_isTracked = false;
};

/// Something to call later. With a receiver, `{this, &Class::Method}` or `{this, lambda}`, it does nothing once the
/// receiver is gone. The function takes all of the values or none. Calling an empty callback does nothing.
template <class... Values>
class Callback : public CallbackIdentity {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    requires(!std::is_base_of_v<CallbackIdentity, F> && (std::is_invocable_v<F&, Values...> || std::is_invocable_v<F&>))
        Callback(F function)
    {
        SetFunction(function);
        Store(std::move(function));
    }

    template <class T, class F>
    Callback(T* receiver, F function)
    {
        SetReceiver(receiver);
        SetFunction(function);
        if constexpr (!std::is_member_function_pointer_v<F>)
            Store(std::move(function));
        else if constexpr (std::is_invocable_v<F, T*, Values...>)
            m_call = [receiver, function](Values... values) { (receiver->*function)(values...); };
        else
            m_call = [receiver, function](Values...) { (receiver->*function)(); };
    }

    explicit operator bool() const { return m_call && !IsOrphaned(); }
    void operator()(Values... values) const
    {
        if (*this)
            m_call(values...);
    }

private:
    template <class F>
    void Store(F function)
    {
        if constexpr (std::is_invocable_v<F&, Values...>)
            m_call = std::move(function);
        else
            m_call = [function = std::move(function)](Values...) mutable { function(); };
    }

    std::function<void(Values...)> m_call;
};

/// An ordered list of listeners. A send walks the list as it was when the send began, so listeners may add, remove,
/// and even destroy the signal.
template <class... Values>
class Signal {
public:
    using Listener = Callback<Values...>;

    /// A listener added twice is called twice.
    void Add(Listener listener)
    {
        if (!listener)
            return;
        auto listeners = Copy();
        listeners->push_back(std::move(listener));
        m_listeners = std::move(listeners);
    }
    /// Removes the most recently added entry with the same receiver and function.
    void Remove(const Listener& listener)
    {
        auto listeners = Copy();
        for (auto entry = listeners->end(); entry != listeners->begin();) {
            if ((--entry)->SameAs(listener)) {
                listeners->erase(entry);
                break;
            }
        }
        m_listeners = std::move(listeners);
    }
    void RemoveAll() { m_listeners.reset(); }
    bool IsEmpty() const { return !m_listeners || m_listeners->empty(); }

    void Send(Values... values) const
    {
        if (const auto snapshot = m_listeners)
            for (const Listener& listener : *snapshot)
                listener(values...);
    }

private:
    std::shared_ptr<std::vector<Listener>> Copy() const
    {
        auto copy = std::make_shared<std::vector<Listener>>();
        if (m_listeners)
            for (const Listener& listener : *m_listeners)
                if (listener)
                    copy->push_back(listener);
        return copy;
    }

    std::shared_ptr<const std::vector<Listener>> m_listeners;
};
