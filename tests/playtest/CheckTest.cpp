#include "playtest/Check.h"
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
