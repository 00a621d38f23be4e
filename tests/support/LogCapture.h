/*
 * Takes over the log's listener for its lifetime and stores each message with its level, so that a
 * test can ask for them by level or by text. The former listener comes back at the end, so
 * captures that overlap must end in the reverse order of their start.
 */
#pragma once

#include "engine/base/Log.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Collects what is logged while it lives, and keeps it off the test's output.
class LogCapture {
public:
    LogCapture()
    {
        // The listener holds this object's address, which is why the class cannot be copied.
        m_previous = Log::SetListener([this](Log::Level level, std::string_view message) {
            m_entries.emplace_back(level, message);
            return true;
        });
    }
    ~LogCapture() { Log::SetListener(std::move(m_previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Errors() const { return Messages(Log::Level::Error); }
    std::vector<std::string> Warnings() const { return Messages(Log::Level::Warning); }

    std::vector<std::string> Messages(Log::Level level) const
    {
        std::vector<std::string> messages;
        for (const auto& [entryLevel, message] : m_entries) {
            if (entryLevel == level)
                messages.push_back(message);
        }
        return messages;
    }

    /// Whether a message of any level holds this text.
    bool Contains(std::string_view text) const
    {
        return std::ranges::any_of(m_entries,
                                   [text](const auto& entry) { return entry.second.find(text) != std::string::npos; });
    }

    void Clear() { m_entries.clear(); }

private:
    Log::Listener m_previous;
    // In order of arrival. The text is copied, as the view given to the listener need not outlive
    // the call.
    std::vector<std::pair<Log::Level, std::string>> m_entries;
};
