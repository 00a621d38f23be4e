#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

/// The bookkeeping of a hash map as the save format's own library keeps it: its buckets grow through primes as the
/// entries fill them, and a removal frees a slot that the next entry takes.
struct HashMapShape {
    int version = 0;
    int buckets = 0;
    int slots = 0;
    int freeSlots = 0;

    void Added()
    {
        ++version;
        if (freeSlots > 0) {
            --freeSlots;
            return;
        }
        if (buckets == 0)
            buckets = PrimeAtLeast(0);
        else if (slots == buckets)
            buckets = PrimeAtLeast(2 * slots);
        ++slots;
    }
    void Removed()
    {
        ++version;
        ++freeSlots;
    }
    void Cleared()
    {
        ++version;
        slots = 0;
        freeSlots = 0;
    }
    void Restore(int storedVersion, int hashSize, int count)
    {
        version = storedVersion;
        buckets = hashSize > 0 ? PrimeAtLeast(std::max(hashSize, count)) : (count > 0 ? PrimeAtLeast(count) : 0);
        slots = count;
        freeSlots = 0;
    }

    static int PrimeAtLeast(int least)
    {
        static constexpr int Primes[] = {3,    7,    11,   17,   23,   29,   37,   47,   59,   71,   89,   107,
                                         131,  163,  197,  239,  293,  353,  431,  521,  631,  761,  919,  1103,
                                         1327, 1597, 1931, 2333, 2801, 3371, 4049, 4861, 5839, 7013, 8419, 10103};
        for (const int prime : Primes)
            if (prime >= least)
                return prime;
        for (int candidate = least | 1;; candidate += 2) {
            bool isPrime = true;
            for (int divisor = 3; divisor * divisor <= candidate && isPrime; divisor += 2)
                isPrime = candidate % divisor != 0;
            if (isPrime && (candidate - 1) % 101 != 0)
                return candidate;
        }
    }
};

/// A map that iterates in insertion order: `for (const auto& [key, value] : dictionary)`.
/// References to its values stay valid while entries are added.
template <class Key, class Value>
class Dictionary {
public:
    using KeyType = Key;
    using ValueType = Value;
    using Entry = std::pair<Key, Value>;

    Dictionary() = default;
    Dictionary(std::initializer_list<Entry> entries)
    {
        for (const auto& [key, value] : entries)
            Add(key, value);
    }

    int Count() const { return static_cast<int>(m_entries.size()); }
    bool IsEmpty() const { return m_entries.empty(); }
    bool ContainsKey(const Key& key) const { return m_positions.contains(key); }
    bool ContainsValue(const Value& value) const
    {
        return std::ranges::find(m_entries, value, &Entry::second) != m_entries.end();
    }

    /// The stored value, or null when the key is absent.
    const Value* Find(const Key& key) const
    {
        const auto found = m_positions.find(key);
        return found == m_positions.end() ? nullptr : &m_entries[found->second].second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// A copy of the stored value, or the fallback when the key is absent.
    Value Get(const Key& key, Value fallback = {}) const
    {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    /// The value of a key that must be present; throws std::out_of_range when it is not.
    const Value& At(const Key& key) const { return m_entries[m_positions.at(key)].second; }
    Value& At(const Key& key) { return m_entries[m_positions.at(key)].second; }

    /// The stored value; an absent key is added with the zero value first.
    Value& operator[](const Key& key)
    {
        if (!ContainsKey(key))
            Add(key, Value{});
        return At(key);
    }

    /// False, and nothing changes, when the key is already present.
    bool Add(const Key& key, Value value)
    {
        const bool isNew = m_positions.try_emplace(key, m_entries.size()).second;
        if (!isNew)
            return false;
        m_entries.emplace_back(key, std::move(value));
        m_shape.Added();
        return true;
    }

    bool Remove(const Key& key)
    {
        const auto removed = m_positions.extract(key);
        if (!removed)
            return false;
        m_shape.Removed();
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(removed.mapped()));
        for (auto& [otherKey, position] : m_positions) {
            if (position > removed.mapped())
                --position;
        }
        return true;
    }

    void Clear()
    {
        if (!m_entries.empty())
            m_shape.Cleared();
        m_entries.clear();
        m_positions.clear();
    }

    /// How the stored form describes the map: a counter of its changes, and the size of the bucket table that a hash
    /// map of the save format's own library would have by now (0 while it never held an entry). Value changes through
    /// a reference are not counted.
    int GetVersion() const { return m_shape.version; }
    int GetHashSize() const { return m_shape.buckets; }
    /// After reading a stored map whose entries have been added back.
    void RestoreShape(int version, int hashSize) { m_shape.Restore(version, hashSize, Count()); }

    /// A copy, so the dictionary may change while it is walked.
    std::vector<Key> Keys() const { return Column(&Entry::first); }
    std::vector<Value> Values() const { return Column(&Entry::second); }

    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    template <class T>
    std::vector<T> Column(T Entry::*part) const
    {
        std::vector<T> column;
        column.reserve(m_entries.size());
        for (const Entry& entry : m_entries)
            column.push_back(entry.*part);
        return column;
    }

    std::deque<Entry> m_entries;
    std::unordered_map<Key, std::size_t> m_positions;
    HashMapShape m_shape;
};
