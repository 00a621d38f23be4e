#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A label's text with its `<color>` and `<size>` tags taken out. Anything else in angle brackets is text. A run of
/// spaces shows as one, and none begins or ends the text.
struct Markup {
    /// A stretch of `text`, in bytes, that tags apply to.
    struct Span {
        size_t begin = 0;
        size_t end = 0;
        std::optional<uint32_t> color; ///< 0xRRGGBBAA
        std::optional<float> size;
    };

    static Markup Parse(std::string_view source);

    std::string text;
    std::vector<Span> spans;
};
