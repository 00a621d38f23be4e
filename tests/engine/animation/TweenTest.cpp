/*
 * Runs tweens on a node of a headless engine, stepping it by hand and comparing the node's values
 * with those worked out for that moment. Completions are counted through one shared callback, so a
 * test can tell a tween that ended from one that was killed or lost its target. Several tests
 * start a second tween on a property already in motion, to fix which of the two wins and whether
 * the loser still completes.
 */
#include "engine/animation/Tween.h"

#include "engine/Engine.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"

#include <gmock/gmock.h>

namespace {

class TweenTest : public testing::Test {
protected:
    void Play(double seconds)
    {
        // A 64th is exact in binary, so the sum of frames has no rounding error: Play(0.25) is
        // exactly 16 steps.
        constexpr double Frame = 1.0 / 64;
        for (double played = 0; played < seconds; played += Frame)
            m_engine.Step(Frame);
    }

    // Declared first, so the engine exists before the node is created under its root.
    Engine m_engine{{.isHeadless = true}};
    Node* m_node = Node::Create("Target", &m_engine.Root());
    int m_completions = 0;
    Callback<> m_count{[this] { ++m_completions; }};
};

} // namespace

TEST_F(TweenTest, SetsOffAfterItsDelayAndFollowsGameTime)
{
    Tween::MoveX(m_node, 10, 1).SetEase(Ease::InCubic).SetDelay(0.5f).OnComplete(m_count);
    Tween::MoveY(m_node, 4, 2).SetEase(Ease::Linear);
    Play(0.25);
    // The move along x is still in its delay and takes its start only when it sets off, here from
    // 2. At 1 second it is half way: 2 + 8 * 0.5^3 = 3. The move along y is already running and
    // overrides the 0 set here, reaching 2.
    m_node->SetPosition(Vec2{2, 0});
    Play(0.75);
    EXPECT_EQ(m_node->GetPosition(), Vec3(3, 2, 0));

    Time::SetScale(0);
    Play(1);
    EXPECT_EQ(m_completions, 0);
    Time::SetScale(1);
    Play(1);
    EXPECT_EQ(m_node->GetPosition(), Vec3(10, 4, 0));
    EXPECT_EQ(m_completions, 1);
}

TEST_F(TweenTest, EndsSilentlyWhenKilledOrWhenItsTargetDies)
{
    Tween::Scale(m_node, 2, 0.25f).OnComplete(m_count).Kill();
    const Tween move = Tween::MoveX(m_node, 10, 1).OnComplete(m_count);
    Play(0.5);
    m_node->Destroy();
    Play(1);
    EXPECT_FALSE(move.IsRunning());
    EXPECT_EQ(m_completions, 0);
}

TEST_F(TweenTest, TheLaterOfTwoWinsAndPunchesDoNotAddUp)
{
    Tween::Scale(m_node, 5, 2).OnComplete(m_count);
    Play(0.5);
    // Ends at 1 second, while the longer tween runs on to 2. That one no longer sets the scale,
    // yet it still completes, which is the one completion counted.
    Tween::Scale(m_node, 1, 0.5f);
    Play(2);
    EXPECT_EQ(m_node->GetScale(), Vec2(1));
    EXPECT_EQ(m_completions, 1);

    Tween::PunchScale(m_node, 1, 0.3f);
    Play(0.1);
    EXPECT_GT(m_node->GetScale().x, 1.9f);
    // Starts while the node is still enlarged. Ending at 1 shows that it returns to the scale from
    // before the first punch.
    Tween::PunchScale(m_node, 1, 0.3f);
    Play(1);
    EXPECT_EQ(m_node->GetScale(), Vec2(1));
}

TEST_F(TweenTest, AYoyoPathReportsItsWaypointsOutAndBack)
{
    std::vector<int> reached;
    Tween::Path(m_node, {{0, 0}, {4, 1}, {-4, 2}, {4, 3}}, 1, [&](int index) { reached.push_back(index); })
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(m_count);
    Play(1);
    EXPECT_EQ(m_node->GetPosition(), Vec3(4, 3, 0));
    Play(1.5);
    // The turning point, waypoint 3, is reported once, not once for each direction.
    EXPECT_THAT(reached, testing::ElementsAre(0, 1, 2, 3, 2, 1, 0));
    EXPECT_EQ(m_completions, 1);
}

TEST_F(TweenTest, OpacityColourAndCameraSizeReachTheirEndsAndALaterTweenWinsItsPart)
{
    auto* image = m_node->AddComponent<Image>();
    auto* camera = Node::Create("Eye", &m_engine.Root())->AddComponent<Camera>();
    Tween::Opacity(m_node, 0.25f, 0.5f);
    Tween::Tint(image, Color::FromRgb(0xFF0000, 0.8f), 1);
    Play(0.5);
    EXPECT_EQ(m_node->GetOpacity(), 0.25f);
    Tween::Fade(image, 0.5f, 0.25f);
    Tween::CameraSize(camera, 3.2f, 0.5f).SetUnscaled();
    // Stops the fade but not the unscaled camera tween, which reaches its end meanwhile.
    Time::SetScale(0);
    Play(1);
    EXPECT_EQ(camera->GetSize(), 3.2f);
    EXPECT_GT(image->GetColor().a, 0.5f);
    Time::SetScale(1);
    Play(1);
    EXPECT_EQ(image->GetColor(), Color::FromRgb(0xFF0000, 0.5f)) << "the fade takes the alpha over from the tint";

    Tween::Move(m_node, Vec2{8, 8}, 1);
    Play(0.5);
    Tween::MoveX(m_node, -1, 0.25f);
    Play(1);
    EXPECT_EQ(m_node->GetPosition(), Vec3(-1, 8, 0)) << "the later one wins its axis only";

    Tween::Path(m_node, {{0, 0}, {4, 4}}, 1).SetEase(Ease::Linear);
    Play(0.5);
    Tween::MoveY(m_node, -3, 0.25f);
    Play(1);
    EXPECT_EQ(m_node->GetPosition(), Vec3(4, -3, 0)) << "also on a path";
}

TEST_F(TweenTest, RestartLoopsStartOverAndCompleteOnce)
{
    Tween::MoveX(m_node, 4, 0.5f).SetEase(Ease::Linear).SetLoops(3).OnComplete(m_count);
    // Half way through the second of three passes, so x is back at 2 after having reached 4.
    Play(0.75);
    EXPECT_NEAR(m_node->GetPosition().x, 2, 0.1);
    Play(0.5);
    EXPECT_EQ(m_completions, 0);
    Play(0.5);
    EXPECT_EQ(m_node->GetPosition().x, 4);
    EXPECT_EQ(m_completions, 1);

    const Tween forever = Tween::MoveY(m_node, 1, 0.1f).SetLoops(Tween::Forever);
    Play(5);
    EXPECT_TRUE(forever.IsRunning());
    forever.Kill();
    EXPECT_FALSE(forever.IsRunning());
}
