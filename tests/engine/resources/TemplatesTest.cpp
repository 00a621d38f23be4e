/*
 * Writes small asset files, builds markup against them, and checks either the resulting node tree
 * or the text of the errors logged. Two components with wired members serve as targets for
 * elements matched by id, and by bind where the member is keyed. Assets are added before the Build
 * that refers to them, since that is when they are looked up. The tables of faults open a new log
 * capture for each case, so one case's errors cannot satisfy the next.
 */
#include "engine/resources/Templates.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Wired.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace {

struct TestPanel : Component {
    // Required, unlike the optional list below it: a panel without such a node is an error, which
    // one of the fault cases relies on.
    Wired<Node> m_title{this, "m_title"};
    WiredList<Node> m_stars{this, "m_stars", Wiring::Optional};
};
REGISTER_COMPONENT(TestPanel);

// None lies at -1, outside the keys that markup may bind, so the messages below offer Left and
// Right alone.
NAMED_ENUM(TestSide, None = -1, Left, Right);

struct TestSides : Component {
    WiredKeyed<Node, TestSide> m_sides{this, "m_sides"};
};
REGISTER_COMPONENT(TestSides);

using TemplatesTest = EngineFixture;

TEST_F(TemplatesTest, PartsTakeParametersStylesAndChildren)
{
    // The style sits between the part and its user: its width of 300 beats the 10 on the part's
    // root, while its height of 1 loses to the 40 written on the element. Hence 300 by 40.
    AddAsset("Styles/test.xml",
             R"(<Styles><Style name="testWide" for="TestBox" width="300" stars="2" height="1"/></Styles>)");
    // An empty $lid drops the Lid element. With stars at 2 and counting from 1, the repeat yields
    // Star1 and Star2. The user's children land in the Slot, under Inside.
    AddAsset("Parts/TestBox.xml", R"(<Template stars="0" lid="">
        <Rect width="10"><Rect name="Lid" if="$lid"/><Rect name="Inside"><Slot/></Rect>
          <Repeat count="$stars" from="1"><Rect id="m_stars" name="Star$i"/></Repeat>
          <Rect id="m_title" name="the part's own"/></Rect></Template>)");
    // Three nodes claim m_title: the part's own, a nested panel's and the user's. The outer panel
    // must take the user's, as the nested one belongs to the inner panel.
    Node* box = Build(R"(<TestBox component="TestPanel" style="testWide" height="40">
                           <Rect component="TestPanel"><Rect id="m_title" name="a nested panel's"/></Rect>
                           <Rect id="m_title" name="mine"/></TestBox>)");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetSize(), Vec2(300, 40));
    EXPECT_FALSE(box->Find("Lid"));
    const auto* panel = box->GetComponent<TestPanel>();
    EXPECT_EQ(panel->m_title.Get(), box->Find("Inside/mine"));
    ASSERT_EQ(panel->m_stars.Count(), 2);
    EXPECT_EQ(panel->m_stars[1]->GetName(), "Star2");
}

TEST_F(TemplatesTest, AFaultNamesItsFileAndLine)
{
    AddAsset("Parts/TestLoop.xml", "<Rect>\n<Include src='Parts/TestLoop'/></Rect>");
    AddAsset("TestClips.anim", "<Clips>\n\n<Clip name='A'><Track property='x' keys='0: up'/></Clip></Clips>");
    // The defaults suit the attributes they feed, so a fault here stems from what a case passes
    // in.
    AddAsset("Parts/TestProbe.xml", "<Template w='1' look=''>\n<Rect width='$w' style='$look'/></Template>");
    // Passes w on from its third line, which gives the chain of files in the message a second
    // link.
    AddAsset("Parts/TestRelay.xml", "<Template w='1'>\n\n<TestProbe w='$w'/></Template>");
    // Each markup goes with a fragment of the expected error. The fragments for the built document
    // start at ".xml:" and so leave its file name open.
    const std::pair<const char*, const char*> cases[] = {
        {"<Rect>\n<Rect></Row>", ".xml:2: "},
        {"<Rect>\n<Nonesuch/></Rect>", ".xml:2: <Nonesuch>"},
        {"<Rect>\n<Rect widht='1'/></Rect>", ".xml:2: nothing on the element"},
        {"<Rect>\n<Rect width='wide'/></Rect>", ".xml:2: width must be a number, \"auto\" or \"fill\", not \"wide\""},
        {"<Rect>\n<Rect touch='yes'/></Rect>", ".xml:2: touch must be true or false, not \"yes\""},
        // A value given to a part is reported where it was given, and at each file that passed it on.
        {"<Rect>\n<TestProbe w='wide'/></Rect>",
         ".xml:2 gives w=\"wide\" to Parts/TestProbe.xml:2, where width must be a number, \"auto\" or \"fill\", not "
         "\"wide\""},
        {"<Rect>\n\n<TestRelay w='wide'/></Rect>", ".xml:3 gives w=\"wide\" to Parts/TestRelay.xml:3, which gives "
                                                   "w=\"wide\" to Parts/TestProbe.xml:2, where width must be a number"},
        {"<TestProbe look='nonesuch'/>", ".xml:1 gives look=\"nonesuch\" to Parts/TestProbe.xml:2, where"},
        {"<Rect>\n<Rect style='nonesuch'/></Rect>", ".xml:2: Styles/"},
        {"<Rect>\n<Rect name='$what'/></Rect>", ".xml:2: $what"},
        {"<Rect>\n<Image sprite='Nonesuch'/></Rect>", ".xml:2: sprite="},
        {"<Rect>\n<Rect component='TestPanel'/></Rect>", ".xml:2: TestPanel needs a Node with id=\"m_title\""},
        {"<TestLoop/>", "Parts/TestLoop.xml:1: this template includes itself"},
        {"<Rect clips='TestClips'/>", "TestClips.anim:3: "},
    };
    for (const auto& [xml, expected] : cases) {
        const LogCapture log;
        Build(xml);
        // Running a frame before reading the log lets errors raised during the frame count too.
        Step();
        // One matching error is enough; a case may log others beside it.
        EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr(expected))) << xml;
    }
}

TEST_F(TemplatesTest, KeyedNodesAreFoundByTheirKeyInAnyOrder)
{
    // Right is written before Left, so a lookup that went by document order would swap the two.
    Node* root = Build(R"(<Rect component="TestSides">
        <Rect id="m_sides" bind="Right" name="right"/><Rect id="m_sides" bind="Left" name="left"/></Rect>)");
    ASSERT_TRUE(root);
    const auto& sides = root->GetComponent<TestSides>()->m_sides;
    EXPECT_EQ(sides[TestSide::Left], root->Find("left"));
    EXPECT_EQ(sides[TestSide::Right], root->Find("right"));
    EXPECT_EQ(sides[TestSide::None], nullptr);

    const std::pair<const char*, const char*> faults[] = {
        {"<Rect component='TestSides'>\n<Rect id='m_sides' bind='Left'/></Rect>",
         ".xml:1: TestSides needs id=\"m_sides\" with bind=\"\" for Right"},
        {"<Rect component='TestSides'>\n<Rect id='m_sides' bind='Left'/>\n<Rect id='m_sides' bind='Left'/>"
         "<Rect id='m_sides' bind='Right'/></Rect>",
         ".xml:3: bind=\"Left\" is given to two elements with id=\"m_sides\""},
        {"<Rect component='TestSides'>\n<Rect id='m_sides' bind='Middle'/><Rect id='m_sides' bind='Left'/>"
         "<Rect id='m_sides' bind='Right'/></Rect>",
         ".xml:2: bind=\"Middle\" names no TestSide; write one of Left, Right"},
        {"<Rect component='TestSides'>\n<Rect id='m_sides' bind='None'/></Rect>", ".xml:2: bind=\"None\" names no"},
        {"<Rect component='TestSides'>\n<Rect id='m_sides'/><Rect id='m_sides' bind='Left'/>"
         "<Rect id='m_sides' bind='Right'/></Rect>",
         ".xml:2: id=\"m_sides\" needs a bind=\"\" naming one of Left, Right"},
    };
    for (const auto& [xml, expected] : faults) {
        const LogCapture log;
        Build(xml);
        EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr(expected))) << xml;
    }
}

TEST_F(TemplatesTest, APathThatLeavesTheAssetsIsAMiss)
{
    // The file exists and is found by its plain path, so the misses below come from how the path
    // is written.
    AddAsset("Inner/Thing.xml", "<Rect/>");
    const auto file = Resources::Find("Inner/Thing", ".xml");
    ASSERT_TRUE(file);
    // Leads back to the same existing file, yet the ".." alone makes it a miss.
    EXPECT_FALSE(Templates::Instantiate("Inner/../Inner/Thing"));
    EXPECT_FALSE(Templates::Instantiate((file->parent_path() / "Thing").string()));
    using namespace std::string_view_literals;
    // The sv suffix keeps the trailing zero character in the last path. Converted from a plain
    // literal, the view would end before it and name the file that does exist.
    for (const std::string_view path : {"../Inner/Thing"sv, "Inner/.."sv, "/Inner/Thing"sv, "Inner/Thing\0"sv})
        EXPECT_FALSE(Resources::Find(path, ".xml")) << path;
    EXPECT_TRUE(Resources::List("..", ".xml").empty());
}

} // namespace
