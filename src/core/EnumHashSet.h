/*
 * Keeps enumeration values in a std::set, so a value is held once and iteration runs in ascending
 * order, whatever the order of insertion. Intersection and difference go through RemoveWhere,
 * while the comparisons rest on Contains or on the shared sort order of the two sets. The superset
 * tests swap the operands and reuse the subset tests.
 */
#pragma once

#include "core/BitConvert.h"

#include <algorithm>
#include <initializer_list>
#include <ranges>
#include <set>

/// A set of enumeration values. Any sequence of them converts to one, so the set operations take either.
template <Enum32 T>
class EnumHashSet {
public:
    EnumHashSet() = default;
    EnumHashSet(std::initializer_list<T> values) : m_values(values) {}
    template <std::ranges::input_range Sequence>
    EnumHashSet(const Sequence& values) : m_values(std::ranges::begin(values), std::ranges::end(values))
    {
    }

    int Count() const { return static_cast<int>(m_values.size()); }
    bool Contains(T value) const { return m_values.contains(value); }
    /// Whether the value was new.
    bool Add(T value) { return m_values.insert(value).second; }
    /// Whether the value was present.
    bool Remove(T value) { return m_values.erase(value) > 0; }
    void Clear() { m_values.clear(); }

    /// Returns how many were removed.
    template <class Predicate>
    int RemoveWhere(Predicate predicate)
    {
        return static_cast<int>(std::erase_if(m_values, predicate));
    }

    // Taken by value because merge moves nodes out of its argument: the copy is drained, not the
    // caller's set.
    void UnionWith(EnumHashSet other) { m_values.merge(other.m_values); }
    void IntersectWith(const EnumHashSet& other)
    {
        RemoveWhere([&](T value) { return !other.Contains(value); });
    }
    void ExceptWith(const EnumHashSet& other)
    {
        RemoveWhere([&](T value) { return other.Contains(value); });
    }
    // Also by value, so that passing a set to itself does not erase the elements being walked. {1,
    // 2} with {2, 3} leaves {1, 3}.
    void SymmetricExceptWith(EnumHashSet other)
    {
        for (T value : other) {
            if (!Remove(value))
                Add(value);
        }
    }

    bool Overlaps(const EnumHashSet& other) const
    {
        return std::ranges::any_of(m_values, [&](T value) { return other.Contains(value); });
    }
    bool SetEquals(const EnumHashSet& other) const { return m_values == other.m_values; }
    // includes needs both ranges sorted alike, which std::set guarantees. An empty set is a subset
    // of every set.
    bool IsSubsetOf(const EnumHashSet& other) const { return std::ranges::includes(other.m_values, m_values); }
    bool IsSupersetOf(const EnumHashSet& other) const { return other.IsSubsetOf(*this); }
    bool IsProperSubsetOf(const EnumHashSet& other) const { return Count() < other.Count() && IsSubsetOf(other); }
    bool IsProperSupersetOf(const EnumHashSet& other) const { return other.IsProperSubsetOf(*this); }

    auto begin() const { return m_values.begin(); }
    auto end() const { return m_values.end(); }

private:
    std::set<T> m_values;
};
