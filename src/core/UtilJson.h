#pragma once

#include "core/Fields.h"
#include "core/JsonProperty.h"

#include <concepts>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Base of the rows that are read key by key: their FIELDS match in exact case only, and every other key is offered
/// to ReadOtherKey, in written order. A row with open-ended columns hides that function with its own.
struct KeyByKeyRow {
    bool ReadOtherKey(const JsonProperty&) { return true; }
    /// The first of the open-ended columns whose list the game cannot do without, when the row has none of them.
    std::string_view GetMissingListColumn() const { return {}; }
};

/// How much of a row a table must give. The game's tables name every field; a lenient reading lets a field without
/// a value keep its default.
enum class RowCheck { Lenient, Complete };

/// Finds the text of a table, a JSON array of flat objects, and turns it into rows.
/// Whatever is missing or malformed is logged with its file and row, and gives no rows at all. A complete reading
/// also names each field that a row leaves out, leaves null or gives an empty list.
class UtilJson {
public:
    /// Tables come from the build's resources unless the developer's download screen selects its folder.
    static void UseBuildData();
    static void UseDownloadedData(std::filesystem::path persistentFolder);
    static bool IsUseBuildData();

    /// The table's text, or the empty text when there is no such table.
    static std::string GetJsonString(std::string_view path);
    static std::string LoadJsonFileToString(std::string_view loadPath, std::string_view fileName);

    /// `source` names the text in error messages.
    static std::optional<std::vector<JsonObject>> ParseObjects(std::string_view text, std::string_view source);

    template <HasFields Row>
    static std::optional<std::vector<Row>> ParseRows(std::string_view text, std::string_view source,
                                                     RowCheck check = RowCheck::Lenient)
    {
        const std::optional<std::vector<JsonObject>> objects = ParseObjects(text, source);
        if (!objects)
            return std::nullopt;
        std::vector<Row> rows;
        rows.reserve(objects->size());
        std::vector<Gap> gaps;
        for (const JsonObject& object : *objects) {
            Row& row = rows.emplace_back();
            for (const JsonProperty& property : object) {
                if (property.kind != JsonProperty::Kind::Null && !ReadInto(row, property)) {
                    ReportBadValue(source, rows.size(), property);
                    return std::nullopt;
                }
            }
            if (check == RowCheck::Complete)
                FindGaps(row, object, rows.size(), gaps);
        }
        if (!gaps.empty()) {
            ReportGaps(source, gaps);
            return std::nullopt;
        }
        return rows;
    }

    template <HasFields Row>
    static std::optional<std::vector<Row>> LoadJsonFile(std::string_view loadPath, std::string_view fileName,
                                                        RowCheck check = RowCheck::Lenient)
    {
        const std::string path = JoinPath(loadPath, fileName);
        const std::optional<std::string> text = FindText(path);
        return text ? ParseRows<Row>(*text, path, check) : std::nullopt;
    }

private:
    /// A field of a row that has no value to give.
    struct Gap {
        enum class Kind { Missing, Null, EmptyList, NoListColumn };

        std::size_t rowNumber = 0;
        std::string_view field;
        Kind kind = Kind::Missing;
    };

    using KeyMatcher = bool (*)(std::string_view, std::string_view);

    static std::string JoinPath(std::string_view loadPath, std::string_view fileName);
    static std::optional<std::string> FindText(std::string_view path);
    static void ReportBadValue(std::string_view source, std::size_t rowNumber, const JsonProperty& property);
    static void ReportGaps(std::string_view source, const std::vector<Gap>& gaps);
    static const JsonProperty* FindKey(const JsonObject& object, std::string_view name, bool isExactCase);
    static bool IsSameKey(std::string_view left, std::string_view right) { return left == right; }
    static bool IsSameKeyInAnyCase(std::string_view left, std::string_view right);

    /// Whether the value could be read; nothing when no field matches the key.
    template <class Row>
    static std::optional<bool> ReadField(Row& row, const JsonProperty& property, KeyMatcher matches)
    {
        std::optional<bool> isRead;
        row.VisitFields([&](std::string_view name, auto& field) {
            if (!isRead && matches(name, property.key))
                isRead = property.Read(field);
        });
        return isRead;
    }

    template <class Row>
    static void FindGaps(const Row& row, const JsonObject& object, std::size_t rowNumber, std::vector<Gap>& gaps)
    {
        row.VisitFields([&](std::string_view name, const auto& field) {
            const JsonProperty* property = FindKey(object, name, std::derived_from<Row, KeyByKeyRow>);
            if (!property)
                gaps.push_back({rowNumber, name, Gap::Kind::Missing});
            else if (property->kind == JsonProperty::Kind::Null)
                gaps.push_back({rowNumber, name, Gap::Kind::Null});
            else if constexpr (requires { field.empty(); })
                if (property->kind == JsonProperty::Kind::List && field.empty())
                    gaps.push_back({rowNumber, name, Gap::Kind::EmptyList});
        });
        if constexpr (std::derived_from<Row, KeyByKeyRow>) {
            if (const std::string_view column = row.GetMissingListColumn(); !column.empty())
                gaps.push_back({rowNumber, column, Gap::Kind::NoListColumn});
        }
    }

    template <class Row>
    static bool ReadInto(Row& row, const JsonProperty& property)
    {
        if (const std::optional<bool> isRead = ReadField(row, property, IsSameKey))
            return *isRead;
        if constexpr (std::derived_from<Row, KeyByKeyRow>)
            return row.ReadOtherKey(property);
        else
            return ReadField(row, property, IsSameKeyInAnyCase).value_or(true);
    }
};
