#include "playtest/LabelCheck.h"

#include <gtest/gtest.h>

TEST(LabelCheckTest, FindsABreakInsideAWordOrBeforeWhatEndsOne)
{
    const std::vector<std::string> phrases{"強化費用", "もっと"};
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"ショップでもっ", "と", "breaks \"もっと\" in two"},
        {"ゴー", "ルド", "breaks inside a word in katakana"},
        {"ゴ", "ールド", "starts a line with \"ー\""},
        {"タイムチ", "ケット", "breaks inside a word in katakana"},
        {"タップして無料でオープン", "！", "starts a line with \"！\""},
        {"羊小屋の強化費", "用-3%", "breaks \"強化費用\" in two"},
        {"ショップで", "もっと", ""},
        {"We sail in 4", "min.", "parts a number from its unit"},
        {"Income", "x2 for 5 min", ""},
        {"4 sheep", "are waiting", ""},
        {"Koyunlar her seviyede", "%5 ucuzlar", ""},
        {"Fabrika maliyeti -", "%35", "starts a line with \"%\""},
        {"Great!\n", "!", ""},
    };
    for (const auto& [line, next, fault] : cases)
        EXPECT_EQ(LabelCheck::FindBadBreak(line, next, phrases), fault) << line << " / " << next;
}
