/*
 * Tests the typewriter label, the click receiver and the button's burst on nodes built from short
 * markup. The typewriter tests follow the shown text, the count of finished messages and the sizes
 * of the label and its box, while Play moves time on and a tap in the middle completes the typing.
 */
#include "engine/text/Text.h"
#include "shell/widgets/EventTriggerOnClick.h"
#include "shell/widgets/TypeWriterEffect.h"
#include "support/EngineFixture.h"
#include "support/TestPlatform.h"

namespace {

constexpr Vec2 Middle{360, 640};

// The platform is the first base, so it exists before the engine fixture is built and outlasts it.
class TypeWriterTest : public TestPlatform, public EngineFixture {
protected:
    // The box is 50 larger than the label in both directions, a margin the checks below rely on.
    // It must stay the first member, as the next two are found through it.
    Node* m_box = Build(R"(<Rect size="450 130"><Text component="TypeWriterEffect" size="400 80"/></Rect>)");
    Text& m_label = *m_box->GetComponentInChildren<Text>();
    TypeWriterEffect& m_writer = *m_box->GetComponentInChildren<TypeWriterEffect>();
    int m_ends = 0;
    Callback<> m_count{[this] { ++m_ends; }};
};

using WidgetsTest = EngineFixture;

/// The largest whole font size from 30 down to 25 at which a text fits a box; 25 when none does.
float SizeThatFits(Text& scratch, const std::string& text, Vec2 box)
{
    scratch.SetText(text);
    float size = 30;
    // The size is lowered and applied before each new measurement: a text too tall at 30 and 29
    // but not at 28 returns 28.
    for (scratch.SetFontSize(size); size > 25 && scratch.PreferredHeight(box.x) > box.y; scratch.SetFontSize(--size)) {
    }
    return size;
}

} // namespace

TEST_F(TypeWriterTest, TypesByCharacterAndPausesAfterTheOneThatFollowsAComma)
{
    m_writer.ShowMessage("양, 메", 0.5f, m_count);
    Step();
    EXPECT_EQ(m_label.GetText(), "양");
    Play(0.3);
    // The pause comes after the space, not the comma, so both are visible before the wait. Each
    // Korean syllable is several bytes long and must appear whole.
    EXPECT_EQ(m_label.GetText(), "양, ");
    Play(0.4);
    EXPECT_EQ(m_label.GetText(), "양, 메");
    // The text is complete, but the callback still waits for the half second given to ShowMessage.
    EXPECT_EQ(m_ends, 0);
    Play(0.2);
    EXPECT_EQ(m_ends, 1);
    EXPECT_EQ(m_box->GetSize(), Vec2(450, 130));
}

TEST_F(TypeWriterTest, ATapShowsTheRestAndANewMessageDropsTheOld)
{
    std::string speech;
    for (int sentence = 0; sentence < 8; ++sentence)
        speech += "All sheep are fine. ";
    m_writer.ShowMessage("Never finished", 0, m_count);
    Play(0.2);
    m_writer.ShowMessage(speech, 5, m_count);
    Play(0.2);
    Tap(Middle);
    Play(0.2);
    EXPECT_EQ(m_label.GetText(), speech);
    // Both messages share the counter, so 1 means the dropped one never reported. The tap also
    // cuts short the new message's wait of five seconds.
    EXPECT_EQ(m_ends, 1);
    EXPECT_GT(m_box->GetSize().y, 130);
    EXPECT_EQ(m_label.GetFittedFontSize(), 25);
}

TEST_F(TypeWriterTest, TheBoxKeepsTheSizeThatFitsGrowsAStepForASmallerOneAndNeverCutsALine)
{
    Text& scratch = *Build(R"(<Text size="400 80"/>)")->GetComponent<Text>();
    bool sawShrink = false;
    const std::string story =
        "The woolly sheep of the meadow ate the clover and then it slept in the sun until the evening "
        "came over the hill and the farmer called them all home to the warm barn for the night.";
    // The growing text passes from fitting at 30, through the sizes between, to the smallest. At
    // 25 only the last check applies, because SizeThatFits also returns 25 when nothing fits.
    for (std::size_t letters = 4; letters <= story.size(); letters += 2) {
        const std::string speech = story.substr(0, letters);
        SCOPED_TRACE(speech);
        const float fits = SizeThatFits(scratch, speech, {400, 80});
        m_writer.ShowMessage(speech, 0, m_count);
        Play(0.1);
        Tap(Middle);
        Play(0.1);
        if (fits == 30) {
            EXPECT_EQ(m_box->GetSize(), Vec2(450, 130));
        } else if (fits > 25) {
            // One step taller at the size that already fitted the first box.
            sawShrink = true;
            EXPECT_EQ(m_label.GetFittedFontSize(), fits);
            EXPECT_EQ(m_box->GetSize(), Vec2(450, 145));
        }
        EXPECT_LE(m_label.PreferredHeight(400), m_box->GetSize().y - 50);
    }
    // Without this, a change of font could leave the middle case unvisited and the test would
    // still pass.
    EXPECT_TRUE(sawShrink);
}

TEST_F(WidgetsTest, AClickReceiverHearsNothingWhileItsColliderIsOff)
{
    auto* trigger = Build(R"(<EventTriggerOnClick size="100"/>)")->GetComponent<EventTriggerOnClick>();
    int clicks = 0;
    trigger->AddListener([&] { ++clicks; });
    Tap(Middle);
    trigger->SetCollider(false);
    Tap(Middle);
    // The first tap proves that the receiver works, so the missing second click is due to the
    // collider.
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, AButtonsBurstLastsASecondFromTheLastClick)
{
    Node* button = Build(R"(<Rect component="Button ButtonEffect" size="100"><Rect id="m_objParticle"/></Rect>)");
    const Node* burst = button->Find("m_objParticle");
    EXPECT_FALSE(burst->IsActiveSelf());
    // The second check falls 1.4 seconds after the first click but 0.7 after the second, so the
    // burst is still on only if a click restarts its second. The last check comes 1.1 seconds
    // after it.
    for (int click = 0; click < 2; ++click) {
        Tap(Middle);
        Play(0.7);
        EXPECT_TRUE(burst->IsActiveSelf());
    }
    Play(0.4);
    EXPECT_FALSE(burst->IsActiveSelf());
}
