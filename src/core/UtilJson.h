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
};

/// Finds the text of a table, a JSON array of flat objects, and turns it into rows.
/// Whatever is missing or malformed is logged with its file and row, and gives no rows at all.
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
    static std::optional<std::vector<Row>> ParseRows(std::string_view text, std::string_view source)
    {
        const std::optional<std::vector<JsonObject>> objects = ParseObjects(text, source);
        if (!objects)
            return std::nullopt;
        std::vector<Row> rows;
        rows.reserve(objects->size());
        for (const JsonObject& object : *objects) {
            Row& row = rows.emplace_back();
            for (const JsonProperty& property : object) {
                if (!ReadInto(row, property)) {
                    ReportBadValue(source, rows.size(), property);
                    return std::nullopt;
                }
            }
        }
        return rows;
    }

    template <HasFields Row>
    static std::optional<std::vector<Row>> LoadJsonFile(std::string_view loadPath, std::string_view fileName)
    {
        const std::string path = JoinPath(loadPath, fileName);
        const std::optional<std::string> text = FindText(path);
        return text ? ParseRows<Row>(*text, path) : std::nullopt;
    }

private:
    using KeyMatcher = bool (*)(std::string_view, std::string_view);

    static std::string JoinPath(std::string_view loadPath, std::string_view fileName);
    static std::optional<std::string> FindText(std::string_view path);
    static void ReportBadValue(std::string_view source, std::size_t rowNumber, const JsonProperty& property);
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
