#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

/// Lists a record's fields once, for everything that walks them by name: the save, the table reader, the test driver.
/// Goes in the public part of a class, and gives it `VisitFields(visitor)`, which calls
/// `visitor(std::string_view name, member)` for each field in the order listed.
///
///     struct Price {
///         int level = 0;
///         BigInteger cost;
///         FIELDS(level, cost)
///     };
#define FIELDS(...)                                                                                                    \
    template <class Visitor>                                                                                           \
    void VisitFields(Visitor&& fieldVisitor)                                                                           \
    {                                                                                                                  \
        FIELDS_VISIT(__VA_ARGS__);                                                                                     \
    }                                                                                                                  \
    template <class Visitor>                                                                                           \
    void VisitFields(Visitor&& fieldVisitor) const                                                                     \
    {                                                                                                                  \
        FIELDS_VISIT(__VA_ARGS__);                                                                                     \
    }

#define FIELDS_VISIT(...)                                                                                              \
    static constexpr auto fieldNames = FieldList::Split<FieldList::Count(#__VA_ARGS__)>(#__VA_ARGS__);                 \
    FieldList::Visit(fieldVisitor, fieldNames.data(), __VA_ARGS__)

/// What FIELDS is made of.
struct FieldList {
    struct IgnoringVisitor {
        void operator()(std::string_view, const auto&) const {}
    };

    static constexpr std::size_t Count(std::string_view list) { return std::ranges::count(list, ',') + 1; }

    template <std::size_t Size>
    static constexpr std::array<std::string_view, Size> Split(std::string_view list)
    {
        std::array<std::string_view, Size> names;
        for (std::string_view& name : names) {
            list.remove_prefix(list.find_first_not_of(", "));
            name = list.substr(0, list.find_first_of(", "));
            list.remove_prefix(name.size());
        }
        return names;
    }

    template <class Visitor, class... Members>
    static void Visit(Visitor& visitor, const std::string_view* name, Members&... members)
    {
        (visitor(*name++, members), ...);
    }
};

/// A class that lists its FIELDS.
template <class T>
concept HasFields = requires(const T& record)
{
    record.VisitFields(FieldList::IgnoringVisitor{});
};
