/*
 * Builds each event as one line of JSON and opens the file anew to append it, moving a full file
 * away first.
 */
#include "platform/desktop/EventLog.h"

#include "engine/base/DateTime.h"

#include <fstream>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

void EventLog::Append(std::string_view service, std::string_view event, const Json& details) const
{
    Json entry = {{"time", DateTime::DeviceNow().ToString()}, {"service", service}, {"event", event}};
    entry.update(details);
    // Bytes that are not valid UTF-8 are replaced; by default dump would throw on them.
    const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(m_file, failure);
    // With 262,100 bytes on file, a line of 50 would pass the 262,144 allowed, so the file is
    // moved first. A file that does not exist yet sets failure and skips this.
    if (!failure && size + line.size() > MaxBytes) {
        std::filesystem::rename(m_file, m_file.string() + ".old", failure);
        if (failure)
            return;
    }
    std::ofstream(m_file, std::ios::app) << line;
}

void EventLog::Append(std::string_view service, std::string_view event) const
{
    Append(service, event, Json::object());
}
