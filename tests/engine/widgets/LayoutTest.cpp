/*
 * Checks where the layout puts nodes, by building small XML trees and comparing screen rectangles.
 * The expected numbers are for a 720 by 1280 screen with its origin at the bottom left and y
 * pointing up. One test covers fixed trees, and the other changes a tree after it is built and
 * looks at it again.
 */
#include "engine/render/Camera.h"
#include "engine/text/Text.h"
#include "support/EngineFixture.h"

namespace {

struct LayoutTest : EngineFixture {
    /// Left, bottom, right and top on the screen.
    static std::array<int, 4> Box(Node* root, std::string_view name)
    {
        // The name must exist in the tree, since the result of Find is dereferenced unchecked.
        const Rect box = ScreenRectOf(*root->Find(name));
        // Rounding to whole pixels lets the boxes be compared exactly despite small float errors.
        const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
        return {whole(box.min.x), whole(box.min.y), whole(box.max.x), whole(box.max.y)};
    }
};

TEST_F(LayoutTest, PlacesRectangles)
{
    // The first row is 40 + 60 + a gap of 10 + padding of 5 on both sides = 120 wide, so it is
    // centred from 300 to 420; its inactive and its anchored child take no room. With a least
    // height of 1000, a filler leaves 280 for the two others, 140 each. In the last grid three
    // columns are 320 wide and the two cells left over 210, so that row starts at (320 − 210) / 2
    // = 55.
    const std::pair<const char*, std::array<int, 4>> cases[] = {
        {R"(<Rect name="x" anchor="top-right" position="-10 -20" size="100 50"/>)", {610, 1210, 710, 1260}},
        {R"(<Rect name="x" anchor="fill" inset="1 2 3 4"/>)", {1, 4, 717, 1278}},
        {R"(<Rect name="x" anchor="bottom" width="fill" height="90" inset="10 0"/>)", {10, 0, 710, 90}},
        {R"(<Row name="x" gap="10" padding="5"><Rect size="40"/><Rect size="60"/><Rect size="9" active="false"/>
            <Rect size="900" anchor="center"/></Row>)",
         {300, 605, 420, 675}},
        {R"(<Row width="fill" gap="20"><Rect size="100"/><Rect name="x" size="fill"/></Row>)", {120, 590, 720, 690}},
        {R"(<Column anchor="fill" align="top-left"><Rect size="100"/><Rect name="x" size="50"/></Column>)",
         {0, 1130, 50, 1180}},
        // A filler held at its most leaves the rest to the others, and one held at its least takes that first.
        {R"(<Column anchor="fill"><Rect name="x" width="10" height="fill" maxHeight="100"/><Rect size="10 fill"/></Column>)",
         {355, 1180, 365, 1280}},
        {R"(<Column anchor="fill"><Rect size="10 fill"/><Rect name="x" width="10" height="fill" minHeight="1000"/>
            <Rect size="10 fill"/></Column>)",
         {355, 140, 365, 1140}},
        {R"(<Column anchor="fill"><Rect name="x" width="10" height="fill" minHeight="800"/>
            <Rect size="10 fill" maxHeight="100"/></Column>)",
         {355, 100, 365, 1280}},
        {R"(<Row anchor="fill"><Rect size="fill 10" maxWidth="100"/><Rect name="x" size="fill 10" maxWidth="100"/>
            <Rect size="fill 10"/></Row>)",
         {100, 635, 200, 645}},
        // Across a row, a filler held at its most is placed by the row's alignment.
        {R"(<Row anchor="fill" align="center"><Rect size="10 fill"/><Rect name="x" size="10 fill" maxHeight="100"/></Row>)",
         {360, 590, 370, 690}},
        {R"(<Grid anchor="bottom-left" columns="2" cell="100 50" gap="10"><Rect/><Rect/><Rect name="x"/></Grid>)",
         {0, 0, 100, 50}},
        {R"(<Grid anchor="bottom-left" columns="3" cell="100 50" gap="10" centerLastRow="true"><Rect/><Rect/><Rect/>
            <Rect name="x"/><Rect/></Grid>)",
         {55, 0, 155, 50}},
    };
    // The outer rectangle fills the screen, so anchors and fills in a case are measured against
    // the full 720 by 1280.
    for (const auto& [xml, expected] : cases)
        EXPECT_EQ(Box(Build(std::string(R"(<Rect anchor="fill">)") + xml + "</Rect>"), "x"), expected) << xml;
}

TEST_F(LayoutTest, FollowsSiblingOrderActivityAndText)
{
    Node* column = Build(R"(<Column width="200" anchor="top"><Rect name="a" size="100"/><Rect name="b" size="50"/>
                              <Text name="label" fontSize="30" text="Baa"/></Column>)");
    const float oneLine = column->GetSize().y;
    column->Find("b")->SetAsFirstSibling();
    // Rebuilds at once, while the later changes are left for the next frame to pick up, so both
    // ways are covered.
    column->RebuildLayout();
    EXPECT_EQ(Box(column, "b")[3], 1280);

    column->Find("b")->SetActive(false);
    column->GetComponentInChildren<Text>()->SetText("Baa baa black sheep, have you any wool?");
    Step();
    // With b inactive, a moves up to the column's top edge, which is the top of the screen.
    EXPECT_EQ(Box(column, "a")[3], 1280);
    EXPECT_LE(column->Find("label")->GetSize().x, 200);
    // The column has lost b's 50, so it is taller only if the wrapped text gained more than that.
    EXPECT_GT(column->GetSize().y, oneLine);
}

} // namespace
