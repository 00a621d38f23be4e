#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>

/// Can be asked whether some object still exists.
///
/// Every tracked object has a slot in one table of generations, and a lifetime is a slot and the generation that its
/// object had: the object's end moves the generation on. Objects made together sit side by side in the table, so the
/// many handles that a frame asks about (every animator, the nodes that its clips move, every listed component) read
/// a few cache lines, where a separate allocation per object would be one line each, and a copy counts nothing.
class Lifetime {
public:
    Lifetime() = default;
    bool IsAlive() const { return s_generations[m_slot].load(std::memory_order_relaxed) == m_generation; }

private:
    friend class Tracked;
    static constexpr std::uint32_t SlotCount = 1u << 22;

    /// Slot 0 is never handed out and keeps generation 0, so a lifetime of no object is never alive.
    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 1;

    /// Never moved, so that a lifetime can be asked from any thread; only the pages of slots in use take memory.
    static std::atomic<std::uint32_t> s_generations[SlotCount];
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

private:
    T* m_object = nullptr;
    Lifetime m_lifetime;
};

template <class T>
Ref(T*) -> Ref<T>;
