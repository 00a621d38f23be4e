/*
 * Sends pointer, wheel, key and text events through the input system and checks how widgets
 * answer. Tests build a small tree from XML, act on it with Tap and Drag or with Input::Post, and
 * then read the widgets or the names gathered in clicked. A posted event is followed by a Step,
 * the frame in which it takes effect. Positions are in screen units with y pointing up.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RecyclingList.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"
#include "support/EngineFixture.h"

namespace {

// A node built without a position is centred here, so the tests give their touches as offsets from
// this point.
constexpr Vec2 Middle{360, 640};

// Clicks add up in one string, so a button clicked twice or two buttons clicked by one tap would
// show in the comparison.
struct InputTest : EngineFixture {
    /// Each button notes its name when it is clicked.
    Node* Listen(Node* root)
    {
        // The buttons are looked up once, so one added to the tree later is not heard.
        for (Button* button : root->GetComponentsInChildren<Button>())
            button->OnClick.Add([this, button] { clicked += button->GetNode()->GetName(); });
        return root;
    }

    std::string clicked;
};

TEST_F(InputTest, TheFrontmostTargetTakesTheTouch)
{
    // The first five cases, in turn: a later sibling lies in front even when fully clear; a higher
    // order brings a node forward; so does a lower z; a button that is not interactable still
    // blocks the one behind it; and touch="false" on a parent also shuts out a child that asks for
    // touch.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Rect name="a" component="Button" size="80"/><Rect name="b" component="Button" size="80" opacity="0"/>)",
         "b"},
        {R"(<Rect name="a" component="Button" size="80" order="1"/><Rect name="b" component="Button" size="80"/>)",
         "a"},
        {R"(<Rect name="a" component="Button" size="80" z="-1"/><Rect name="b" component="Button" size="80"/>)", "a"},
        {R"(<Rect name="a" component="Button" size="80"/><Rect component="Button" size="80" interactable="false"/>)",
         ""},
        {R"(<Rect name="a" component="Button" size="80"/><Rect touch="false"><Rect touch="true" size="80"/></Rect>)",
         "a"},
        {R"(<Rect clip="true" size="20" x="1"><Rect name="a" component="Button" size="400"/></Rect>)", ""},
    };
    for (const auto& [xml, expected] : cases) {
        Node* root = Listen(Build(std::string("<Node>") + xml + "</Node>", Scenes::GetActive()));
        Tap(Middle);
        // The exchange empties the string for the next case while handing over this one's clicks.
        EXPECT_EQ(std::exchange(clicked, ""), expected) << xml;
        // Without this, the buttons of one case would still lie under the tap of the next.
        root->Destroy();
    }
}

TEST_F(InputTest, AButtonMayCloseItsOwnScreen)
{
    const Ref screen = Build(R"(<Rect><Rect component="Button" size="80"/></Rect>)");
    // The button is destroyed along with the screen while its own OnClick is being sent. The
    // second tap then lands where it was and must find nothing left to call.
    screen->GetComponentInChildren<Button>()->OnClick.Add([&] { screen->Destroy(); });
    Tap(Middle);
    Tap(Middle);
    EXPECT_FALSE(screen);
}

TEST_F(InputTest, ADragScrollsAndClicksNothing)
{
    Node* view = Listen(Build(R"(<ScrollView size="400" inertia="false">
                                   <Column width="fill"><Rect name="a" component="Button" size="300 1000"/></Column>
                                 </ScrollView>)"));
    Step();
    Drag(Middle, Middle + Vec2{0, 150}, 5);
    // The content follows the finger: moving up by 150 scrolls 150 further down the column.
    EXPECT_NEAR(view->GetComponent<ScrollView>()->GetOffset().y, 150, 1);
    EXPECT_EQ(clicked, "");

    // From an offset of 150, pulling down by 600 goes well past the top.
    Drag(Middle, Middle - Vec2{0, 600});
    Play(1);
    EXPECT_EQ(view->GetComponent<ScrollView>()->GetOffset().y, 0) << "it springs back from past the top";
    // A tap without movement clicks again, so the drags before it leave the button usable.
    Tap(Middle);
    EXPECT_EQ(clicked, "a");
}

TEST_F(InputTest, ALongPressStillClicksTheWheelScrollsAndTheRestCanBePolled)
{
    Node* view = Listen(Build(R"(<ScrollView size="400" inertia="false">
                                   <Column width="fill"><Rect name="a" component="Button" size="300 1000"/>
                                     <Rect name="far" size="300 1000"/></Column>
                                 </ScrollView>)"));
    Step();
    Input& input = Input::Get();
    input.Post({DisplayEvent::Kind::PointerDown, Middle});
    Step();
    // Pressed and released are true just for the frame of the change, while held lasts from one to
    // the other.
    EXPECT_TRUE(input.WasPointerPressed());
    // Even three seconds of holding do not turn the press into something other than a click.
    Play(3);
    EXPECT_TRUE(input.IsPointerHeld() && !input.WasPointerPressed());
    EXPECT_EQ(input.PointerPosition(), Middle);
    input.Post({DisplayEvent::Kind::PointerUp, Middle});
    Step();
    EXPECT_EQ(clicked, "a");
    EXPECT_TRUE(input.WasPointerReleased() && !input.IsPointerHeld());

    input.Post({.kind = DisplayEvent::Kind::Wheel, .position = Middle, .wheel = -2});
    Step();
    EXPECT_EQ(input.Wheel(), -2);
    // Two notches scroll by 180, so one is worth 90, and a negative wheel moves further down the
    // content.
    EXPECT_NEAR(view->GetComponent<ScrollView>()->GetOffset().y, 180, 1);
    // The far rectangle starts 1000 below the top, while the view shows 180 to 580.
    EXPECT_TRUE(view->Find("far")->IsActiveInHierarchy()) << "a scroll view leaves what it hides active";

    input.Post({DisplayEvent::Kind::Back});
    Step();
    EXPECT_TRUE(input.WasBackPressed());
    Step();
    EXPECT_FALSE(input.WasBackPressed());
}

TEST_F(InputTest, AToggleFlipsAndATextFieldTakesWholeCharacters)
{
    Node* panel = Build(R"(<Node><Rect component="Toggle" size="100" y="-200">
                             <Rect id="on" name="On"/><Rect id="off" name="Off"/></Rect>
                           <Rect component="TextField" size="300 60" y="200"><Text id="value"/></Rect></Node>)");
    Step();
    auto* toggle = panel->GetComponentInChildren<Toggle>();
    std::vector<bool> heard;
    toggle->OnValueChanged.Add([&](bool on) { heard.push_back(on); });
    // A toggle starts off and shows its state by activating the child named On or Off and
    // deactivating the other.
    EXPECT_TRUE(panel->Find("Off")->IsActiveSelf() && !panel->Find("On")->IsActiveSelf());
    Tap(Middle - Vec2{0, 200});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(panel->Find("On")->IsActiveSelf() && !panel->Find("Off")->IsActiveSelf());
    Tap(Middle - Vec2{0, 200});
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    auto* field = panel->GetComponentInChildren<TextField>();
    // The tap gives the field the focus, without which typed text would not reach it.
    Tap(Middle + Vec2{0, 200});
    // The text goes Baa, Ba, Ba양, Ba, B, B🐑. One backspace must take all three bytes of 양, or
    // broken UTF-8 would stay behind.
    for (const char* typed : {"Baa", "\b", "양", "\b", "\b", "🐑"}) {
        const bool isBackspace = typed == std::string_view("\b");
        Input::Get().Post({.kind = isBackspace ? DisplayEvent::Kind::Backspace : DisplayEvent::Kind::Text,
                           .text = isBackspace ? "" : typed});
        Step();
    }
    EXPECT_EQ(field->GetText(), "B🐑");
}

TEST_F(InputTest, ARecyclingListKeepsOnlyVisibleCells)
{
    AddAsset("Cell.xml", "<Rect/>");
    auto* list = Build(R"(<RecyclingList item="Cell" cell="300 100" size="300 400"/>)")->GetComponent<RecyclingList>();
    // The callback fills a cell for an item. Naming the cell after its index shows later which
    // item a reused cell stands for.
    list->SetItems(50, [](Node* cell, int index) { cell->SetName(std::to_string(index)); });
    list->ScrollToItem(30);
    // Cell 30 has its top edge at the top of the view, which is 400 high and so reaches 200 above
    // the middle.
    EXPECT_NEAR(ScreenRectOf(*list->GetCell(30)).max.y, Middle.y + 200, 0.1);
    // The drag itself moves from offset 3000 to about 3600. The glide after it has to cover the
    // rest of the way to the end at 4600, where item 49 comes into view.
    Drag(Middle, Middle + Vec2{0, 600}, 4);
    Play(3);
    ASSERT_TRUE(list->GetCell(49));
    EXPECT_EQ(list->GetCell(49)->GetName(), "49");
    // A view 400 high touches at most five cells of 100: three whole ones and a part of one at
    // each end.
    EXPECT_LE(list->GetContent()->ChildCount(), 5);
}

} // namespace
