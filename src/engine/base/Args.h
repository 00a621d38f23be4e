#pragma once

#include "engine/base/Ref.h"

#include <any>
#include <initializer_list>
#include <type_traits>
#include <typeinfo>
#include <vector>

/// The arguments of a command, by position: `{level, cost}`. Values are read back as exactly the type that was put
/// in; nodes and components go in as pointers, are held weakly, and come out as any pointer type they really are.
class Args {
public:
    struct Value {
        template <class T>
        requires(!std::is_same_v<T, Args>) Value(const T& value)
        {
            if constexpr (std::is_convertible_v<const T&, Tracked*>)
                boxed = Ref<Tracked>(static_cast<Tracked*>(value));
            else
                boxed = value;
        }
        std::any boxed;
    };

    Args() = default;
    Args(std::initializer_list<Value> values) : m_values(values) {}

    int Count() const { return static_cast<int>(m_values.size()); }

    /// A missing argument, or one of another type, is logged as an error and read as zero or null.
    template <class T>
    T Get(int index) const
    {
        if constexpr (std::is_convertible_v<T, Tracked*> && std::is_pointer_v<T>) {
            return dynamic_cast<T>(Get<Ref<Tracked>>(index).Get());
        } else {
            const std::any* boxed = Find(index, typeid(T));
            return boxed ? *std::any_cast<T>(boxed) : T{};
        }
    }
    /// For an argument that may be left out.
    template <class T>
    T GetOr(int index, T fallback) const
    {
        return index < Count() ? Get<T>(index) : fallback;
    }

private:
    const std::any* Find(int index, const std::type_info& type) const;

    std::vector<Value> m_values;
};
