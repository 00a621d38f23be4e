#pragma once

#include "core/BigInteger.h"
#include "core/Fields.h"
#include "core/Nullable.h"
#include "engine/base/DateTime.h"
#include "engine/base/NamedEnum.h"

#include <cmath>
#include <fmt/core.h>
#include <memory>
#include <string>
#include <vector>

/// Mends what a stored record can hold but the game cannot use, and tells of each mend in the log. Another writer of
/// the save's format, or damage that still decodes, can put any value in any field; the game then meets them in its
/// tables and loops.
///
/// `Walk` mends what is wrong in any record, field by field, with the field's own default: an enumeration value that
/// has no name, a number that is not finite, a negative amount, a nested record that is missing. The checks against
/// the tables and against the save's own structure are in DataGroupSaveRepair.cpp.
class SaveRepair {
public:
    /// What was mended, one line each.
    const std::vector<std::string>& Mends() const { return m_mends; }

    template <class... Values>
    void Note(fmt::format_string<Values...> format, Values&&... values)
    {
        m_mends.push_back(fmt::format(format, std::forward<Values>(values)...));
    }

    /// Any record, against a record made by its constructor.
    template <HasFields Record>
    void Walk(const std::string& path, Record& record)
    {
        const Record defaults{};
        std::vector<const void*> defaultFields;
        defaults.VisitFields([&](std::string_view, const auto& field) { defaultFields.push_back(&field); });
        std::size_t position = 0;
        record.VisitFields([&]<class Field>(std::string_view name, Field& field) {
            Mend(path + "." + std::string(name), field, *static_cast<const Field*>(defaultFields[position++]));
        });
    }

    template <HasFields Record>
    void Walk(const std::string& path, std::shared_ptr<Record>& record)
    {
        if (record)
            Walk(path, *record);
    }

private:
    template <NamedEnum E>
    void Mend(const std::string& path, E& value, E fallback)
    {
        if (IsEnumDefined(value))
            return;
        Note("{} held {}, which is no {}; now {}", path, static_cast<int>(value), DescribeEnum(value).TypeName(),
             EnumName(fallback));
        value = fallback;
    }

    void Mend(const std::string& path, float& value, float fallback)
    {
        if (std::isfinite(value))
            return;
        Note("{} held {}; now {}", path, value, fallback);
        value = fallback;
    }

    void Mend(const std::string& path, BigInteger& value, const BigInteger& fallback)
    {
        if (value.Sign() >= 0)
            return;
        Note("{} held a negative amount; now {}", path, fallback.ToString());
        value = fallback;
    }

    template <HasFields Record>
    void Mend(const std::string& path, std::shared_ptr<Record>& record, const std::shared_ptr<Record>& fallback)
    {
        if (!record && fallback) {
            Note("{} was missing; now a new one", path);
            record = std::make_shared<Record>(*fallback);
        }
        Walk(path, record);
    }

    template <class Element>
    void Mend(const std::string& path, std::vector<Element>& list, const std::vector<Element>&)
    {
        for (std::size_t position = 0; position < list.size(); ++position)
            MendElement(fmt::format("{}.{}", path, position), list[position]);
    }

    template <class Container>
    requires requires { typename Container::KeyType; }
    void Mend(const std::string& path, Container& dictionary, const Container&)
    {
        using Key = typename Container::KeyType;
        std::vector<Key> unnamed;
        for (auto& [key, value] : dictionary) {
            if constexpr (NamedEnum<Key>) {
                if (!IsEnumDefined(key)) {
                    unnamed.push_back(key);
                    continue;
                }
            }
            MendElement(fmt::format("{}.{}", path, static_cast<int>(key)), value);
        }
        if constexpr (NamedEnum<Key>) {
            for (const Key key : unnamed) {
                Note("{} had an entry for {}, which is no {}; it was dropped", path, static_cast<int>(key),
                     DescribeEnum(key).TypeName());
                dictionary.Remove(key);
            }
        }
    }

    template <class T>
    void Mend(const std::string& path, Nullable<T>& value, const Nullable<T>& fallback)
    {
        Mend(path, static_cast<T&>(value), static_cast<const T&>(fallback));
    }

    // Texts, whole numbers, flags and times are sound whatever they hold.
    void Mend(const std::string&, int&, int) {}
    void Mend(const std::string&, unsigned&, unsigned) {}
    void Mend(const std::string&, bool&, bool) {}
    void Mend(const std::string&, std::string&, const std::string&) {}
    void Mend(const std::string&, DateTime&, const DateTime&) {}

    template <HasFields Record>
    void MendElement(const std::string& path, std::shared_ptr<Record>& record)
    {
        if (!record)
            record = std::make_shared<Record>();
        Walk(path, record);
    }

    template <class Element>
    void MendElement(const std::string& path, Element& element)
    {
        Mend(path, element, Element{});
    }

    std::vector<std::string> m_mends;
};
