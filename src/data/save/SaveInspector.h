#pragma once

#include <optional>
#include <string>
#include <string_view>

class DataGroupSave;

/// Reads and writes one saved field by its path, for the test driver.
///
/// A path starts with `user`, `map`, `collect`, `environment` or `dailyAd` and goes on through field names, list
/// positions and dictionary keys: `map.0.m_listSheepfoldData.2.m_level`, `user.m_dicOpenContent.Intro`. A last step
/// `count` gives the size of a list or a dictionary.
///
/// Values are texts: numbers with every digit, `true` and `false`, enumerations by name (Set also takes the number),
/// dates as `2026-03-01T09:00:00`, and `none` for the zero date and for a missing record.
class SaveInspector {
public:
    explicit SaveInspector(DataGroupSave& save) : m_save(save) {}

    /// A count or flag that its dictionary does not hold yet reads as 0 or false.
    std::optional<std::string> Get(std::string_view path);
    /// Adds a missing count or flag, but never a record.
    bool Set(std::string_view path, std::string_view value);
    /// Why the last call failed.
    const std::string& GetError() const { return m_error; }

private:
    std::optional<std::string> Walk(std::string_view path, std::optional<std::string_view> newValue);

    DataGroupSave& m_save;
    std::string m_error;
};
