#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

/// `events.log` in the data folder: one JSON object a line for whatever a real service would have been sent.
/// A full log becomes `events.log.old`, in place of the one before.
class EventLog {
public:
    static constexpr std::uintmax_t MaxBytes = 256 * 1024;

    explicit EventLog(const std::filesystem::path& dataFolder) : m_file(dataFolder / "events.log") {}

    /// A log that cannot be written loses the line, as a service out of reach would.
    void Append(std::string_view service, std::string_view event, const nlohmann::ordered_json& details) const;
    void Append(std::string_view service, std::string_view event) const;

private:
    std::filesystem::path m_file;
};
