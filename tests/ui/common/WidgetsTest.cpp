/*
 * Tests the small widgets and the time formats without starting the game. Most tests build a node
 * from markup, feed it pointer events or values, advance the frames and read back sizes, positions
 * and texts. HoldButton shares one button and records its repeats and releases for the tests that
 * press it. The clock and the language are set for the whole program, so the tests that change
 * them put them back.
 */
#include "engine/base/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "support/EngineFixture.h"
#include "ui/common/ButtonLongClick.h"
#include "ui/common/Countdown.h"
#include "ui/common/Durations.h"
#include "ui/common/Gauge.h"
#include "ui/common/ScrollViewPinchable.h"
#include "ui/common/StarSlotList.h"

#include <cmath>
#include <vector>

namespace {

using Kind = DisplayEvent::Kind;
constexpr Vec2 Middle{360, 640};

class HoldButton : public EngineFixture {
protected:
    // The node is built by its member initializer, which runs before this body, so the component
    // can be looked up here.
    HoldButton()
    {
        auto* repeater = m_node->GetComponent<ButtonLongClick>();
        repeater->OnLongClick.Add([this] { ++m_repeats; });
        repeater->OnClickUp.Add([this](bool hasRepeated) { m_releases.push_back(hasRepeated); });
        Step();
    }
    // Posts one pointer event and then lets time pass. The wait therefore counts as part of the
    // press after a PointerDown, and as time since the release after a PointerUp.
    void Finger(Kind kind, double thenWait, Vec2 position = Middle)
    {
        Input::Get().Post({kind, position});
        Play(thenWait);
    }

    Node* m_node = Build(R"(<Button component="ButtonLongClickForUpgrade"><Sparkles id="m_clickParticle"/></Button>)");
    int m_repeats = 0;
    std::vector<bool> m_releases;
};

TEST_F(HoldButton, RepeatsAndSparklesOnlyWhenHeld)
{
    const Node* sparkles = m_node->Find("m_clickParticle");
    // A press of 0.4 s is still a plain click: no repeat, and the release reports false.
    Finger(Kind::PointerDown, 0.4);
    Finger(Kind::PointerUp, 0.1);
    EXPECT_EQ(m_repeats, 0);
    EXPECT_FALSE(sparkles->IsActiveSelf());

    // In 1.05 s the button repeats three times, and the release reports true. The sparkles outlast
    // it: still on after 0.9 s, off after 1.1 s.
    Finger(Kind::PointerDown, 1.05);
    Finger(Kind::PointerUp, 0.9);
    EXPECT_EQ(m_repeats, 3);
    EXPECT_EQ(m_releases, (std::vector{false, true}));
    EXPECT_TRUE(sparkles->IsActiveSelf());
    Play(0.2);
    EXPECT_FALSE(sparkles->IsActiveSelf());
}

TEST_F(HoldButton, ReleasedWhileGreyDoesNotGoOnBuying)
{
    auto* button = m_node->GetComponent<Button>();
    // 0.7 s is enough for exactly one repeat. The count must still be 1 after the button is
    // enabled again, although it saw the finger go up while disabled.
    Finger(Kind::PointerDown, 0.7);
    button->SetInteractable(false);
    Finger(Kind::PointerUp, 0.1);
    button->SetInteractable(true);
    Play(2);
    EXPECT_EQ(m_repeats, 1);
    EXPECT_TRUE(m_releases.empty());
}

TEST_F(HoldButton, ADragNeitherRepeatsNorClicks)
{
    Finger(Kind::PointerDown, 0.1);
    // The finger stays down far longer than the first repeat needs, so it is the move by 60 units
    // that cancels both the repeats and the release callback.
    Finger(Kind::PointerMove, 1, Middle + Vec2{60, 0});
    Finger(Kind::PointerUp, 0.1, Middle + Vec2{60, 0});
    EXPECT_EQ(m_repeats, 0);
    EXPECT_TRUE(m_releases.empty());
}

using Widgets = EngineFixture;

TEST_F(Widgets, GaugeStaysInsideItsTrack)
{
    Node* node = Build(R"(<Gauge width="410"/>)");
    auto* gauge = node->GetComponent<Gauge>();
    const Node* fill = node->Find("fill");
    EXPECT_FALSE(fill->IsActiveSelf());

    // Progress over the maximum is cut to it, in the bar as in the label: 7 of 5 fills all 400
    // units and reads 5/5.
    gauge->SetProgress(7, 5);
    Step();
    EXPECT_FLOAT_EQ(fill->GetSize().x, 400);
    EXPECT_EQ(node->GetComponentInChildren<Text>()->GetText(), "5/5");
    const float left = ScreenRectOf(*fill).min.x;

    gauge->SetProgress(1, 2);
    Step();
    // Half the progress is about half of 400. The left edge must not move, so the bar shrinks from
    // its right end only.
    EXPECT_NEAR(fill->GetSize().x, 200, 15);
    EXPECT_NEAR(ScreenRectOf(*fill).min.x, left, 0.01);
}

TEST_F(Widgets, StarsLightFromWhereTheLanguageStartsReading)
{
    // A caption above them names what they count, and lights none of them.
    // Read from the left on screen, as the row is laid out; Arabic fills it from the right.
    const auto litOf = [](Node* row, int count) {
        row->GetComponent<StarSlotList>()->SetData(count);
        std::vector<std::pair<float, char>> slots;
        // The slots are the last child of the row, with or without a caption before them.
        for (const auto& slot : row->Children().back()->Children())
            slots.emplace_back(slot->GetWorldRect().min.x, slot->GetChild(0)->IsActiveSelf() ? '*' : '-');
        // Sorting by the left edge gives the order on screen, whatever the order of the children:
        // two of three stars read "**-" in English and "-**" in Arabic.
        std::ranges::sort(slots);
        std::string lit;
        for (const auto& [x, star] : slots)
            lit += star;
        return lit;
    };
    for (const char* stars : {R"(<Stars count="3"/>)", R"(<Stars count="3" caption="Reset_stars"/>)"}) {
        Node* row = Build(stars);
        // A count above the number of slots, here 9 of 3, lights them all.
        for (const auto& [count, expected] : {std::pair{2, "**-"}, {0, "---"}, {9, "***"}})
            EXPECT_EQ(litOf(row, count), expected) << stars;
        Text::SetLanguage("ar");
        for (const auto& [count, expected] : {std::pair{2, "-**"}, {0, "---"}, {9, "***"}})
            EXPECT_EQ(litOf(row, count), expected) << stars << " in Arabic";
        // Without this the next row, and any later test, would be laid out in Arabic.
        Text::SetLanguage("en");
    }
}

TEST_F(Widgets, CountdownFollowsTheDeviceClockAndEndsOnce)
{
    DateTime now(2026, 3, 1);
    // The clock reads the local variable by reference, so the previous source has to be back
    // before this test returns.
    const auto previous = DateTime::SetSource([&now] { return now; });
    Node* timer = Build(R"(<Timer clock="short"/>)");
    const Text* label = timer->GetComponentInChildren<Text>();
    int ends = 0;
    timer->GetComponent<Countdown>()->Start(now.AddSeconds(90), [&ends] { ++ends; });
    EXPECT_EQ(label->GetText(), "01:30");

    now = now.AddHours(1);
    // The clock has jumped far past the end. The label stops at zero instead of going negative,
    // and three frames must not call the end callback three times.
    Step(3);
    EXPECT_EQ(label->GetText(), "00:00");
    EXPECT_EQ(ends, 1);
    DateTime::SetSource(previous);
}

TEST_F(Widgets, BirdCrossesRestsAndStartsAgain)
{
    const Node* bird = Build(R"(<UIBird from="-300 0" to="300 0" rest="1"><Rect id="m_transRootBird"/></UIBird>)");
    EXPECT_EQ(bird->GetChild(0)->GetScale().x, -1);
    // The waits add up. At 1.5 s the bird is halfway, so it covers 600 units in 3 s; at 3.5 s it
    // rests at 300; the rest ends at 4 s, and at 4.5 s it is 100 units into its next crossing, at
    // -200.
    for (const auto& [wait, x] : {std::pair{1.5, 0}, {2.0, 300}, {1.0, -200}}) {
        Play(wait);
        EXPECT_NEAR(bird->GetLocalPosition().x, x, 12);
    }
}

TEST_F(Widgets, PinchZoomsAboutTheFingersAndDoesNotPan)
{
    Node* node = Build(R"(<ScrollViewPinchable scroll="both" size="600"><Rect size="600"/></ScrollViewPinchable>)");
    auto* view = node->GetComponent<ScrollViewPinchable>();
    const auto touch = [this](std::vector<Vec2> fingers) {
        Input::Get().Post({.kind = Kind::Touches, .touches = std::move(fingers)});
        Step();
    };
    touch({Middle - Vec2{50, 0}, Middle + Vec2{50, 0}});
    // The fingers go from 100 to 300 units apart, which asks for three times the size, but the
    // zoom stops at 2.
    touch({Middle - Vec2{150, 0}, Middle + Vec2{150, 0}});
    // One finger of the pinch stays down, and its drag must not pan. Zooming 600 units to double
    // about the middle gives an offset of 2 * 300 - 300 = 300, and it has to stay there.
    touch({Middle});
    Drag(Middle, Middle + Vec2{200, 0});
    Play(1);
    EXPECT_EQ(view->GetZoom(), 2);
    EXPECT_NEAR(view->GetOffset().x, 300, 1);

    // With all fingers lifted the pinch is over, and the same drag pans again.
    touch({});
    Drag(Middle, Middle + Vec2{200, 0});
    EXPECT_LT(view->GetOffset().x, 200);

    // The wheel cannot zoom out below 1; one notch the other way adds a tenth.
    view->OnWheel(-9);
    EXPECT_EQ(view->GetZoom(), 1);
    view->OnWheel(1);
    EXPECT_FLOAT_EQ(view->GetZoom(), 1.1f);
}

TEST(Durations, UseTheLargestUnit)
{
    for (const auto& [minutes, text] : {std::pair{30, "30m"}, {60, "1h"}, {90, "1.5h"}, {1440, "1d"}, {2160, "1.5d"}})
        EXPECT_EQ(FormatTicketTime(minutes), text);
    EXPECT_EQ(FormatClock(TimeSpan(23, 59, 59)), "23:59:59");
    EXPECT_EQ(FormatClock(TimeSpan(1, 2, 3, 4)), "1d 02:03:04");
    // A time already past reads as zero, not as a negative clock.
    EXPECT_EQ(FormatClock(-TimeSpan(0, 0, 5)), "00:00:00");
}

/// Told every frame, it reads as formatting every frame would, also where seven digits round a time up to a half.
TEST(Durations, SecondsLeftReadAsTheirFormat)
{
    std::vector<float> times;
    for (float left = 61; left >= 0; left -= 1 / 60.0f)
        times.push_back(left);
    const float underHalf = std::nextafter(23.5f, 0.0f);
    // The order matters, since one SecondsLeftText is told all the times in turn. It moves between
    // 23.4 and values just under 23.5 and back, so a text kept from the time before would show up
    // where the rounding changes.
    times.insert(times.end(), {23.4f, underHalf, 23.4f, std::nextafter(underHalf, 0.0f), 23.6f, 23.5f, 22.9f, -0.2f});
    SecondsLeftText text;
    // The minutes are fixed at 0, so 61 seconds read "00:61".
    for (const float left : times)
        EXPECT_EQ(text.Of(left), Format("{0:00}:{1:00}", 0, left)) << left;
}

} // namespace
