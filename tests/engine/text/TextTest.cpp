/*
 * Checks how text is parsed, shaped, fitted and drawn, from markup source to pixels. Some tests
 * call the parser and shaper directly, where markup becomes plain text with spans and then lines
 * of positioned glyphs. The others put a label on a screen through the fixture and ask it for its
 * size, line count or drawn colours. The language passed to SetLanguage is shared by the whole
 * process, so a test that changes it sets it back to "en" before it ends.
 */
#include "engine/text/Text.h"
#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Typeface.h"
#include "support/DrawingFixture.h"

#include <atomic>
#include <thread>

class TextTest : public DrawingFixture {
protected:
    // The text goes in through SetText and not as an attribute, so tags and quotes in it need no
    // XML escaping. Rebuilding the layout at once lets a caller read the size and line count
    // without running a frame.
    Text* Label(std::string text, std::string_view attributes = "")
    {
        Text* label = Show(fmt::format("<Text fontSize='30' {}/>", attributes))->GetComponentInChildren<Text>();
        label->SetText(std::move(text));
        label->GetNode()->RebuildLayout();
        return label;
    }
};

TEST(Markup, TakesOutOnlyItsOwnTags)
{
    // Each pair holds a source and the plain text expected from it. A tag that is unknown or has a
    // malformed value stays in the text as written, while a valid tag goes even when it is never
    // closed. The cut character has two bytes left of three, and each becomes its own replacement
    // mark. An ordinary space next to a no-break space is dropped, but two no-break spaces both
    // stay.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=#FF0000>a<size=40>b</size></color>c", "abc"},
        {"<color=red>open", "open"},
        {"<b>1 < 2</b> & </color>", "<b>1 < 2</b> & </color>"},
        {"<color=#12>a<size=-1>", "<color=#12>a<size=-1>"},
        {"a\r\nb", "a\nb"},
        {"cut \xEC\x96", "cut \uFFFD\uFFFD"},
        // A key that ends or begins in a space for one join shows no gap in another, nor at a label's ends.
        {"Time Ticket  Buy", "Time Ticket Buy"},
        {"Grade : <color=#8C8C8C> Common</color>", "Grade : Common"},
        {" x2 Boost ", "x2 Boost"},
        {"Boulder \u00A0is moving in! a\u00A0 b", "Boulder\u00A0is moving in! a\u00A0b"},
        {"\u2068Boulder \u2069\u00A0is", "\u2068Boulder\u2069\u00A0is"},
        {"a\u00A0\u00A0b", "a\u00A0\u00A0b"},
    };
    for (const auto& [source, plain] : cases)
        EXPECT_EQ(Markup::Parse(source).text, plain);
    // The trimmed space lies inside the coloured span, so the span must shrink with the text. A
    // span still ending at 9 would reach past the 8 characters that are left.
    const Markup trimmed = Markup::Parse("<color=red>x2 Boost </color>");
    ASSERT_EQ(trimmed.spans.size(), 1u);
    EXPECT_EQ(trimmed.spans[0].end, trimmed.text.size());
}

TEST_F(TextTest, EveryScriptHasGlyphsAndWrapsInsideItsBox)
{
    for (const char* text :
         {"Güneşli çayırda otlayan koyunlar", "Овцы пасутся на зелёном лугу", "양들이 푸른 들판에서 풀을 뜯어요",
          "羊たちは緑の牧場で草を食べています。", "绵羊们在绿色的牧场上悠闲地吃草。", "ฝูงแกะกำลังกินหญ้าอยู่ในทุ่งสีเขียว",
          "ترعى الخراف في المرج الأخضر الجميل"}) {
        const Text* label = Label(text, "width='220'");
        EXPECT_FALSE(label->LacksGlyph() || label->IsCutOff()) << text;
        EXPECT_EQ(label->GetFittedFontSize(), 30) << text;
        EXPECT_GE(label->GetLineCount(), 2) << text;
        // A line at font size 30 is 36 high, so a label that wraps to three lines should measure
        // 108, give or take 1.
        EXPECT_NEAR(label->GetNode()->GetSize().y, label->GetLineCount() * 36, 1) << text;
    }
    // This is a private use code point, for which no ordinary font has a glyph. It shows that
    // LacksGlyph can be true, without which the checks in the loop would prove nothing.
    EXPECT_TRUE(Label("\U0010FFFD")->LacksGlyph());
}

TEST(TextLayout, JoinsArabicAndKeepsKoreanWordsWhole)
{
    // The same letter three times takes its initial, medial and final forms when joined. Equal
    // indices for two neighbours would mean that the letters were shaped one by one.
    const TextLayout::Line arabic = TextLayout::Shape(Markup::Parse("ههه"), {}).lines.at(0);
    EXPECT_TRUE(arabic.rightToLeft);
    EXPECT_NE(arabic.glyphs.at(0).index, arabic.glyphs.at(1).index);

    const TextLayout korean = TextLayout::Shape(Markup::Parse("푸른 들판에서"), {.wrapWidth = 4.5f});
    ASSERT_EQ(korean.lines.size(), 2u);
    // The second word has four syllables. Had the break fallen inside it, fewer than four glyphs
    // would stand on the last line.
    EXPECT_EQ(korean.lines.back().glyphs.size(), 4u);
}

TEST(TextLayout, ANumberSetApartKeepsItsSignInFrontInsideRightToLeftText)
{
    // Where each glyph of "-30" stands in a right-to-left line, "-30 minutes" as the translations write it.
    const auto placesOf = [](const std::string& text) {
        const TextLayout::Line line = TextLayout::Shape(Markup::Parse(text), {}).lines.at(0);
        EXPECT_TRUE(line.rightToLeft) << text;
        const auto xOf = [&line](const char* character) {
            // A glyph index means something only within its own typeface, so the character is
            // shaped alone to learn both, and both are compared.
            const TextLayout::Glyph wanted = TextLayout::Shape(Markup::Parse(character), {}).lines.at(0).glyphs.at(0);
            const auto found = std::ranges::find_if(line.glyphs, [&](const TextLayout::Glyph& glyph) {
                return glyph.index == wanted.index && glyph.typeface == wanted.typeface;
            });
            // The -1 stands for a glyph that is not in the line, which the check that minus is at
            // least 0 then catches.
            return found == line.glyphs.end() ? -1.0f : found->x;
        };
        return std::tuple{xOf("-"), xOf("3"), xOf("0")};
    };
    // U+2068 and U+2069 isolate the number from the Arabic around it. With no letter inside to set
    // a direction, the isolated part runs left to right, so the sign keeps its place before the 3.
    const auto [minus, three, zero] = placesOf("\u2068-30\u2069\u00A0دقيقة");
    EXPECT_GE(minus, 0);
    EXPECT_LT(minus, three);
    EXPECT_LT(three, zero);
    // Left alone, the sign is a neutral that takes the line's direction and lands after the digits.
    const auto [bareMinus, bareThree, bareZero] = placesOf("-30\u00A0دقيقة");
    EXPECT_GT(bareMinus, bareZero);
}

TEST(Typeface, DrawsOneGlyphOnManyThreadsAtOnce)
{
    // Every draw makes one of Cairo's sized fonts and lets it go. Sixteen threads doing that at once for a few sizes of
    // one glyph, with nothing to keep them apart, abort inside Cairo ("cache_frozen"), or corrupt its heap, in most
    // runs of this test.
    constexpr int Sizes = 5;
    // With 20 rounds of 2000 draws on each of 16 threads, the glyph is drawn 640,000 times.
    constexpr int Threads = 16;
    constexpr int Rounds = 20;
    constexpr int DrawsEach = 2000;
    const TextLayout::Glyph shaped = TextLayout::Shape(Markup::Parse("a"), {}).lines.at(0).glyphs.at(0);
    // The step wraps round five sizes from 10 to 11 in quarters, so step 7 gives 10.5, the same as
    // step 2.
    const auto glyphAt = [&shaped](int step) {
        return Typeface::Glyph{.index = shaped.index, .size = 10 + (step % Sizes) * 0.25f};
    };
    // Reference drawings made on one thread before the others start. The threads only read them,
    // so they need no lock.
    std::vector<Typeface::Drawing> alone;
    for (int step = 0; step < Sizes; ++step)
        alone.push_back(shaped.typeface->Draw(glyphAt(step)));

    std::atomic<int> unlike = 0;
    for (int round = 0; round < Rounds; ++round) {
        // A jthread joins when it is destroyed, so the end of each round waits for its threads.
        // That keeps the captured references valid and lets the counter be read after the last
        // round.
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < Threads; ++thread) {
            threads.emplace_back([&, thread] {
                for (int draw = 0; draw < DrawsEach; ++draw) {
                    // Adding the thread's number staggers the sizes: threads 0 and 1 begin on
                    // different ones, while threads 0 and 5 begin on the same one.
                    const Typeface::Drawing drawing = shaped.typeface->Draw(glyphAt(draw + thread));
                    const Typeface::Drawing& expected = alone[(draw + thread) % Sizes];
                    const auto pixels = drawing.bitmap.padded.GetPixels();
                    if (drawing.originX != expected.originX || drawing.originY != expected.originY ||
                        !std::ranges::equal(pixels, expected.bitmap.padded.GetPixels()))
                        ++unlike;
                }
            });
        }
    }
    EXPECT_EQ(unlike, 0);
}

TEST(TextLayout, BreaksChineseAndJapaneseBetweenWordsAndPhrases)
{
    // A line's begin and end are offsets into the parsed text. Cutting the source with them works
    // because these strings hold no tags or spaces for the parser to take out.
    const auto linesOf = [](const std::string& text, float width) {
        const TextLayout layout = TextLayout::Shape(Markup::Parse(text), {.wrapWidth = width});
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : layout.lines)
            lines.push_back(text.substr(line.begin, line.end - line.begin));
        return lines;
    };
    using Lines = std::vector<std::string>;
    TextLayout::SetLanguage("ja");
    // A word in katakana, a kanji compound and a hiragana ending each stay on one line.
    EXPECT_EQ(linesOf("使用中のブーストはありません", 6), (Lines{"使用中の", "ブーストはありません"}));
    // The compound in the last line moves down whole and is not split to fill the line above it.
    EXPECT_EQ(linesOf("レベルごとに羊小屋の強化費用-3%", 6), (Lines{"レベルごとに", "羊小屋の", "強化費用-3%"}));
    EXPECT_EQ(linesOf("タップして無料でオープン！", 4), (Lines{"タップして", "無料で", "オープン！"}));
    TextLayout::SetLanguage("zh-cn");
    EXPECT_EQ(linesOf("观看广告可以获得更多金币。", 5), (Lines{"观看广告", "可以获得", "更多金币。"}));
    TextLayout::SetLanguage("en");
}

TEST_F(TextTest, ShrinksToFitAndSaysWhenItCannot)
{
    const Text* natural = Label("Shearing time");
    EXPECT_EQ(natural->GetLineCount(), 1);
    EXPECT_EQ(natural->GetFittedFontSize(), 30);

    // At 0.81 of the natural width, the largest size that fits is 30 × 0.81 = 24.3, which gives
    // 24. The height of 36 has room for one line at size 30, so the width alone forces the
    // shrinking.
    const Text* shrunk = Label("Shearing time", fmt::format("size='{} 36'", natural->PreferredWidth() * 0.81f));
    EXPECT_EQ(shrunk->GetFittedFontSize(), 24);
    EXPECT_FALSE(shrunk->IsCutOff());

    EXPECT_TRUE(Label("Shearing time", "size='90 24'")->IsCutOff());
    // A single word offers no place to wrap, so a box that is too narrow cuts it off even with no
    // height given.
    EXPECT_TRUE(Label("Unbreakable", "width='60'")->IsCutOff());
    EXPECT_FALSE(Label("Shearing time", "size='10' overflow='true'")->IsCutOff());
    EXPECT_NEAR(Label("<size=60>Shearing time</size>")->PreferredWidth(), natural->PreferredWidth() * 2, 2);

    Text* changed = Label("Shearing");
    const float before = changed->PreferredWidth();
    // No layout is rebuilt after this call, so the width read next must come from the new text and
    // not from an earlier measurement.
    changed->SetText("Shearing time");
    EXPECT_NEAR(changed->PreferredWidth(), natural->PreferredWidth(), 0.5) << "measured right after it is set";
    EXPECT_GT(changed->PreferredWidth(), before);
}

/// Labels that show a text again share its shape, but only where it was shaped alike: `<size>` is measured against
/// the label's own size, and a language chooses the forms of Chinese characters.
TEST_F(TextTest, ATextShownAgainIsShapedForItsSizeAndLanguage)
{
    constexpr std::string_view Doubled = "<size=60>Shearing time</size>";
    const float atThirty = Label(std::string(Doubled))->PreferredWidth();
    // The second label has the same text as the first and starts at the same size, so it may share
    // that shape. If it kept it at size 60, the tag would still mean twice the label's size and
    // the text would be drawn at 120.
    Text* atSixty = Label(std::string(Doubled));
    atSixty->SetFontSize(60);
    EXPECT_NEAR(atSixty->PreferredWidth(), atThirty, 2) << "60 is its own size, not twice it";

    TextLayout::SetLanguage("ja");
    Label("直");
    // The count is compared across draws as a running total. The label's text is not set again, so
    // a higher count after the switch must come from the language alone.
    const std::size_t madeInJapanese = Draw().rastersMade;
    TextLayout::SetLanguage("zh-cn");
    EXPECT_GT(Draw().rastersMade, madeInJapanese) << "shaped again, in the Chinese form";
    TextLayout::SetLanguage("en");
}

TEST_F(TextTest, DrawsMarkupColoursOverTheOutline)
{
    // The tag replaces the label's red for the second letter only, and the outline stays blue
    // round both. Both fills must still be visible, which fails if the outline is painted over
    // them.
    Label("I<color=#00FF00>I</color>", "color='#FF0000' outline='3' outlineColor='#0000FF'");
    Draw();
    EXPECT_GT(Count(Red), 20);
    EXPECT_GT(Count(Green), 20);
    EXPECT_GT(Count(Blue), 100);
}

TEST_F(TextTest, CounterReusesItsDigits)
{
    // Allows three rasters for each of the ten digits, 30 in all, however many numbers are shown.
    constexpr std::size_t DigitsTimesPhases = 10 * 3;
    Text* counter = Label("");
    for (int value = 0; value < 60; ++value) {
        // The values run up to 59 × 7919 = 467221, so the digits keep changing in every place and
        // number far more than 30 in total.
        counter->SetText(std::to_string(value * 7919));
        Draw();
    }
    EXPECT_LE(Draw().rastersMade, DigitsTimesPhases);
}
