/*
 * Shapes marked-up text with Pango into lines of glyphs measured in ems, so that a caller can
 * scale one result to any font size. Shape loads text, attributes and width into one shared
 * PangoLayout, and LineReader copies the lines out before the next call overwrites them. When
 * lines are to wrap, attributes first forbid breaks inside Korean words and Chinese or Japanese
 * phrases. The language is global: a change raises its version, by which the shared layout and
 * callers' kept shapes are known to be old. Nothing here is locked, so calls must not overlap
 * across threads.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Markup.h"
#include "engine/text/Typeface.h"

#include <algorithm>
#include <array>
#include <memory>
#include <pango/pangocairo.h>
#include <string>
#include <unicode/ubrk.h>
#include <unicode/utext.h>

namespace {

/// Everything is shaped at one size, so that Pango looks for its fonts only once.
constexpr float UnitsPerEm = 64 * PANGO_SCALE;
// In ems. Times UnitsPerEm this is 655,360,000, which still fits the int that Pango takes as a
// width.
constexpr float WidestLine = 10000;
/// From the middle of a line down to its baseline: half the height of a capital.
constexpr float BaselineDrop = 0.35f;

// The deleter is a plain function pointer, so it has to be passed in whenever one of these is
// made.
template <class Object>
using Owned = std::unique_ptr<Object, void (*)(void*)>;

struct Language {
    std::string tag = "en";
    int version = 0;
} language;

// Chinese, Japanese and Korean share code points that are drawn differently by region, so the tag
// picks the region's font. The Chinese tags must match whole, and a tag that matches nothing here
// gets SC.
std::string GetFamilies(const std::string& tag)
{
    std::string region = "SC";
    if (tag.starts_with("ja"))
        region = "JP";
    else if (tag.starts_with("ko"))
        region = "KR";
    else if (tag == "zh-TW" || tag == "zh-HK" || tag == "zh-Hant")
        region = "TC";
    return "Quicksand,Noto Sans,Noto Sans Thai,Noto Sans Arabic,Noto Sans CJK " + region + ",Noto Sans Symbols2";
}

Owned<PangoLayout> CreateLayout()
{
    const Owned<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()),
                                      g_object_unref);
    // Hinting and rounding would fit widths and positions to the pixels of the one size used for
    // shaping. Without them the results scale evenly to whatever size is drawn.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context.get(), false);
    pango_context_set_language(context.get(), pango_language_from_string(language.tag.c_str()));

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, GetFamilies(language.tag).c_str());
    pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(font, UnitsPerEm);
    pango_context_set_font_description(context.get(), font);
    pango_font_description_free(font);
    // The layout holds its own reference to the context, so the local one may be released on
    // return. The context has copied the font options and the description, which is why they could
    // be freed above.
    return {pango_layout_new(context.get()), g_object_unref};
}

PangoLayout* GetSharedLayout()
{
    static Owned<PangoLayout> layout = CreateLayout();
    static int version = language.version;
    // Language and fonts are fixed in the context when it is made, so a new language needs a new
    // layout. The static keeps ownership: callers must not release the pointer or hold it across a
    // change of language.
    if (version != language.version) {
        layout = CreateLayout();
        version = language.version;
    }
    return layout.get();
}

// The range is in bytes, with the end left out. The list takes over the attribute, so the caller
// must not free it.
void AddAttribute(PangoAttrList* list, PangoAttribute* attribute, size_t begin, size_t end)
{
    attribute->start_index = static_cast<guint>(begin);
    attribute->end_index = static_cast<guint>(end);
    pango_attr_list_insert(list, attribute);
}

/// Unicode lets Korean break between any two syllables, but it reads better broken at its spaces.
void KeepKoreanWordsWhole(PangoAttrList* list, const std::string& text)
{
    for (size_t begin = 0; begin < text.size();) {
        // Spaces and line breaks stay outside the ranges, so lines can still break there. One
        // Hangul character is enough to keep its whole word together, digits and punctuation
        // included.
        const size_t end = std::min(text.find_first_of(" \n", begin), text.size());
        for (const char* at = text.c_str() + begin; at < text.c_str() + end; at = g_utf8_next_char(at)) {
            if (g_unichar_get_script(g_utf8_get_char(at)) == G_UNICODE_SCRIPT_HANGUL) {
                AddAttribute(list, pango_attr_allow_breaks_new(false), begin, end);
                break;
            }
        }
        begin = end + 1;
    }
}

/// The long-vowel mark "ー" counts as katakana, though Unicode gives it to every script.
bool IsKatakana(gunichar c)
{
    return g_unichar_get_script(c) == G_UNICODE_SCRIPT_KATAKANA || c == 0x30FC;
}

bool IsHan(gunichar c)
{
    return g_unichar_get_script(c) == G_UNICODE_SCRIPT_HAN;
}

bool IsHanOrKana(gunichar c)
{
    return IsHan(c) || IsKatakana(c) || g_unichar_get_script(c) == G_UNICODE_SCRIPT_HIRAGANA;
}

/// Whether a Japanese phrase goes on over a word boundary: a word in hiragana (a particle, an ending) belongs to the
/// word before it, kanji that follow each other are one compound ("強化" "費用"), and so are katakana ("ブー" "スト").
bool JoinsJapanesePhrase(gunichar last, gunichar next)
{
    // "木" and "を" join, but "を" and a following "切" do not, so a new phrase starts at the kanji
    // after a particle.
    if (g_unichar_get_script(next) == G_UNICODE_SCRIPT_HIRAGANA)
        return IsHanOrKana(last);
    return (IsHan(next) && IsHan(last)) || (IsKatakana(next) && IsKatakana(last));
}

/// The words of Chinese and Japanese, from the dictionary that the text library keeps for them.
class WordBreaker {
public:
    // Keeps one breaker, for the tag last asked for. Asking for another destroys it, so the
    // reference must not be held.
    static WordBreaker& For(const std::string& tag)
    {
        static std::unique_ptr<WordBreaker> breaker;
        if (!breaker || breaker->m_tag != tag)
            breaker = std::make_unique<WordBreaker>(tag);
        return *breaker;
    }

    explicit WordBreaker(std::string tag) : m_tag(std::move(tag))
    {
        UErrorCode status = U_ZERO_ERROR;
        m_iterator = ubrk_open(UBRK_WORD, m_tag.c_str(), nullptr, 0, &status);
        // Without an iterator Boundaries returns nothing, no phrase is marked, and the text breaks
        // wherever Pango allows it.
        if (U_FAILURE(status))
            m_iterator = nullptr;
    }
    ~WordBreaker()
    {
        if (m_iterator)
            ubrk_close(m_iterator);
    }
    WordBreaker(const WordBreaker&) = delete;
    WordBreaker& operator=(const WordBreaker&) = delete;

    /// The byte offsets between words, from 0 to the text's end.
    std::vector<size_t> Boundaries(const std::string& text)
    {
        std::vector<size_t> boundaries;
        UErrorCode status = U_ZERO_ERROR;
        UText* utext = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
        if (m_iterator && U_SUCCESS(status)) {
            // Over a UTF-8 UText the iterator counts in bytes, the unit that Pango's attributes
            // use too. It goes on pointing at the caller's text after the return, so each call
            // must set the text anew before reading.
            ubrk_setUText(m_iterator, utext, &status);
            for (int32_t at = ubrk_first(m_iterator); at != UBRK_DONE && U_SUCCESS(status); at = ubrk_next(m_iterator))
                boundaries.push_back(static_cast<size_t>(at));
        }
        utext_close(utext);
        return boundaries;
    }

private:
    std::string m_tag;
    UBreakIterator* m_iterator = nullptr;
};

/// Unicode lets Chinese and Japanese break between any two characters, which cuts words in two ("ゴー" "ルド").
/// Lines break between words in Chinese, and between phrases in Japanese; the rules that keep small kana and
/// closing marks off the start of a line still hold between them.
void KeepCjkPhrasesWhole(PangoAttrList* list, const std::string& text)
{
    const bool isJapanese = language.tag.starts_with("ja");
    if (!isJapanese && !language.tag.starts_with("zh"))
        return;
    // Kana and Chinese characters take at least three bytes in UTF-8, the first being 0xE0 or
    // more, so text without such a byte skips the dictionary.
    if (std::none_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xE0; }))
        return;
    const std::vector<size_t> boundaries = WordBreaker::For(language.tag).Boundaries(text);
    const auto characterAt = [&](size_t byte) { return g_utf8_get_char(text.c_str() + byte); };
    const auto lastBefore = [&](size_t byte) { return g_utf8_get_char(g_utf8_prev_char(text.c_str() + byte)); };
    size_t phrase = 0;
    // Boundary 0 only opens the first phrase. If the words are "強化", "費用" and "を", the boundaries
    // at 6 and 12 are passed over and the end at 15 closes a single range from 0 to 15.
    for (size_t index = 1; index < boundaries.size(); ++index) {
        const size_t at = boundaries[index];
        const bool isEnd = at >= text.size();
        // The end is tested first, because it has to close the last phrase and has no next
        // character to compare.
        if (!isEnd && isJapanese && JoinsJapanesePhrase(lastBefore(at), characterAt(at)))
            continue;
        bool hasCjk = false;
        for (const char* c = text.c_str() + phrase; c < text.c_str() + at; c = g_utf8_next_char(c))
            hasCjk = hasCjk || IsHanOrKana(g_utf8_get_char(c));
        // Phrases without any Chinese character or kana keep Pango's usual breaks.
        if (hasCjk)
            AddAttribute(list, pango_attr_allow_breaks_new(false), phrase, at);
        phrase = at;
    }
}

void SetAttributes(PangoLayout* layout, const Markup& markup, const TextLayout::Options& options)
{
    PangoAttrList* list = pango_attr_list_new();
    for (const Markup::Span& span : markup.spans) {
        if (span.size) {
            // Size 42 in a label of 28 is 1.5 ems. Pango is told of sizes only, as they affect the
            // layout; LineReader takes the colours from the spans.
            const int size = static_cast<int>(*span.size / options.fontSize * UnitsPerEm);
            AddAttribute(list, pango_attr_size_new_absolute(size), span.begin, span.end);
        }
    }
    // When words may be broken, keeping them whole would defeat the purpose, and the breaks show
    // no hyphen. Unwrapped text needs neither.
    if (options.breakWords)
        AddAttribute(list, pango_attr_insert_hyphens_new(false), 0, markup.text.size());
    else if (options.wrapWidth) {
        KeepKoreanWordsWhole(list, markup.text);
        KeepCjkPhrasesWhole(list, markup.text);
    }
    pango_layout_set_attributes(layout, list);
    pango_attr_list_unref(list);
}

const Markup::Span* FindSpan(const Markup& markup, size_t byte)
{
    // Relies on spans that are in order and do not overlap. The first one to end after the byte is
    // the only one that can hold it: with spans 0 to 3 and 5 to 8, byte 3 finds the second, which
    // begins too late.
    const auto found = std::ranges::upper_bound(markup.spans, byte, {}, &Markup::Span::end);
    return found != markup.spans.end() && found->begin <= byte ? &*found : nullptr;
}

/// Turns Pango's lines into ours.
class LineReader {
public:
    LineReader(const Markup& markup, const TextLayout::Options& options) : m_markup(markup), m_options(options) {}

    TextLayout Read(PangoLayout* layout)
    {
        for (GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next)
            ReadLine(*static_cast<PangoLayoutLine*>(line->data));
        return std::move(m_result);
    }

private:
    void ReadLine(const PangoLayoutLine& source)
    {
        TextLayout::Line line;
        line.rightToLeft = source.resolved_dir == PANGO_DIRECTION_RTL;
        line.begin = static_cast<size_t>(source.start_index);
        line.end = line.begin + static_cast<size_t>(source.length);
        for (GSList* run = source.runs; run; run = run->next)
            ReadRun(*static_cast<PangoGlyphItem*>(run->data), line);

        // The largest glyph sets the height of the line. A line without glyphs counts as 1 em, so
        // a blank line keeps its place, and max is not called on an empty range.
        const float size = line.glyphs.empty() ? 1 : std::ranges::max(line.glyphs, {}, &TextLayout::Glyph::size).size;
        const float height = size * TextLayout::LineHeight;
        // Line spacing scales what each line after the first adds. The baseline is then measured
        // from the new bottom by half the unscaled height, so extra spacing lands above the line.
        m_result.height += height * (m_result.lines.empty() ? 1 : m_options.lineSpacing);
        m_result.width = std::max(m_result.width, line.width);
        line.baseline = m_result.height - height / 2 + size * BaselineDrop;
        m_result.lines.push_back(std::move(line));
    }

    void ReadRun(const PangoGlyphItem& run, TextLayout::Line& line)
    {
        PangoFont* font = run.item->analysis.font;
        cairo_scaled_font_t* scaled = font ? pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)) : nullptr;
        const Typeface* typeface = scaled ? &Typeface::Of(cairo_scaled_font_get_font_face(scaled)) : nullptr;
        // Runs and their glyphs come from left to right as seen, even in Arabic, so the width so
        // far is where the next glyph goes. Missing and empty glyphs are not stored but still add
        // their width.
        for (int index = 0; index < run.glyphs->num_glyphs; ++index) {
            const PangoGlyphInfo& info = run.glyphs->glyphs[index];
            if (!typeface || (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG)) {
                m_result.lacksGlyph = true;
            } else if (info.glyph != PANGO_GLYPH_EMPTY) {
                // Clusters count bytes from the start of the run's item, so the item's offset is
                // added to get a place in the text.
                const Markup::Span* span = FindSpan(m_markup, run.item->offset + run.glyphs->log_clusters[index]);
                line.glyphs.push_back({typeface, info.glyph, line.width + info.geometry.x_offset / UnitsPerEm,
                                       info.geometry.y_offset / UnitsPerEm,
                                       span && span->size ? *span->size / m_options.fontSize : 1,
                                       span ? span->color : std::nullopt});
            }
            line.width += info.geometry.width / UnitsPerEm;
        }
    }

    const Markup& m_markup;
    const TextLayout::Options& m_options;
    TextLayout m_result;
};

} // namespace

TextLayout TextLayout::Shape(const Markup& markup, const Options& options)
{
    // Empty text has no lines but still the height of one. Callers must be ready for an empty list
    // of lines.
    if (markup.text.empty())
        return {.height = LineHeight};
    PangoLayout* layout = GetSharedLayout();
    pango_layout_set_text(layout, markup.text.data(), static_cast<int>(markup.text.size()));
    SetAttributes(layout, markup, options);
    // With plain word wrapping, a word wider than the limit sticks out and makes the layout wider
    // than asked, which is how Text finds that a size does not fit.
    pango_layout_set_wrap(layout, options.breakWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
    // A width of -1 turns wrapping off. It has to be set in either case, because the shared layout
    // still has the width of the call before.
    const float width = options.wrapWidth ? std::clamp(*options.wrapWidth, 0.0f, WidestLine) * UnitsPerEm : -1;
    pango_layout_set_width(layout, static_cast<int>(width));
    return LineReader(markup, options).Read(layout);
}

void TextLayout::SetLanguage(std::string_view tag)
{
    // Setting the same tag again must not raise the version, or every shape kept so far would be
    // made anew for nothing.
    if (language.tag == tag)
        return;
    language.tag = tag;
    ++language.version;
}

bool TextLayout::IsRightToLeft()
{
    // Only the beginning is compared, so "ar-EG" counts as well. This speaks for the language; the
    // direction of a single line is what Pango resolved for it.
    return std::ranges::any_of(std::array{"ar", "fa", "he", "ur"},
                               [](std::string_view written) { return language.tag.starts_with(written); });
}

int TextLayout::GetLanguageVersion()
{
    return language.version;
}
