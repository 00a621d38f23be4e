#pragma once

#include "shell/services/Facade.h"

#include <string>
#include <string_view>

/// Opens the system's share sheet.
class ShareManager : public Facade<ShareManager> {
public:
    void ShareText(const std::string& title, const std::string& contents);
    /// `png` is the encoded picture. When it cannot be written to the data folder, the texts go without it.
    void ShareTextWithImage(const std::string& title, const std::string& contents, std::string_view png);
};
