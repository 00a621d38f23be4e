#pragma once

#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/desktop/DesktopPlatform.h"
#include "support/TempFolder.h"

#include <optional>

/// Installs the desktop platform on a data folder of the test's own.
class TestPlatform {
public:
    TestPlatform() { Restart(); }

    /// Starts again on the same folder, as after a kill: what was not flushed is gone.
    void Restart(std::string locale = "en_US", RuntimePlatform runtimePlatform = RuntimePlatform::Android)
    {
        m_platform.emplace(DesktopPlatform::Options{m_folder.Path(), std::move(locale), runtimePlatform});
    }

    DesktopPlatform* operator->() { return &*m_platform; }

private:
    TempFolder m_folder;
    std::optional<DesktopPlatform> m_platform;
};
