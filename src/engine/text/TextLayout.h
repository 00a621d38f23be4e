#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

struct Markup;
class Typeface;

/// A text shaped and broken into lines. Lengths are in ems, so one layout serves every font size and zoom.
/// Lines are equally high in every script, so a box that suits one language suits the others.
struct TextLayout {
    static constexpr float LineHeight = 1.2f;

    struct Glyph {
        const Typeface* typeface = nullptr;
        uint32_t index = 0;
        float x = 0; ///< From the left end of its line.
        float y = 0; ///< Down from the baseline.
        float size = 1;
        std::optional<uint32_t> color; ///< 0xRRGGBBAA
    };

    struct Line {
        std::vector<Glyph> glyphs;
        float width = 0;
        float baseline = 0; ///< Down from the top of the text.
        bool rightToLeft = false;
        size_t begin = 0; ///< The line's bytes of the shaped text.
        size_t end = 0;
    };

    struct Options {
        float fontSize = 1; ///< What `<size>` tags are measured against.
        float lineSpacing = 1;
        std::optional<float> wrapWidth;
        bool breakWords = false; ///< Whether a word wider than the line is broken.
    };

    static TextLayout Shape(const Markup& markup, const Options& options);

    /// Chooses the forms of Chinese characters by a tag such as "ja" or "zh-TW".
    static void SetLanguage(std::string_view tag);
    /// Whether the language reads from right to left, so that rows of its screens start at the right.
    static bool IsRightToLeft();
    /// Changes whenever the language does, which outdates every layout.
    static int GetLanguageVersion();

    std::vector<Line> lines;
    float width = 0;
    float height = 0;
    bool lacksGlyph = false;
};
