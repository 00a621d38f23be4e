/*
 * Lays a label out when it is measured, queried or painted, and draws it. GetShaped parses the
 * markup and shapes the text unwrapped, GetFitted then finds a size at which it fits the node's
 * box, and the queries and Paint read those results. Both are kept in m_shaped, which is dropped
 * when the text or font size changes and rebuilt when the language version has moved on. Layouts
 * are in ems of the label's font size, so one shape serves at every size by multiplying. Whatever
 * needs the fitted text needs a node.
 */
#include "engine/text/Text.h"

#include "engine/render/Painter.h"
#include "engine/scene/Attributes.h"
#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"

#include <cmath>
#include <functional>
#include <unordered_map>
#include <utility>

REGISTER_COMPONENT(Text);

namespace {

constexpr Color Ink = Color::FromRgb(0x4A3426);
// Font sizes are divisors in fitting, shaping and painting, so none may reach zero.
constexpr float SmallestFontSize = 1;
constexpr float DefaultShrinkLimit = 0.6f;
/// Keeps rounding from wrapping a text in a box of its own preferred width.
constexpr float Slack = 0.25f;
/// The air above and below the letters, in ems, which a box need not have room for.
constexpr float Leading = TextLayout::LineHeight - 1;

// The tag's alpha multiplies the label's: 0xE8584B80 in a label at 0.5 gives 128 / 255 * 0.5,
// about 0.25.
Color ColorOf(const TextLayout::Glyph& glyph, Color label)
{
    if (!glyph.color)
        return label;
    return Color::FromRgb(*glyph.color >> 8, label.a * static_cast<float>(*glyph.color & 0xFF) / 255);
}

/// Text aligned to the start of its lines starts at the right in a script that is written from the right.
float BlockAlignment(const TextLayout& layout, Vec2 alignment)
{
    const bool isRightToLeft = !layout.lines.empty() && layout.lines.front().rightToLeft;
    return isRightToLeft && alignment.x == 0 ? 1 : alignment.x;
}

/// Where the block of lines lies in its box.
Rect PlaceBlock(const TextLayout& layout, float fontSize, const Rect& box, Vec2 alignment)
{
    const Vec2 size = Vec2{layout.width, layout.height} * fontSize;
    const float left = box.min.x + (box.Width() - size.x) * BlockAlignment(layout, alignment);
    // Y grows upwards, so the alignment measures down from the top of the box: a block 40 high in
    // a box of 100 starts 30 below the top at 0.5. A block larger than its box makes the
    // difference negative and spills over by the same shares.
    const float top = box.max.y - (box.Height() - size.y) * alignment.y;
    return {{left, top - size.y}, {left + size.x, top}};
}

/// Calls back with each glyph that may be seen and where its origin is.
template <class Visitor>
void PlaceGlyphs(const TextLayout& layout, float fontSize, const Rect& box, Vec2 alignment, const Rect& visible,
                 const Visitor& visit)
{
    const float blockAlignment = BlockAlignment(layout, alignment);
    const Rect block = PlaceBlock(layout, fontSize, box, alignment);
    const float left = block.min.x;
    const float top = block.max.y;
    // Glyphs reach above and below their baseline, so a line is skipped only when its baseline
    // lies more than three font sizes outside the visible area.
    const float reach = 3 * fontSize;
    for (const TextLayout::Line& line : layout.lines) {
        const float lineAlignment = line.rightToLeft && alignment.x == 0 ? 1 : blockAlignment;
        const Vec2 start{left + (layout.width - line.width) * fontSize * lineAlignment, top - line.baseline * fontSize};
        if (start.y < visible.min.y - reach || start.y > visible.max.y + reach)
            continue;
        // Glyph offsets count downwards while the box counts upwards, hence the minus.
        for (const TextLayout::Glyph& glyph : line.glyphs)
            visit(glyph, start + Vec2{glyph.x, -glyph.y} * fontSize);
    }
}

/// A counting label shows the same few texts again and again (a pen's crate fills up and is emptied, a cart is loaded
/// and unloaded), and shaping is most of the cost of laying one out, so the shapes of recent texts are kept, for the
/// language they were shaped in. It starts afresh when full, which keeps it small.
class ShapeCache {
public:
    // The key leaves out the wrap width and word breaking, so only unwrapped shapes may be asked
    // for here. The font size is in it because size tags are shaped relative to it.
    std::shared_ptr<const TextLayout> Get(const std::string& source, const Markup& markup,
                                          const TextLayout::Options& options)
    {
        constexpr std::size_t MostKept = 512;
        const int languageVersion = TextLayout::GetLanguageVersion();
        // The exchange stands first so that it runs on every call. Clearing does not free a shape
        // that a label still holds, since the pointers are shared.
        if (languageVersion != std::exchange(m_languageVersion, languageVersion) || m_shapes.size() >= MostKept)
            m_shapes.clear();
        auto& kept = m_shapes[{source, options.fontSize, options.lineSpacing}];
        if (!kept)
            kept = std::make_shared<TextLayout>(TextLayout::Shape(markup, options));
        return kept;
    }

private:
    struct Key {
        std::string source;
        float fontSize;
        float lineSpacing;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const
        {
            const std::size_t size = std::hash<float>{}(key.fontSize) * 31 + std::hash<float>{}(key.lineSpacing);
            return std::hash<std::string>{}(key.source) ^ size;
        }
    };

    std::unordered_map<Key, std::shared_ptr<const TextLayout>, KeyHash> m_shapes;
    int m_languageVersion = TextLayout::GetLanguageVersion();
};

} // namespace

/// The text as it is shown in a box.
struct Text::Fitted {
    // The box this was worked out for; a different one makes it stale.
    Vec2 box{0};
    float fontSize = 0;
    std::shared_ptr<const TextLayout> layout;
    bool fits = true;
};

/// What has been worked out since the text last changed.
struct Text::Shaped {
    int languageVersion = TextLayout::GetLanguageVersion();
    Markup markup;
    std::shared_ptr<const TextLayout> unwrapped;
    // The fit for the width last asked of PreferredHeight, with no limit on height. Sharing one
    // slot with the fit for the node's box would make the two push each other out.
    std::optional<Fitted> measured;
    std::optional<Fitted> fitted;
};

void Text::SetLanguage(std::string tag)
{
    // No label is told; each notices the new version when it next needs its shape.
    TextLayout::SetLanguage(tag);
}

bool Text::IsRightToLeft()
{
    return TextLayout::IsRightToLeft();
}

Text::Text() : m_outlineColor(Ink)
{
    SetColor(Ink);
}

Text::~Text() = default;

void Text::SetText(std::string text)
{
    if (text == m_text)
        return;
    m_text = std::move(text);
    Invalidate();
}

std::string Text::GetPlainText() const
{
    return Markup::Parse(m_text).text;
}

void Text::SetFontSize(float size)
{
    // Clamped before the comparison, so asking for 0 on a label already at 1 changes nothing.
    size = std::max(size, SmallestFontSize);
    if (size == m_fontSize)
        return;
    m_fontSize = size;
    Invalidate();
}

float Text::GetFittedFontSize() const
{
    return GetFitted().fontSize;
}

int Text::GetLineCount() const
{
    return static_cast<int>(GetFitted().layout->lines.size());
}

std::vector<std::string> Text::GetLines() const
{
    const std::string& text = GetShaped().markup.text;
    std::vector<std::string> lines;
    // A line's ends are byte offsets into the text without markup. "ab \ncd" gives "ab\n" and
    // "cd": the space before the break is dropped, and the line break, which lies just past the
    // line's end, is put back.
    for (const TextLayout::Line& line : GetFitted().layout->lines) {
        std::string piece = text.substr(line.begin, line.end - line.begin);
        while (!piece.empty() && piece.back() == ' ')
            piece.pop_back();
        if (line.end < text.size() && text[line.end] == '\n')
            piece += '\n';
        lines.push_back(std::move(piece));
    }
    return lines;
}

Rect Text::InkRect() const
{
    if (m_text.empty())
        return {};
    const Fitted& fitted = GetFitted();
    return PlaceBlock(*fitted.layout, fitted.fontSize, GetNode()->GetRect(), m_alignment);
}

bool Text::IsCutOff() const
{
    return !GetFitted().fits;
}

bool Text::LacksGlyph() const
{
    return GetShaped().unwrapped->lacksGlyph;
}

void Text::Configure(const Attributes& attributes)
{
    Repaint();
    attributes.Read("text", m_text);
    m_fontSize = std::max(attributes.Get("fontSize", m_fontSize), SmallestFontSize);
    // Read into a local, because m_minFontSize must stay unset when the attribute is absent;
    // GetSmallestFontSize then derives a limit from the font size.
    if (float smallest = 0; attributes.Read("minFontSize", smallest))
        m_minFontSize = std::max(smallest, SmallestFontSize);
    SetColor(attributes.Get("color", GetColor()));
    attributes.ReadChoice("align", m_alignment.x, {{"left", 0.0f}, {"center", 0.5f}, {"right", 1.0f}});
    attributes.ReadChoice("valign", m_alignment.y, {{"top", 0.0f}, {"middle", 0.5f}, {"bottom", 1.0f}});
    attributes.Read("wrap", m_wraps);
    attributes.Read("overflow", m_overflows);
    attributes.Read("outline", m_outlineWidth);
    attributes.Read("outlineColor", m_outlineColor);
    attributes.Read("lineSpacing", m_lineSpacing);
    m_shaped.reset();
}

float Text::PreferredWidth() const
{
    return std::ceil(GetShaped().unwrapped->width * m_fontSize);
}

float Text::PreferredHeight(float width) const
{
    Shaped& shaped = GetShaped();
    // Only the width limits this fit, so the text shrinks only when a line is too wide. Font sizes
    // are at least 1, so dividing the largest float by one cannot overflow.
    if (!shaped.measured || shaped.measured->box.x != width)
        shaped.measured = Fit({width, std::numeric_limits<float>::max()});
    // Holds at least one line at the full font size, even for a label that is empty or has shrunk.
    return std::ceil(
        std::max(shaped.measured->layout->height * shaped.measured->fontSize, TextLayout::LineHeight * m_fontSize));
}

Rect Text::PaintBounds() const
{
    if (m_text.empty())
        return {};
    // A generous guess, because the exact answer would lay out labels that are far off screen.
    const float spill = m_fontSize * (m_overflows ? static_cast<float>(m_text.size()) : 2) + m_outlineWidth;
    const Rect box = GetNode()->GetRect();
    return {box.min - spill, box.max + spill};
}

void Text::Paint(Painter& painter)
{
    const Fitted& fitted = GetFitted();
    // Counts on through both passes, so an outline and the letter over it have a hint each.
    std::size_t drawn = 0;
    const auto paintGlyphs = [&](float outline, const auto& colorOf) {
        PlaceGlyphs(*fitted.layout, fitted.fontSize, GetNode()->GetRect(), m_alignment, painter.VisibleArea(),
                    [&](const TextLayout::Glyph& glyph, Vec2 origin) {
                        if (drawn == m_glyphHints.size())
                            m_glyphHints.emplace_back();
                        painter.DrawGlyph(*glyph.typeface, glyph.index, origin, glyph.size * fitted.fontSize, outline,
                                          colorOf(glyph), &m_glyphHints[drawn++]);
                    });
    };
    if (m_outlineWidth > 0) {
        // The outline lies under the letters too, so it fades faster, or it would darken them.
        const float fade = GetColor().a * GetColor().a * painter.GetOpacity();
        // The outline shrinks with the letters: a width of 4 at size 28 becomes 2 when the text is
        // fitted at 14.
        paintGlyphs(m_outlineWidth * fitted.fontSize / m_fontSize,
                    [&](const TextLayout::Glyph&) { return m_outlineColor.WithAlpha(m_outlineColor.a * fade); });
    }
    paintGlyphs(0, [this](const TextLayout::Glyph& glyph) { return ColorOf(glyph, GetColor()); });
}

uint64_t Text::GetRevision() const
{
    // A change of language adds 2 to the power of 40, so the revision differs although nothing was
    // set on the label itself.
    return Graphic::GetRevision() + (static_cast<uint64_t>(TextLayout::GetLanguageVersion()) << 40);
}

Text::Shaped& Text::GetShaped() const
{
    // Replacing m_shaped drops both fits with it, and ends the life of any reference taken from it
    // earlier.
    if (!m_shaped || m_shaped->languageVersion != TextLayout::GetLanguageVersion()) {
        m_shaped = std::make_unique<Shaped>();
        m_shaped->markup = Markup::Parse(m_text);
        static ShapeCache cache;
        m_shaped->unwrapped = cache.Get(m_text, m_shaped->markup, {m_fontSize, m_lineSpacing});
    }
    return *m_shaped;
}

const Text::Fitted& Text::GetFitted() const
{
    Shaped& shaped = GetShaped();
    const Vec2 box = GetNode()->GetSize();
    // The size is compared on each call, so the label need not be told when its node is resized.
    if (!shaped.fitted || shaped.fitted->box != box)
        shaped.fitted = Fit(box);
    return *shaped.fitted;
}

float Text::GetSmallestFontSize() const
{
    if (m_overflows)
        return m_fontSize;
    // At 28 the default is 16.8, rounded up to 17. The outer min keeps a configured minimum above
    // the font size from enlarging the text.
    return std::min(m_minFontSize.value_or(std::ceil(m_fontSize * DefaultShrinkLimit)), m_fontSize);
}

Text::Fitted Text::FitAtSize(Vec2 box, float fontSize, bool breakWords) const
{
    const Shaped& shaped = GetShaped();
    // In ems of the trial size: a box 200 wide has room for about 7.15 at size 28 and 11.78 at 17,
    // so smaller sizes wrap later.
    const Vec2 room = (box + Slack) / fontSize;
    std::shared_ptr<const TextLayout> layout = shaped.unwrapped;
    // Shaped with the label's own size and not the trial one, so that size tags keep their
    // proportion to the other text as it shrinks. These shapes depend on the box and do not go
    // through the cache.
    if (m_wraps && layout->width > room.x)
        layout = std::make_shared<TextLayout>(
            TextLayout::Shape(shaped.markup, {m_fontSize, m_lineSpacing, room.x, breakWords}));
    return {box, fontSize, layout, layout->width <= room.x && layout->height - Leading <= room.y};
}

Text::Fitted Text::Fit(Vec2 box) const
{
    // The result keeps its default of fitting, so such a label does not count as cut off.
    if (m_overflows || m_text.empty())
        return {box, m_fontSize, GetShaped().unwrapped};
    if (Fitted full = FitAtSize(box, m_fontSize, false); full.fits)
        return full;

    const float smallest = GetSmallestFontSize();
    Fitted best = FitAtSize(box, smallest, false);
    if (!best.fits) {
        // Words are broken only where a line has room for about one letter. A narrower box gets
        // the unwrapped text, which sticks out, instead of a tall column.
        if (box.x >= smallest)
            best = FitAtSize(box, smallest, true);
        else
            best.layout = GetShaped().unwrapped;
        // Broken words may well fit the box, but IsCutOff has to report them all the same.
        best.fits = false;
        return best;
    }
    // Whole sizes only, so that labels share their glyphs.
    for (float tooLarge = m_fontSize; tooLarge - best.fontSize > 1;) {
        // The best size fits and tooLarge does not. From 17 and 28 the first trial is 22, then 25
        // if that fits, until the two are at most 1 apart. The second argument keeps the search
        // moving with fractions: between 17.2 and 18.3 the middle rounds down to 17, so 18 is
        // tried.
        const float size = std::max(std::floor((best.fontSize + tooLarge) / 2), std::floor(best.fontSize) + 1);
        if (Fitted trial = FitAtSize(box, size, false); trial.fits)
            best = std::move(trial);
        else
            tooLarge = size;
    }
    return best;
}

void Text::Invalidate()
{
    Repaint();
    m_shaped.reset();
    // The preferred size may have changed with the text, so the node has to be laid out again, not
    // just repainted.
    if (GetNode())
        GetNode()->InvalidateLayout();
}
