#include "playtest/Check.h"
#include "engine/resources/Xml.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

/// Every language reads `text`, except those given a text of their own.
std::array<std::string, LanguageCount> Texts(const std::string& text,
                                             std::initializer_list<std::pair<LANGUAGE_TYPE, std::string>> own = {})
{
    std::array<std::string, LanguageCount> texts;
    texts.fill(text);
    for (const auto& [language, ownText] : own)
        texts[static_cast<int>(language)] = ownText;
    return texts;
}

} // namespace

TEST(CheckTest, FindsEnglishCopiedUnlessASharedLineSaysItIsTheSame)
{
    TempFolder sources;
    sources.Write("units.txt", "[Name]\nen Polly\n* Polly\nko 폴리\n\n[Ok]\n  *  OK, go\\s \r\n[Mixed]\n* x{0}\n");
    sources.Write("notes.md", "[Tip]\n* Tap a pen\n");
    const TranslateTable table{
        {"Name", Texts("Polly", {{LANGUAGE_TYPE::KO, "폴리"}})},
        {"Ok", Texts("OK, go ")},
        {"Percent", Texts("{0}%")},
        {"Mixed", Texts("Sheep", {{LANGUAGE_TYPE::FR, "Mouton"}})},
        {"Tip", Texts("Tap a pen", {{LANGUAGE_TYPE::DE, "Tippe auf ein Gehege"}})},
    };

    const auto faults = FindCopiedEnglish(table, sources.Path());

    // What a shared line covers, and a text without words, pass; a copy elsewhere is named by key and language.
    ASSERT_EQ(faults.size(), 2 * (LanguageCount - 2));
    EXPECT_THAT(faults.front(), HasSubstr("[Mixed] in KO is the English text copied"));
    EXPECT_THAT(faults.back(), HasSubstr("[Tip] in TR"));
}

TEST(CheckTest, RefusesAColourOrFontSizeThatAScreenPicksItself)
{
    const auto element = [](std::string tag, std::vector<Attribute> attributes, int line,
                            std::vector<XmlElement> children = {}) {
        return XmlElement{std::move(tag), std::move(attributes), std::move(children), {"UI/UIProbe.xml", line}};
    };
    const XmlElement screen =
        element("Popup", {{"width", "560"}}, 1,
                {element("Text", {{"style", "body"}, {"fontSize", "27"}}, 2),
                 element("Image", {{"sprite", "Interface/glow"}, {"color", "#FFF3B0"}}, 3),
                 element("Showcase", {{"style", "glow_gem"}, {"tint", "$tint"}}, 4),
                 element("Button", {{"style", "compact fine"}, {"textSize", "23"}, {"width", "120"}}, 5)});

    const auto faults = FindOwnLooks(screen);

    // A style, a size that is not a font's and a part's parameter pass; each literal is named with its line.
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_THAT(faults[0], HasSubstr("UI/UIProbe.xml:2: <Text> picks its own fontSize=\"27\""));
    EXPECT_THAT(faults[1], HasSubstr("UI/UIProbe.xml:3: <Image> picks its own color=\"#FFF3B0\""));
    EXPECT_THAT(faults[2], HasSubstr(":5: <Button> picks its own textSize=\"23\": give it a style from Styles/"));
}

TEST(CheckTest, RefusesAWordThatATemplateWritesWithoutAKey)
{
    const auto element = [](std::string tag, std::vector<Attribute> attributes, int line,
                            std::vector<XmlElement> children = {}) {
        return XmlElement{std::move(tag), std::move(attributes), std::move(children), {"UI/UIProbe.xml", line}};
    };
    const XmlElement screen = element(
        "Popup", {}, 1,
        {element("Tab", {{"slot", "multiples"}, {"text", "x10"}}, 2),
         element("Tab", {{"slot", "multiples"}, {"text", "Max"}}, 3),
         element("Text", {{"key", "StandIn_ad_title"}, {"text", "Stand-in ad"}}, 4),
         element("Text", {{"text", "$text"}}, 5), element("Text", {{"id", "m_objMaxReset"}, {"text", "MAX"}}, 6),
         element("Row", {}, 7, {element("Pill", {{"icon", "Icons/Common/sheep"}, {"text", "Full"}}, 8)})});

    const auto faults = FindWordsWithoutKey(screen);

    // A multiple, a text that only stands in for its key, a part's parameter and the reset list's "MAX" pass.
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_THAT(faults[0], HasSubstr("UI/UIProbe.xml:3: <Tab> writes text=\"Max\", which reads so in every language"));
    EXPECT_THAT(faults[1], HasSubstr("UI/UIProbe.xml:8: <Pill> writes text=\"Full\""));
}
