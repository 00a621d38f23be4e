#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

/// Can be asked whether some object still exists.
class Lifetime {
public:
    Lifetime() = default;
    bool IsAlive() const { return m_alive && *m_alive; }
    /// Asks for the memory that IsAlive reads, ahead of it.
    void Prefetch() const { __builtin_prefetch(m_alive.get()); }

private:
    friend class Tracked;
    std::shared_ptr<bool> m_alive;
};

/// The base of everything that weak handles can point at: nodes, components, and any plain class that listens.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    const Lifetime& GetLifetime() const { return m_lifetime; }

protected:
    /// Makes all handles null ahead of the destructor.
    void Expire();

private:
    Lifetime m_lifetime;
};

/// A pointer that turns null when its object is gone. T may be incomplete wherever the handle is only read.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* object) : m_object(object)
    {
        if (object)
            m_lifetime = object->GetLifetime();
    }
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return m_lifetime.IsAlive() ? m_object : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    /// Asks for the memory that Get reads, and the start of the object, without waiting for either.
    void Prefetch() const
    {
        __builtin_prefetch(m_object);
        m_lifetime.Prefetch();
    }

private:
    T* m_object = nullptr;
    Lifetime m_lifetime;
};

template <class T>
Ref(T*) -> Ref<T>;
