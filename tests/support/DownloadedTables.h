#pragma once

#include "core/UtilJson.h"
#include "engine/resources/Resources.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>

/// While it lives, tables are read from a download folder that starts as a copy of the real ones, so that a test can
/// replace or remove single files. Paths are those below "Data".
class DownloadedTables {
public:
    DownloadedTables()
    {
        using std::filesystem::copy_options;
        for (const std::filesystem::path& assets : Resources::Folders()) {
            if (std::filesystem::exists(assets / "Data"))
                std::filesystem::copy(assets / "Data", m_folder.Path() / "Data",
                                      copy_options::recursive | copy_options::skip_existing);
        }
        UtilJson::UseDownloadedData(m_folder.Path());
    }
    ~DownloadedTables() { UtilJson::UseBuildData(); }

    std::filesystem::path FileOf(const std::string& path) const { return m_folder.Path() / "Data" / (path + ".json"); }
    void Write(const std::string& path, std::string_view text) const { m_folder.Write(FileOf(path), text); }
    void Remove(const std::string& path) const { std::filesystem::remove(FileOf(path)); }
    /// Rewrites a table through `change(rows)`, rows being a JSON array that keeps its keys in written order.
    /// Integers too long for 64 bits come as strings, which a table reads alike: the parser would make them floats.
    template <class Change>
    void Edit(const std::string& path, Change change) const
    {
        std::stringstream text;
        text << std::ifstream(FileOf(path)).rdbuf();
        const std::regex longInteger(R"(([:\[,]\s*)(-?\d{20,}))");
        nlohmann::ordered_json rows =
            nlohmann::ordered_json::parse(std::regex_replace(text.str(), longInteger, "$1\"$2\""));
        change(rows);
        Write(path, rows.dump());
    }

private:
    TempFolder m_folder;
};
