#include "support/DrawingFixture.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

namespace {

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

TEST_F(ScreenTest, UnlessOpeningsAreSpreadAScreenIsDrawnInTheFrameItOpens)
{
    Open();
    EXPECT_FALSE(IsHolding());
    Draw();
    EXPECT_EQ(Count(Red), m_farm);
}

} // namespace
