/*
 * Makes random save groups by sending each field to the Fill overload for its type. Records call
 * back into Fill through VisitFields and containers through FillElement, so a whole tree is filled
 * from its root. One generator serves all the draws, so a seed repeats its saves only if the
 * groups are asked for in the same order.
 */
#pragma once

#include "core/BigInteger.h"
#include "core/Fields.h"
#include "core/Nullable.h"
#include "data/save/SaveRecords.h"
#include "engine/base/DateTime.h"
#include "engine/base/NamedEnum.h"

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <type_traits>

/// Save groups as another writer of the same format could make them: every field of every record is present and of
/// its stored type, with any value that type can hold. It walks the records' FIELDS, so a field added to a record is
/// filled as soon as it is listed. Numbers lean to the small ones, where indices and counts meet the tables.
class RandomSave {
public:
    explicit RandomSave(unsigned seed) : m_random(seed) {}

    GlobalSaveGroup Global()
    {
        GlobalSaveGroup group;
        FillElement(group.user);
        Fill(group.map);
        Fill(group.collect);
        return group;
    }

    LocalSaveGroup Local()
    {
        LocalSaveGroup group;
        FillElement(group.environment);
        FillElement(group.dailyAd);
        return group;
    }

private:
    static constexpr int LongestList = 6;

    bool Chance(double probability) { return std::bernoulli_distribution(probability)(m_random); }

    template <class Number>
    Number Between(Number low, Number high)
    {
        // Whole numbers include both ends, while the real distribution leaves out the upper one.
        if constexpr (std::is_floating_point_v<Number>)
            return std::uniform_real_distribution<Number>(low, high)(m_random);
        else
            return std::uniform_int_distribution<Number>(low, high)(m_random);
    }

    /// Mostly near the indices and counts that tables hold, sometimes anything at all.
    template <class Integer>
    Integer AnyInteger()
    {
        using Limits = std::numeric_limits<Integer>;
        // Of all draws 60% are small, 25% go up to 300, 10% span the whole type and 5% are one of
        // its two limits. A roll of 0.7, for example, gives 0 to 300.
        const double roll = Between(0.0, 1.0);
        // Only signed types start at -2, since an unsigned one would turn it into a huge lower
        // bound above 12.
        if (roll < 0.6)
            return Between<Integer>(std::is_signed_v<Integer> ? -2 : 0, 12);
        if (roll < 0.85)
            return Between<Integer>(0, 300);
        if (roll < 0.95)
            return Between<Integer>(Limits::min(), Limits::max());
        return Chance(0.5) ? Limits::min() : Limits::max();
    }

    void Fill(int& value) { value = AnyInteger<int>(); }
    void Fill(unsigned& value) { value = AnyInteger<unsigned>(); }
    void Fill(bool& value) { value = Chance(0.5); }

    void Fill(float& value)
    {
        // Four in five are ordinary amounts, one in ten may be huge, and one in ten is NaN or
        // positive infinity. NaN differs even from itself, so a plain comparison of two saves
        // fails on it.
        const double roll = Between(0.0, 1.0);
        if (roll < 0.8)
            value = Between(-1.0f, 100.0f);
        else if (roll < 0.9)
            value = Between(-1e30f, 1e30f);
        else
            value = Chance(0.5) ? std::numeric_limits<float>::quiet_NaN() : std::numeric_limits<float>::infinity();
    }

    void Fill(std::string& value)
    {
        // Up to 12 printable ASCII characters, which include quotes and backslashes. A length of 0
        // leaves the string empty.
        value.clear();
        for (int length = Between(0, 12); length > 0; --length)
            value += static_cast<char>(Between(' ', '~'));
    }

    void Fill(SavedString& value)
    {
        // The cast picks the plain string overload; without it this one would call itself without
        // end.
        if (Chance(0.1))
            value = SavedString::None();
        else
            Fill(static_cast<std::string&>(value));
    }

    void Fill(DateTime& value)
    {
        // A fifth are tick zero, three fifths fall within 400 days of `around`, and the rest lie
        // anywhere from zero to the largest tick.
        const double roll = Between(0.0, 1.0);
        const DateTime around(2026, 3, 1);
        std::int64_t ticks = 0;
        if (roll < 0.2)
            ticks = 0;
        else if (roll < 0.8)
            ticks = around.Ticks() + Between<std::int64_t>(-400, 400) * TimeSpan::TicksPerDay;
        else
            ticks = Between<std::int64_t>(0, DateTime::MaxTicks);
        value = DateTime(ticks, static_cast<DateTimeKind>(Between(0, 3)));
    }

    void Fill(BigInteger& value)
    {
        if (Chance(0.6)) {
            value = AnyInteger<int>();
            return;
        }
        // Powers reach 1000 to the 40th, a number of 121 digits, far beyond any built-in integer.
        // A fifth of them are negated.
        value = BigInteger::Pow(BigInteger(Between(2, 1000)), Between(1, 40));
        if (Chance(0.2))
            value = -value;
    }

    template <NamedEnum E>
    void Fill(E& value)
    {
        // One in ten is an arbitrary integer, so the value may be one that the enumeration does
        // not declare. The enumeration needs at least one entry, or the upper index would wrap
        // around.
        const auto& entries = DescribeEnum(E{}).Entries();
        value = Chance(0.9) ? static_cast<E>(entries[Between<std::size_t>(0, entries.size() - 1)].value)
                            : static_cast<E>(AnyInteger<int>());
    }

    /// The keys of enum-keyed dictionaries are mostly values of their enumeration.
    template <class Key>
    Key AnyKey()
    {
        Key key{};
        Fill(key);
        return key;
    }

    template <class Record>
    void Fill(std::shared_ptr<Record>& record)
    {
        // One record in twenty is null where a null is allowed; FillElement draws again where it
        // is not.
        if (Chance(0.05)) {
            record = nullptr;
            return;
        }
        record = std::make_shared<Record>();
        // The overload is chosen from each field's type at compile time, so a record with a field
        // of an unsupported type does not compile.
        record->VisitFields([this](std::string_view, auto& field) { Fill(field); });
    }

    /// A list never holds a null record, and a group has each of its roots.
    template <class Record>
    void FillElement(std::shared_ptr<Record>& record)
    {
        do
            Fill(record);
        while (!record);
    }

    template <class Element>
    void FillElement(Element& element)
    {
        Fill(element);
    }

    template <class Element>
    void Fill(std::vector<Element>& list)
    {
        list.resize(Between(0, LongestList));
        for (Element& element : list)
            FillElement(element);
    }

    template <class Element>
    void Fill(StoredArray<Element>& array)
    {
        // Most arrays have 15 elements, but three in ten draw a length from 0 to 20, so a reader
        // also meets shorter and longer ones.
        array.resize(Chance(0.7) ? 15 : Between(0, 20));
        for (Element& element : array)
            FillElement(element);
    }

    template <class Container>
    requires requires { typename Container::KeyType; }
    void Fill(Container& dictionary)
    {
        // Starts from an empty dictionary, so entries from before do not remain.
        dictionary = Container();
        for (int count = Between(0, LongestList); count > 0; --count) {
            typename Container::ValueType value{};
            FillElement(value);
            // A key may be drawn twice, and the later value then replaces the earlier: keys 4, 4
            // and 7 leave two entries, not three.
            dictionary[AnyKey<typename Container::KeyType>()] = std::move(value);
        }
    }

    template <class T>
    void Fill(Nullable<T>& value)
    {
        if (Chance(0.1)) {
            value = Nullable<T>::None();
            return;
        }
        // Fills the value as a plain T, so that this overload is not chosen again.
        Fill(static_cast<T&>(value));
    }

    std::mt19937 m_random;
};
