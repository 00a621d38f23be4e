#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/RasterKey.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// A label, in any script. `<color=#rrggbb>`, `<color=red>` and `<size=N>` are markup; all else prints as it stands.
/// It is laid out only when it is drawn or measured.
class Text : public Graphic {
public:
    /// The language of all labels, such as "ja" or "zh-TW", which picks among the forms of shared characters.
    static void SetLanguage(std::string tag);
    /// Whether that language reads from right to left.
    static bool IsRightToLeft();

    Text();
    ~Text() override;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);
    /// Without the markup.
    std::string GetPlainText() const;
    float GetFontSize() const { return m_fontSize; }
    void SetFontSize(float size);
    /// From (0, 0) at the top left to (1, 1).
    void SetAlignment(Vec2 alignment)
    {
        m_alignment = alignment;
        Repaint();
    }
    void SetOutlineWidth(float width)
    {
        m_outlineWidth = width;
        Repaint();
    }
    const Color& GetOutlineColor() const { return m_outlineColor; }
    void SetOutlineColor(Color color)
    {
        m_outlineColor = color;
        Repaint();
    }

    /// The size after shrinking to fit the box.
    float GetFittedFontSize() const;
    /// The smallest size it may shrink to, to fit its box.
    float GetSmallestFontSize() const;
    int GetLineCount() const;
    /// The plain text of each line as it is drawn. A line that the text itself ends keeps its "\n".
    std::vector<std::string> GetLines() const;
    /// The part of its rectangle that its lines fill, in its node's units; empty for no text.
    Rect InkRect() const;
    /// Whether even at its smallest it leaves its box, or has to break a word.
    bool IsCutOff() const;
    bool LacksGlyph() const;

    void Configure(const Attributes& attributes) override;
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    bool CanShrink() const override { return !m_overflows; }
    Rect PaintBounds() const override;
    void Paint(Painter& painter) override;
    bool PaintsAlike() const override { return true; }
    /// A change of language may change the glyphs and the direction of lines.
    uint64_t GetRevision() const override;

private:
    struct Shaped;
    struct Fitted;

    Shaped& GetShaped() const;
    const Fitted& GetFitted() const;
    Fitted FitAtSize(Vec2 box, float fontSize, bool breakWords) const;
    Fitted Fit(Vec2 box) const;
    void Invalidate();

    std::string m_text;
    float m_fontSize = 28;
    std::optional<float> m_minFontSize;
    float m_lineSpacing = 1;
    float m_outlineWidth = 0;
    Color m_outlineColor;
    Vec2 m_alignment{0.5f};
    bool m_wraps = true;
    bool m_overflows = false;
    mutable std::unique_ptr<Shaped> m_shaped;
    /// One for each glyph that Paint draws, outlines first, in the order drawn.
    std::vector<RasterHint> m_glyphHints;
};
