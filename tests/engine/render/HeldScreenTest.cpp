#include "engine/widgets/ScrollView.h"
#include "support/DrawingFixture.h"

#include <fmt/format.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool IsSanitized = true;
#else
constexpr bool IsSanitized = false;
#endif

/// A farm that is on screen, and a screen over it that opens with a picture not drawn before.
class HeldScreenTest : public DrawingFixture {
protected:
    explicit HeldScreenTest(bool spreadsOpenings = true)
        // However busy the machine, it waits for its pictures.
        : DrawingFixture({.isHeadless = true, .spreadsOpenings = spreadsOpenings, .longestHoldSeconds = 60})
    {
        AddPicture("farm", 20, "<rect width='20' height='20' fill='#00f'/>");
        AddPicture("screen", 20, "<rect width='20' height='20' fill='#f00'/>");
        Show("<Image sprite='farm' size='100' x='-100'/>");
        Draw();
        m_farm = Count(Blue);
    }

    Node* Open()
    {
        Node* screen = Show("<Image sprite='screen' size='100' x='100'/>");
        m_engine.GetDisplay().HoldUntilReady(*screen);
        return screen;
    }
    bool IsHolding() { return m_engine.GetDisplay().IsHolding(); }

    int m_farm = 0;
};

class ScreenTest : public HeldScreenTest {
protected:
    ScreenTest() : HeldScreenTest(false) {}
};

TEST_F(HeldScreenTest, AScreenIsShownOnceItsPicturesAreReadyAndTheFramesMeanwhileDrawTheRest)
{
    ASSERT_GT(m_farm, 0);
    Node* screen = Open();
    // The frame in which it opens only draws the rest; the next finds what it lacks.
    Draw();
    size_t made = Draw().rastersMade;
    EXPECT_EQ(Count(Red), 0);
    EXPECT_EQ(Count(Blue), m_farm);
    EXPECT_TRUE(IsHolding());

    // Its picture reaches the atlas in one frame, and the screen shows in the next, which makes nothing itself.
    size_t madeBefore = made;
    for (int frames = 0; IsHolding() && frames < 500; ++frames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        madeBefore = std::exchange(made, Draw().rastersMade);
        EXPECT_EQ(Count(Blue), m_farm);
    }
    EXPECT_FALSE(IsHolding());
    EXPECT_EQ(Count(Red), m_farm);
    EXPECT_EQ(made, madeBefore);

    // Opened again with its picture ready, it is drawn in the next frame; and one that drawing does not reach is let
    // go there.
    screen->SetActive(false);
    Draw();
    screen->SetActive(true);
    m_engine.GetDisplay().HoldUntilReady(*screen);
    Draw();
    EXPECT_EQ(Count(Red), 0);
    Draw();
    EXPECT_EQ(Count(Red), m_farm);
    screen->SetActive(false);
    m_engine.GetDisplay().HoldUntilReady(*screen);
    Draw();
    Draw();
    EXPECT_FALSE(IsHolding());
}

TEST_F(HeldScreenTest, ItsNewGlyphsAreDrawnInTheFramesAfterTheOneThatFindsThemAndItShowsWithTheLast)
{
    // More letters than a frame draws on the spot; and then a screen of many words, more than a frame's hand-over
    // draws.
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz";
    std::string wordy;
    for (int size = 30; size <= 80; size += 10)
        wordy += fmt::format("<Text text='{}' fontSize='{}' color='#FF0000' width='700' x='0' y='0'/>", letters, size);
    for (const std::string& elements :
         {fmt::format("<Text text='{}' fontSize='30' color='#FF0000' width='700' x='0' y='-200'/>", letters), wordy}) {
        SCOPED_TRACE(elements.size());
        Node* screen = Show(elements);
        m_engine.GetDisplay().HoldUntilReady(*screen);
        Draw();
        const size_t before = m_engine.GetDisplay().Statistics().rastersMade;
        size_t made = Draw().rastersMade;
        EXPECT_EQ(Count(Red), 0);
        EXPECT_LT(made - before, 26u);

        // Glyphs alone make no textures, so the screen shows in the frame that draws the last of them.
        int framesDrawing = 0;
        for (int frames = 0; IsHolding() && frames < 1000; ++frames) {
            made = Draw().rastersMade;
            EXPECT_EQ(Count(Red) > 0, !IsHolding());
            ++framesDrawing;
        }
        EXPECT_FALSE(IsHolding());
        EXPECT_GT(Count(Red), 0);
        EXPECT_EQ(Draw().rastersMade, made);
        if (elements == wordy) {
            EXPECT_GT(framesDrawing, 1) << made - before << " glyphs";
        }
        screen->SetActive(false);
        Draw();
    }
}

TEST_F(HeldScreenTest, APictureFoundBrokenWhileAHeldScreenWaitsForItIsReportedOnce)
{
    AddPicture("torn", 20, "\n<g></h>");
    Node* screen = Show("<Image sprite='torn' size='100' x='100'/>");
    m_engine.GetDisplay().HoldUntilReady(*screen);
    Draw();
    // The frame that hands the held screen's picture to the threads draws it for the farm too, at another size, and
    // finds it broken while those threads read it.
    Show("<Image sprite='torn' size='60' x='-100' y='200'/>");
    Draw();
    for (int frames = 0; IsHolding() && frames < 500; ++frames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Draw();
    }
    EXPECT_FALSE(IsHolding());
    EXPECT_THAT(m_log.Errors(), testing::ElementsAre(testing::HasSubstr("torn.svg:2")));
    m_log.Clear();
}

TEST_F(HeldScreenTest, WhatAListIsAboutToScrollIntoViewIsDrawnAheadAndAHeldScreenShowsWithIt)
{
    enum class Ask { Ahead, Fling, Held };
    for (const Ask ask : {Ask::Ahead, Ask::Fling, Ask::Held}) {
        SCOPED_TRACE(static_cast<int>(ask));
        // Eight pictures of a view's height each, one below the other, seven of them out of view; new for each case.
        constexpr float Side = 300;
        std::string column;
        for (int index = 0; index < 8; ++index) {
            const std::string name = fmt::format("row{}_{}", static_cast<int>(ask), index);
            AddPicture(name, 20, fmt::format("<rect width='20' height='20' fill='#{:06x}'/>", index + 1));
            column += fmt::format("<Image sprite='{}' size='{}'/>", name, Side);
        }
        Node* screen =
            Show(fmt::format("<ScrollView size='{}'><Column width='fill'>{}</Column></ScrollView>", Side, column));
        auto* view = screen->GetComponentInChildren<ScrollView>();
        const float end = view->MaxOffset().y;
        float to = end;
        if (ask == Ask::Held) {
            // Opened with a move to its end, as a screen that scrolls to a section does.
            m_engine.GetDisplay().HoldUntilReady(*screen);
            view->LookAhead({0, to});
        }
        size_t before = Draw().rastersMade;
        if (ask == Ask::Ahead) {
            view->LookAhead({0, to});
        } else if (ask == Ask::Fling) {
            // A quick flick upward; frames drawn at no time since leave it where it was let go.
            Drag({360, 500}, {360, 700}, 4);
            to = std::min(view->GetOffset().y + view->GetVelocity().y / std::log(10.0f), end);
            ASSERT_GT(to, 3 * Side);
        }
        // Every picture on the way, but the first, which the frame before drew unless the screen is held.
        const size_t wanted = static_cast<size_t>(std::ceil(to / Side)) + (ask == Ask::Held ? 1 : 0);
        if (ask == Ask::Held)
            before = m_engine.GetDisplay().Statistics().rastersMade;
        size_t made = before;
        // A held screen shows with all of them; otherwise the frames go on meanwhile.
        const auto isWaiting = [&] { return ask == Ask::Held ? IsHolding() : made - before < wanted; };
        for (int frames = 0; isWaiting() && frames < 500; ++frames) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            made = Draw().rastersMade;
            if (IsHolding()) {
                EXPECT_EQ(Count(0x000001), 0);
            }
        }
        EXPECT_FALSE(IsHolding());
        EXPECT_EQ(made - before, wanted);
        EXPECT_GT(Count(0x000001) + Count(0x000002), 0);

        // The way there draws nothing more.
        if (ask == Ask::Fling) {
            for (int frames = 0; glm::length(view->GetVelocity()) > 0 && frames < 600; ++frames)
                EXPECT_EQ(Draw(1.0 / 60).rastersMade, made) << "at " << view->GetOffset().y;
            EXPECT_GT(view->GetOffset().y, 3 * Side);
        } else {
            for (float offset = 0; offset <= to; offset += Side / 4) {
                view->SetOffset({0, offset});
                EXPECT_EQ(Draw().rastersMade, made) << "at " << offset;
            }
        }
        screen->SetActive(false);
        Draw();
    }
}

/// The nice value of this process's threads of that name, or none.
std::vector<int> NiceValuesOf(std::string_view name)
{
    std::vector<int> values;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream file(task.path() / "stat");
        const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const size_t open = stat.find('('), close = stat.rfind(')');
        if (open == std::string::npos || close == std::string::npos || stat.substr(open + 1, close - open - 1) != name)
            continue;
        // After the name in brackets, the nice value is the seventeenth field.
        std::istringstream fields(stat.substr(close + 1));
        std::string field;
        for (int index = 0; index < 17 && fields >> field; ++index) {
        }
        if (fields)
            values.push_back(std::stoi(field));
    }
    return values;
}

/// A green picture that takes its threads a while to draw.
std::string Rings(int count = 4000)
{
    std::string rings;
    for (int index = 0; index < count; ++index)
        rings += fmt::format("<circle cx='{}' cy='{}' r='{}' fill='none' stroke='#0f0' stroke-width='0.7'/>",
                             index % 20 * 5, index / 20 % 20 * 5, 3 + index % 7);
    return rings;
}

TEST_F(HeldScreenTest, ItsPicturesAreDrawnByThreadsThatGiveWayToTheFrames)
{
    AddPicture("rings", 100, Rings());
    Node* screen = Show("<Image sprite='rings' size='700'/>");
    m_engine.GetDisplay().HoldUntilReady(*screen);
    const int own = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    Draw();
    Draw();
    ASSERT_TRUE(IsHolding());
    std::vector<int> helpers = NiceValuesOf("drawing ahead");
    for (int looks = 0; helpers.empty() && looks < 5000; ++looks) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        helpers = NiceValuesOf("drawing ahead");
    }
    EXPECT_THAT(helpers, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(helpers, testing::Each(std::min(own + 10, 19)));
    for (int frames = 0; IsHolding() && frames < 2000; ++frames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Draw();
    }
    EXPECT_FALSE(IsHolding());
    EXPECT_GT(Count(Green), 0);
    // The frame's own drawing and this thread keep their place.
    EXPECT_EQ(getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())), own);
}

TEST_F(HeldScreenTest, ALongWayAheadIsPaintedOverSeveralFramesAndTheScreenShowsWithAllOfIt)
{
    // Two thousand small pictures in a column, a thousand views' way: painting each place walks all of them. A build
    // with sanitizers paints a hundred times slower, so it goes a shorter way, to stay within the hold, and does not
    // time its frames.
    constexpr float Side = 30, Row = 15;
    constexpr int Rows = IsSanitized ? 300 : 2000;
    AddPicture("tick", 20, "<rect width='20' height='20' fill='#00f'/>");
    AddPicture("last", 20, "<rect width='20' height='20' fill='#f00'/>");
    std::string column;
    for (int index = 0; index < Rows; ++index)
        column += fmt::format("<Image sprite='{}' size='{}'/>", index == Rows - 1 ? "last" : "tick", Row);
    Node* screen =
        Show(fmt::format("<ScrollView size='{}'><Column width='fill'>{}</Column></ScrollView>", Side, column));
    auto* view = screen->GetComponentInChildren<ScrollView>();
    m_engine.GetDisplay().HoldUntilReady(*screen);
    view->LookAhead(view->MaxOffset());
    Draw();

    // No frame paints much more than its share; the screen waits for the whole way, to the picture at its end.
    double slowest = 0, all = 0;
    size_t made = 0, madeBefore = 0;
    for (int frames = 0; IsHolding() && frames < 2000; ++frames) {
        const auto start = std::chrono::steady_clock::now();
        madeBefore = std::exchange(made, Draw().rastersMade);
        const double took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        slowest = std::max(slowest, took);
        all += took;
    }
    EXPECT_FALSE(IsHolding());
    EXPECT_EQ(made, madeBefore);
    if (!IsSanitized) {
        EXPECT_LT(slowest, all / 2) << "of " << all << " ms";
    }
    view->SetOffset(view->MaxOffset());
    EXPECT_EQ(Draw().rastersMade, made);
    EXPECT_GT(Count(Red), 0);
}

TEST_F(HeldScreenTest, WhatIsFoundAheadWhileItsPicturesAreDrawnIsDrawnAfterThemAndItShowsWithBoth)
{
    // A large picture, and a list whose way down is asked for while the threads draw it.
    constexpr float Side = 100;
    AddPicture("rings", 100, Rings(20000));
    std::string column;
    for (int index = 0; index < 4; ++index) {
        AddPicture(fmt::format("below{}", index), 20, "<rect width='20' height='20' fill='#f00'/>");
        column += fmt::format("<Image sprite='below{}' size='{}'/>", index, Side);
    }
    Node* screen = Show(fmt::format("<Image sprite='rings' size='700' y='250'/><ScrollView size='{}' y='-300'><Column "
                                    "width='fill'>{}</Column></ScrollView>",
                                    Side, column));
    auto* view = screen->GetComponentInChildren<ScrollView>();
    m_engine.GetDisplay().HoldUntilReady(*screen);
    Draw();
    Draw();
    view->LookAhead(view->MaxOffset());
    size_t made = 0, madeBefore = 0;
    for (int frames = 0; IsHolding() && frames < 2000; ++frames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        madeBefore = std::exchange(made, Draw().rastersMade);
    }
    EXPECT_FALSE(IsHolding());
    EXPECT_EQ(made, madeBefore);
    EXPECT_GT(Count(Green), 0);
    for (float offset = 0; offset <= view->MaxOffset().y; offset += Side / 2) {
        view->SetOffset({0, offset});
        EXPECT_EQ(Draw().rastersMade, made) << "at " << offset;
    }
}

TEST_F(ScreenTest, UnlessOpeningsAreSpreadAScreenIsDrawnInTheFrameItOpens)
{
    Open();
    EXPECT_FALSE(IsHolding());
    Draw();
    EXPECT_EQ(Count(Red), m_farm);
}

} // namespace

TEST_F(HeldScreenTest, AListThatAFingerStartsToMoveDrawsAheadWhatLiesOnEitherSide)
{
    // Seven pictures of a view's height each, one below the other; the view shows the middle one.
    constexpr float Side = 300;
    std::string column;
    for (int index = 0; index < 7; ++index) {
        const std::string name = fmt::format("touched{}", index);
        AddPicture(name, 20, fmt::format("<rect width='20' height='20' fill='#{:06x}'/>", index + 1));
        column += fmt::format("<Image sprite='{}' size='{}'/>", name, Side);
    }
    Node* screen =
        Show(fmt::format("<ScrollView size='{}'><Column width='fill'>{}</Column></ScrollView>", Side, column));
    auto* view = screen->GetComponentInChildren<ScrollView>();
    view->SetOffset({0, 3 * Side});
    const size_t before = Draw().rastersMade;
    ASSERT_GT(Count(0x000004), 0);

    // The finger comes down and starts to move, and then holds still: the pictures above and below come meanwhile.
    const auto send = [this](DisplayEvent::Kind kind, Vec2 position) {
        Input::Get().Post({kind, position});
        Step();
    };
    constexpr Vec2 Finger{360, 640};
    send(DisplayEvent::Kind::PointerDown, Finger);
    send(DisplayEvent::Kind::PointerMove, Finger + Vec2{0, 20});
    size_t made = before;
    for (int frames = 0; made - before < 2 && frames < 500; ++frames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        made = Draw().rastersMade;
    }
    EXPECT_EQ(made - before, 2u);

    // Moved most of a view either way, the list draws nothing on the spot.
    for (const float along : {0.6f, 0.2f, -0.4f, -0.6f}) {
        send(DisplayEvent::Kind::PointerMove, Finger + Vec2{0, along * Side});
        EXPECT_EQ(Draw().rastersMade, made) << "at " << view->GetOffset().y;
    }
    EXPECT_GT(Count(0x000003) + Count(0x000005), 0);
    send(DisplayEvent::Kind::PointerUp, Finger);
    screen->SetActive(false);
    Draw();
}
