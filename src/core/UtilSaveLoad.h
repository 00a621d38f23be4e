#pragma once

#include <string>
#include <string_view>

/// Preference keys.
class UtilSaveLoad {
public:
    static constexpr std::string_view BASIC_KEY_HEADER = "TQ_DN_{0}";

    /// "Term_KR" gives "TQ_DN_TERM_KR".
    static std::string GetSaveKey(std::string_view key);
};
