/*
 * Turns the text of a table into a list of row objects, taking the text from the build's resources
 * or, once a download folder is set, from that folder. The choice sits in one shared variable,
 * which FindText consults on each call. ObjectCollector receives the JSON parser's events and
 * tracks the nesting depth to decide whether a value belongs to a row, to a list within it or
 * nowhere. The remaining functions look up keys and log what was found wrong, by table, row and
 * field.
 */
#include "core/UtilJson.h"

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace {

/// The parser hands a too long integer over as a float with its text, but refuses one that overflows the float type.
/// With long double that leaves room for 4,000 digits.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, long double>;

// Unset means the build's tables. ReadDownloadedText dereferences it unchecked, so it may run only
// while a folder is set, as FindText ensures.
std::optional<std::filesystem::path> downloadFolder;

/// Gathers the objects of a table from the parser's events.
class ObjectCollector final : public Json::json_sax_t {
public:
    std::vector<JsonObject> objects;
    // A callback that answers false ends the parse without a call to parse_error, so this text
    // stands for a wrong shape. Only a parse error replaces it.
    std::string fault = "expected an array of objects";

    // Counts from 1. Inside a row that is the last object begun; between rows it is the one due
    // next, so a stray value after two complete rows is reported as row 3.
    std::size_t GetRowNumber() const { return objects.size() + (m_depth < InRow ? 1 : 0); }

    bool null() override
    {
        // A null inside a list becomes an empty item, and one outside any row is refused by
        // AddValue. Only a null directly under a key marks the property.
        if (m_depth != InRow)
            return AddValue("");
        GetProperty().kind = JsonProperty::Kind::Null;
        return true;
    }

    bool boolean(bool value) override { return AddValue(value ? "true" : "false"); }
    bool number_integer(std::int64_t value) override { return AddValue(std::to_string(value)); }
    bool number_unsigned(std::uint64_t value) override { return AddValue(std::to_string(value)); }
    bool string(std::string& value) override { return AddValue(std::move(value)); }
    bool binary(Json::binary_t&) override { return false; }

    bool number_float(long double, const std::string& written) override
    {
        // The parser has put in the decimal point of the process's locale.
        std::string text = written;
        // A JSON number has no comma of its own, so this can only touch the decimal point.
        std::ranges::replace(text, ',', '.');
        return AddValue(std::move(text));
    }

    bool start_object(std::size_t) override
    {
        // The outermost value must be an array, so an object there is refused.
        if (m_depth == Outside)
            return false;
        if (m_depth == InTable)
            objects.emplace_back();
        else
            GetProperty().kind = JsonProperty::Kind::Nested;
        ++m_depth;
        return true;
    }

    bool start_array(std::size_t) override
    {
        if (m_depth == InTable)
            return false;
        // An array directly under a key is a list. One any deeper turns the whole property into
        // Nested, and it stays so after the inner array closes, which makes the list Read fail.
        if (m_depth >= InRow)
            GetProperty().kind = m_depth == InRow ? JsonProperty::Kind::List : JsonProperty::Kind::Nested;
        ++m_depth;
        return true;
    }

    bool key(std::string& name) override
    {
        // Keys of nested objects are dropped. Their values still arrive, and AddValue puts them
        // among the items of the enclosing property.
        if (m_depth == InRow)
            objects.back().push_back({std::move(name)});
        return true;
    }

    bool end_object() override { return Leave(); }
    bool end_array() override { return Leave(); }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override
    {
        fault = error.what();
        return false;
    }

private:
    static constexpr int Outside = 0;
    static constexpr int InTable = 1;
    static constexpr int InRow = 2;

    // Valid only from InRow on and after a key: before that, objects or the row's list of
    // properties may be empty. In JSON a key precedes each value of an object, which gives the
    // callbacks that guarantee.
    JsonProperty& GetProperty() { return objects.back().back(); }

    bool AddValue(std::string text)
    {
        // Refuses a bare value at the top level or among the rows, such as the 5 in [5].
        if (m_depth < InRow)
            return false;
        if (m_depth == InRow)
            GetProperty().text = std::move(text);
        else
            GetProperty().items.push_back(std::move(text));
        return true;
    }

    bool Leave()
    {
        // Undoes the one step that start_object or start_array took, so the depth is right again
        // for the next sibling.
        --m_depth;
        return true;
    }

    int m_depth = Outside;
};

std::optional<std::string> ReadBuildText(std::string_view path)
{
    std::optional<std::string> text = Resources::ReadText(std::string(path), ".json");
    if (!text) {
        Log::Error("No Table Path = {0}", path);
        Log::Warning("The build has no table {0}: have a generator under content/ write it (the tables come from "
                     "content/tables/make_tables.py), or correct the path that asks for it",
                     path);
    }
    return text;
}

std::optional<std::string> ReadDownloadedText(std::string_view path)
{
    const std::string fileName = fmt::format("{}/{}.json", downloadFolder->string(), path);
    std::error_code error;
    std::ifstream file(fileName, std::ios::binary);
    // Opening a directory for reading can succeed on Linux, hence the second test. The error
    // argument keeps that test from throwing.
    if (!file || !std::filesystem::is_regular_file(fileName, error)) {
        Log::Error("No File = {}", fileName);
        Log::Warning("The downloaded tables lack {}: download them again on the developer tables screen, or choose "
                     "the build's tables there",
                     path);
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(file), {});
}

} // namespace

void UtilJson::UseBuildData()
{
    downloadFolder.reset();
}

void UtilJson::UseDownloadedData(std::filesystem::path persistentFolder)
{
    downloadFolder = std::move(persistentFolder);
}

bool UtilJson::IsUseBuildData()
{
    return !downloadFolder;
}

std::string UtilJson::GetJsonString(std::string_view path)
{
    // A missing table and an empty one look the same to the caller here; LoadJsonFile uses
    // FindText directly and can tell them apart.
    return FindText(path).value_or("");
}

std::string UtilJson::LoadJsonFileToString(std::string_view loadPath, std::string_view fileName)
{
    return GetJsonString(JoinPath(loadPath, fileName));
}

std::optional<std::vector<JsonObject>> UtilJson::ParseObjects(std::string_view text, std::string_view source)
{
    ObjectCollector collector;
    // The parser also refuses empty text and anything but white space after the closing bracket.
    // Rows gathered before a failure are discarded with the collector.
    if (Json::sax_parse(text, &collector))
        return std::move(collector.objects);
    Log::Error("Table {}, row {}: {}. The table is not read until that row is corrected", source,
               collector.GetRowNumber(), collector.fault);
    return std::nullopt;
}

std::string UtilJson::JoinPath(std::string_view loadPath, std::string_view fileName)
{
    return fmt::format("{0}/{1}", loadPath, fileName);
}

std::optional<std::string> UtilJson::FindText(std::string_view path)
{
    return IsUseBuildData() ? ReadBuildText(path) : ReadDownloadedText(path);
}

void UtilJson::ReportBadValue(std::string_view source, std::size_t rowNumber, const JsonProperty& property)
{
    // Only a scalar has its text quoted, since a list or an object keeps its values in items.
    if (property.kind == JsonProperty::Kind::Scalar)
        Log::Error("Table {}, row {}: \"{}\" is not a value for {}. The table is not read until that row is corrected",
                   source, rowNumber, property.text, property.key);
    else
        Log::Error("Table {}, row {}: {} holds a list or an object where one value belongs. The table is not read "
                   "until that row is corrected",
                   source, rowNumber, property.key);
}

void UtilJson::ReportGaps(std::string_view source, const std::vector<Gap>& gaps)
{
    // Enough to find the fault, without a line for each row of a table that lacks a column throughout.
    constexpr std::size_t MostNamed = 5;
    for (std::size_t named = 0; named < std::min(gaps.size(), MostNamed); ++named) {
        const Gap& gap = gaps[named];
        const char* fault = "";
        switch (gap.kind) {
        case Gap::Kind::Missing:
            fault = "is missing";
            break;
        case Gap::Kind::Null:
            fault = "is null";
            break;
        case Gap::Kind::EmptyList:
            fault = "is an empty list";
            break;
        case Gap::Kind::NoListColumn:
            fault = "is missing, as is every other column of its list";
            break;
        }
        Log::Error("Table {}, row {}: field \"{}\" {}; give every row a value for each field, or restore the file as "
                   "shipped",
                   source, gap.rowNumber, gap.field, fault);
    }
    // With 12 gaps, five are named above and this line reports the other 7.
    if (gaps.size() > MostNamed)
        Log::Error("Table {}: {} more fields have no value", source, gaps.size() - MostNamed);
}

const JsonProperty* UtilJson::FindKey(const JsonObject& object, std::string_view name, bool isExactCase)
{
    const auto found = std::ranges::find_if(object, [&](const JsonProperty& property) {
        return isExactCase ? property.key == name : IsSameKeyInAnyCase(property.key, name);
    });
    // Points into object, so it holds only as long as that row is neither changed nor destroyed.
    // When several keys match, the first written wins.
    return found != object.end() ? &*found : nullptr;
}

bool UtilJson::IsSameKeyInAnyCase(std::string_view left, std::string_view right)
{
    // Taking the letter as unsigned char matters: tolower is undefined for the negative values
    // that a plain char can have.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(left, right, {}, lower, lower);
}
