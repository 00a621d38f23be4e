/*
 * Checks the two judgements LabelCheck makes of a label: where a line may break, and how large the
 * text ends up on screen. The first works on plain pairs of lines, the second on nodes laid out by
 * the drawing fixture.
 */
#include "playtest/LabelCheck.h"

#include "engine/text/Text.h"
#include "support/DrawingFixture.h"

#include <gmock/gmock.h>

TEST(LabelCheckTest, FindsABreakInsideAWordOrBeforeWhatEndsOne)
{
    const std::vector<std::string> phrases{"強化費用", "もっと"};
    // An empty last entry means that the break is fine. "もっ" and "と" split a listed phrase, while
    // "もっと" whole on the next line passes. A leading "%" passes in "%5 ucuzlar" but not after the
    // minus that belongs to it, and a "!" may start a line that follows a written line break.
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

class LabelSizeTest : public DrawingFixture {
protected:
    std::vector<std::string> FaultsOf(Node* root, std::string_view name)
    {
        // No phrases are passed, since these labels are tested for size alone.
        return LabelCheck::Faults(*root->Find(name)->GetComponentInChildren<Text>(), {});
    }
};

TEST_F(LabelSizeTest, MeasuresALabelAsItIsDrawnAndAtRest)
{
    Node* root = Show(R"(<Column>
        <Text name="Small" text="Up to 24 hr" fontSize="20" size="300 40"/>
        <Text name="Shrunk" text="Смотреть рекламу" fontSize="30" minFontSize="14" size="150 40" wrap="false"/>
        <Rect name="Scaled" size="60" scale="0.85"><Text text="!" fontSize="24"/></Rect>
        <Rect name="Popping" size="200 40" play="Pop"><Text text="148.00K" fontSize="24" anchor="fill"/>
          <Clip name="Pop" length="1"><Track property="scale" keys="0: 0.4; 0.5: 1"/></Clip></Rect>
        <Text name="Plain" text="Next reward level" fontSize="22" size="300 40"/></Column>)");
    Step();

    EXPECT_THAT(FaultsOf(root, "Small"), testing::ElementsAre("is drawn at 20 units, below 22"));
    EXPECT_THAT(FaultsOf(root, "Shrunk"), testing::ElementsAre(testing::MatchesRegex("is drawn at 1[0-9] units.*")));
    // The parent's scale counts: 24 * 0.85 = 20.4, reported as 20.
    EXPECT_THAT(FaultsOf(root, "Scaled"), testing::ElementsAre("is drawn at 20 units, below 22"));
    // Half way into its pop, a floating amount is judged at the size it comes to rest at.
    EXPECT_THAT(FaultsOf(root, "Popping"), testing::IsEmpty());
    // Exactly 22 is still large enough.
    EXPECT_THAT(FaultsOf(root, "Plain"), testing::IsEmpty());
}
