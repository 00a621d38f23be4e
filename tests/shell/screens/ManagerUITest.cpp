/*
 * Opens and closes probe screens through ManagerUI and checks their order, the dimmer behind them,
 * the back key, callbacks, fades and listeners. The probes count the calls they receive, so a test
 * can tell a proper close from a mere removal. Input and animation take effect when frames are
 * stepped or played. One fixture looks at the node tree, the other counts drawn pixels to see when
 * a screen and its dimmer appear.
 */
#include "shell/screens/ManagerUI.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "support/DrawingFixture.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

/// Counts what happens to it.
class UIProbe : public BaseUI {
public:
    int opened = 0;
    int closed = 0;
    int disabled = 0;

private:
    void Open() override { ++opened; }
    void Close() override { ++closed; }
    void OnDisable() override { ++disabled; }
};
// A type of its own makes this a separate screen to the manager, with the same counters.
class UIOtherProbe : public UIProbe {};
// Neither registered nor given a template, so opening it has to fail.
class UIAbsentProbe : public UIProbe {};
REGISTER_COMPONENT(UIProbe);
REGISTER_COMPONENT(UIOtherProbe);

namespace {

class ManagerUITest : public EngineFixture {
protected:
    ManagerUITest()
    {
        // The event at the end of the clip is what leads to Open() when the screen is animated.
        AddAsset("UI/UIProbe.xml", R"(<Rect component="UIProbe">
            <Clip name="Open" length="0.25"><Event time="0.25" call="OnOpenAnimationEnd"/></Clip></Rect>)");
        AddAsset("UI/Default/UIOtherProbe.xml", R"(<Rect component="UIOtherProbe"/>)");
        m_ui.SetUseCancelKey(true);
        m_ui.OnBackKeyUnhandled.Add([this] { ++m_unhandled; });
    }

    // The key is only queued by Post; the step lets the manager act on it.
    void Back()
    {
        Input::Get().Post({.kind = DisplayEvent::Kind::Back});
        Step();
    }

    // The dimmer lies directly beneath the screen it belongs to, so its next sibling is that
    // screen. Null means that the dimmer is hidden.
    Node* NodeAboveDimmer() const
    {
        const Node* dimmer = m_ui.GetBackground()->GetNode();
        return dimmer->IsActiveSelf() ? dimmer->GetParent()->GetChild(dimmer->GetSiblingIndex() + 1) : nullptr;
    }

    static bool TouchesAreBlocked() { return Input::TargetAt({360, 640}); }

    ManagerUI& m_ui = *Managers::UI();
    int m_unhandled = 0;
};

/// A white farm, and a screen over it whose picture has not been drawn before, with openings spread over frames.
class HeldScreenDimmerTest : public DrawingFixture {
protected:
    HeldScreenDimmerTest() : DrawingFixture({.isHeadless = true, .spreadsOpenings = true, .longestHoldSeconds = 60})
    {
        AddPicture("probe", 20, "<rect width='20' height='20' fill='#f00'/>");
        AddAsset("UI/UIProbe.xml", "<Rect component='UIProbe'><Image sprite='probe' size='100'/></Rect>");
        Show("<Image color='#FFFFFF' anchor='fill'/>");
        Draw();
        // The number of white pixels without a dimmer, against which later frames are compared.
        m_farm = Count(White);
    }

    bool IsHolding() { return m_engine.GetDisplay().IsHolding(); }

    int m_farm = 0;
};

} // namespace

TEST_F(HeldScreenDimmerTest, TheDimmerShowsWithItsScreenAndOneAlreadyUpStaysUp)
{
    ASSERT_GT(m_farm, 0);
    OpenUI<UIProbe>({.useAnimation = false, .alpha = 0.5f});
    // At least one frame is drawn before the hold is tested, and the short sleep gives the picture
    // time to get ready. The limit of 500 keeps a hold that does not end from hanging the test.
    for (int frames = 0; frames < 500 && (frames == 0 || IsHolding()); ++frames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Draw();
        // While the red picture is missing the farm must be as bright as before; a dimmer that
        // came early would lower the white count.
        if (Count(Red) == 0) {
            EXPECT_EQ(Count(White), m_farm);
        }
    }
    EXPECT_FALSE(IsHolding());
    EXPECT_GT(Count(Red), 0);
    EXPECT_EQ(Count(White), 0);

    // A second screen over the first: the farm stays dim while it waits.
    AddPicture("other", 20, "<rect width='20' height='20' fill='#0f0'/>");
    AddAsset("UI/Default/UIOtherProbe.xml", "<Rect component='UIOtherProbe'><Image sprite='other' size='50'/></Rect>");
    OpenUI<UIOtherProbe>({.useAnimation = false, .alpha = 0.5f});
    Draw();
    EXPECT_TRUE(IsHolding());
    // The first screen's dimmer must not be taken away while the second screen is held back.
    EXPECT_EQ(Count(White), 0);
}

TEST_F(ManagerUITest, OpenRunsOnceAtTheClipsEndOrAtOnceWithoutAnimation)
{
    // With the time scale at 0 the opening clip must still run to its end.
    Time::SetScale(0);
    const auto* animated = OpenUI<UIProbe>();
    // Multi allows a second UIProbe beside the first, instead of bringing the first forward.
    const auto* still = OpenUI<UIProbe>({.popupType = PopupType::Multi, .useAnimation = false});
    EXPECT_EQ(animated->opened, 0);
    EXPECT_EQ(still->opened, 1);
    Play(1);
    EXPECT_EQ(animated->opened, 1);
    EXPECT_EQ(still->opened, 1);
}

TEST_F(ManagerUITest, TheBackKeyClosesNewestFirstAndTheDimmerFollows)
{
    // Refs turn false once their screen is gone, which a plain pointer could not show.
    const Ref first = OpenUI<UIProbe>({.layer = DisplayLayerType::Top, .alpha = 0.9f});
    const Ref second = OpenUI<UIOtherProbe>();
    const Ref overlay = OpenUI<UIProbe>(OpenOptions::Effect());
    const Ref deaf = OpenUI<UIProbe>({.popupType = PopupType::Multi, .useBackground = false, .isIgnoreEscape = true});
    EXPECT_EQ(NodeAboveDimmer(), second->GetNode());
    EXPECT_EQ(m_ui.GetCountShowUI(), 3);

    Back();
    EXPECT_FALSE(second);
    EXPECT_EQ(NodeAboveDimmer(), first->GetNode());
    // The dimmer also takes over the opacity of the screen it moves back to.
    EXPECT_EQ(m_ui.GetBackground()->GetColor(), Color::Black().WithAlpha(0.9f));
    EXPECT_TRUE(TouchesAreBlocked());

    Back();
    EXPECT_FALSE(first);
    EXPECT_FALSE(TouchesAreBlocked());
    EXPECT_EQ(m_unhandled, 0);

    // Neither the effect nor the screen that ignores escape takes the key, so it is passed on as
    // unhandled.
    Back();
    EXPECT_TRUE(overlay && deaf);
    EXPECT_EQ(m_unhandled, 1);
    m_ui.SetUseCancelKey(false);
    // With the cancel key switched off not even the unhandled signal is sent.
    Back();
    EXPECT_EQ(m_unhandled, 1);
}

TEST_F(ManagerUITest, ASingleScreenComesForwardAndKeepsItsCallbacksOnlyOnTheSameLayer)
{
    int callbacks = 0;
    UIProbe* probe = OpenUI<UIProbe>();
    probe->AddOnClose([&] { ++callbacks; });
    OpenUI<UIOtherProbe>();
    // Opening it again on the same layer gives back the same object, now in front, so the next
    // back key closes it and its callback still runs.
    EXPECT_EQ(OpenUI<UIProbe>(), probe);
    EXPECT_EQ(NodeAboveDimmer(), probe->GetNode());
    Back();
    EXPECT_EQ(callbacks, 1);

    probe = OpenUI<UIProbe>();
    probe->AddOnClose([&] { ++callbacks; });
    OpenUI<UIProbe>({.layer = DisplayLayerType::Global});
    EXPECT_FALSE(m_ui.Contents<UIProbe>(DisplayLayerType::Local_Front));
    EXPECT_TRUE(CloseUI<UIProbe>());
    EXPECT_FALSE(m_ui.Close(probe));
    EXPECT_EQ(probe->closed, 1);
    // Still the 1 from the first half: the callback added before the change of layer has not run.
    EXPECT_EQ(callbacks, 1);
}

TEST_F(ManagerUITest, EmptyingALayerRunsNoCallbacksAndDropsTheListeners)
{
    int heard = 0;
    m_ui.AddEventUIState([&] { ++heard; });
    const UIProbe* swept = OpenUI<UIProbe>();
    OpenUI<UIOtherProbe>({.layer = DisplayLayerType::Global});

    m_ui.CloseAll(DisplayLayerType::Local_Front);
    // Emptying a layer disables its screens without calling Close().
    EXPECT_EQ(swept->closed, 0);
    EXPECT_EQ(swept->disabled, 1);
    EXPECT_TRUE(CloseUI<UIOtherProbe>());
    // The two openings were heard. The close just above was not, because CloseAll had dropped the
    // listener.
    EXPECT_EQ(heard, 2);
}

TEST_F(ManagerUITest, AFadeBlocksTouchesUntilItLiftsAndIgnoresTheTimeScale)
{
    Time::SetScale(0);
    bool hasFaded = false;
    m_ui.EffectFadeScreen(ManagerUI::FadeType::Fade_Out, 0.25f, Color::Clear(), [&] { hasFaded = true; });
    Play(0.3);
    // Even a fade to a clear colour, which shows nothing, keeps touches from the game.
    EXPECT_TRUE(hasFaded && TouchesAreBlocked());
    m_ui.EffectFadeScreen(ManagerUI::FadeType::Fade_In);
    // No frame runs in between: the block lifts as soon as the fade in begins.
    EXPECT_FALSE(TouchesAreBlocked());
}

TEST_F(ManagerUITest, AScreenWithoutATemplateIsReportedAndNotOpened)
{
    LogCapture log;
    EXPECT_EQ(OpenUI<UIAbsentProbe>(), nullptr);
    EXPECT_TRUE(log.Contains("Can't found UIAbsentProbe / UI/Default/UIAbsentProbe"));
    EXPECT_FALSE(TouchesAreBlocked());
}

TEST_F(ManagerUITest, AListenerHearsOnlyWhileItIsActive)
{
    Signal<int> channel;
    std::vector<int> heard;
    UIProbe* probe = OpenUI<UIProbe>();
    ListenWhileActive(channel, probe, [&](int value) { heard.push_back(value); });
    for (const int value : {1, 2, 3}) {
        // The 2 is sent while the probe is inactive and is lost, not kept for later.
        probe->SetActive(value != 2);
        channel.Send(value);
    }
    probe->CloseSelf();
    Step();
    channel.Send(4);
    EXPECT_THAT(heard, testing::ElementsAre(1, 3));
}
