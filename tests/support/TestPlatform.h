#pragma once

#include "platform/Platform.h"
#include "platform/desktop/SqlitePreferences.h"
#include "support/TempFolder.h"

#include <optional>

/// Installs the desktop platform on a data folder of the test's own.
class TestPlatform {
public:
    TestPlatform() { Restart(); }

    /// Starts again on the same folder, as after a kill: what was not flushed is gone.
    void Restart()
    {
        m_platform.reset();
        m_preferences.reset();
        std::string error;
        m_preferences = SqlitePreferences::Open(m_folder.Path(), error);
        m_platform.emplace(Platform::Services{m_folder.Path(), m_preferences.get()});
    }

private:
    TempFolder m_folder;
    std::unique_ptr<SqlitePreferences> m_preferences;
    std::optional<Platform> m_platform;
};
