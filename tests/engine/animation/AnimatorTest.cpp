#include "engine/animation/Animator.h"

#include "engine/base/Time.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/scene/Scenes.h"
#include "support/EngineFixture.h"

#include <fmt/core.h>

#include <utility>
#include <vector>

namespace {

struct AnimatorTest : EngineFixture {
    AnimatorTest()
    {
        animator->ExposeToClips("Land", [this] { ++landings; });
    }

    Animator* animator = Build(R"(<Rect><Rect name="Leg" y="5"/><Rect name="Dust" active="false"/>
        <Clip name="Idle" length="1" loop="true"><Transition when="isTired" to="Lie"/></Clip>
        <Clip name="Hop" next="Idle">
          <Track target="Leg" property="y" keys="0: 0; 1: 100 linear"/>
          <Track target="Dust" property="active" keys="0: false; 0.25: true"/>
          <Event time="1" call="Land"/>
        </Clip>
        <Clip name="Lie"><Track property="opacity" keys="0: 1; 0.5: 0.5"/></Clip></Rect>)")
                             ->GetComponent<Animator>();
    Node* leg = animator->GetNode()->Find("Leg");
    Node* dust = animator->GetNode()->Find("Dust");
    int landings = 0;
};

TEST_F(AnimatorTest, PlaysOnTopOfTheRestPoseAndUndoesItself)
{
    animator->Play("Hop");
    EXPECT_EQ(animator->CurrentLength(), 1);
    Play(0.5);
    EXPECT_NEAR(leg->GetPosition().y, 0.55f, 0.001);
    EXPECT_TRUE(dust->IsActiveSelf());
    Play(0.6);
    EXPECT_EQ(landings, 1);
    EXPECT_TRUE(animator->IsPlaying("Idle"));
    EXPECT_NEAR(leg->GetPosition().y, 0.05f, 0.001);
    EXPECT_FALSE(dust->IsActiveSelf());
}

// Each track's value before the state began goes back to its own node and property: a state that carries on with one
// of them keeps the value that the first found.
TEST_F(AnimatorTest, LeavingAStatePutsBackWhatEachOfItsTracksChanged)
{
    Animator* rig = Build(R"(<Rect><Rect name="Dust" active="false"/><Rect name="Leg"/><Clip name="Idle"/>
        <Clip name="Flash"><Track property="opacity" keys="0: 1"/><Track target="Dust" property="active" keys="0: true"/>
          <Track target="Leg" property="x" keys="0: 50"/></Clip>
        <Clip name="Puff"><Track target="Dust" property="active" keys="0: true"/></Clip></Rect>)")
                        ->GetComponent<Animator>();
    Node* root = rig->GetNode();
    Node* dust = root->Find("Dust");
    Node* leg = root->Find("Leg");
    root->SetOpacity(0.6f);
    rig->Play("Flash");
    Play(0.1);
    EXPECT_EQ(root->GetOpacity(), 1);
    EXPECT_TRUE(dust->IsActiveSelf());
    EXPECT_EQ(leg->GetPose().offset.x, 50);

    rig->Play("Puff");
    EXPECT_EQ(root->GetOpacity(), 0.6f);
    EXPECT_TRUE(dust->IsActiveSelf());
    EXPECT_EQ(leg->GetPose().offset.x, 0);
    rig->Play("Idle");
    EXPECT_FALSE(dust->IsActiveSelf());
    EXPECT_EQ(root->GetOpacity(), 0.6f);
}

// What a state undoes is the same for a rig of a few parts and for one of many, whose list is copied another way.
TEST_F(AnimatorTest, LeavingAStateOfManyTracksPutsBackEachOne)
{
    for (const int parts : {3, 40}) {
        SCOPED_TRACE(parts);
        std::string nodes, tracks;
        for (int part = 0; part < parts; ++part) {
            nodes += fmt::format(R"(<Rect name="Part{}" x="{}"/>)", part, part);
            tracks += fmt::format(R"(<Track target="Part{}" property="x" keys="0: 500"/>)", part);
        }
        Animator* rig =
            Build(fmt::format(R"(<Rect>{}<Clip name="Idle"/><Clip name="Spread">{}</Clip></Rect>)", nodes, tracks))
                ->GetComponent<Animator>();
        rig->Play("Spread");
        Play(0.1);
        rig->Play("Spread");
        rig->Play("Idle");
        for (int part = 0; part < parts; ++part)
            EXPECT_EQ(rig->GetNode()->Find(fmt::format("Part{}", part))->GetPose().offset.x, 0) << part;
        rig->GetNode()->Destroy();
        Step();
    }
}

// A track looks first for its keys where it found them in the frame before, and finds the right ones wherever the
// time has gone since: on by a little or a lot, round a loop, or back to a share of the clip.
TEST_F(AnimatorTest, EachFrameFindsTheKeysAroundItsTime)
{
    Animator* rig = Build(R"(<Rect><Clip name="Climb" length="4" loop="true">
        <Track property="x" keys="0: 0; 1: 10 linear; 2: 30 linear; 3: 60 linear; 3.5: 0 step"/></Clip></Rect>)")
                        ->GetComponent<Animator>();
    const Node* root = rig->GetNode();
    rig->Play("Climb");
    struct Frame {
        double seconds;
        float x;
    };
    // At 0.5, 0.75, 1.75, 3.75 (past the last key), 4.5 (round the loop to 0.5), 9 (to 1) and 9.25 seconds.
    for (const Frame frame : {Frame{0.5, 5}, {0.25, 7.5}, {1, 25}, {2, 0}, {0.75, 5}, {4.5, 10}, {0.25, 15}}) {
        Play(frame.seconds);
        EXPECT_NEAR(root->GetPose().offset.x, frame.x, 0.01) << frame.seconds;
    }
    struct Share {
        float share, x;
    };
    for (const Share start : {Share{0.5f, 30}, {0.125f, 5}, {0.8f, 60}, {0.3f, 14}, {0.9f, 0}}) {
        rig->Play("Climb", start.share);
        EXPECT_NEAR(root->GetPose().offset.x, start.x, 0.01) << start.share;
    }
}

TEST_F(AnimatorTest, AnEventMayRestartItsAnimator)
{
    animator->ExposeToClips("Land", [this] {
        if (++landings < 3)
            animator->Play("Hop");
    });
    animator->Play("Hop");
    Play(2.5);
    EXPECT_TRUE(animator->IsPlaying("Hop"));
    Play(2);
    EXPECT_EQ(landings, 3);
}

TEST_F(AnimatorTest, FollowsParametersAndTheChosenClock)
{
    Time::SetScale(0);
    animator->SetBool("isTired", true);
    Play(1);
    EXPECT_EQ(animator->GetNode()->GetOpacity(), 1);
    animator->SetUnscaledTime(true);
    Play(1);
    EXPECT_EQ(animator->GetNode()->GetOpacity(), 0.5f);
}

TEST_F(AnimatorTest, LayersPlayTogetherByNameOrHashAtTheirSpeed)
{
    AddAsset("sun.svg",
             "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='10' height='10'/></svg>");
    Animator* rig = Build(R"(<Rect><Image name="Face" sprite="sun"/>
        <Clip name="Walk" length="2" loop="true"><Track property="x" keys="0: 0; 2: 200 linear"/></Clip>
        <Clip name="Blush" layer="1"><Track target="Face" property="color" keys="0: #FFFFFF; 1: #FF0000 linear"/>
          <Track target="Face" property="sprite" keys="0: sun; 0.75: none"/></Clip></Rect>)")
                        ->GetComponent<Animator>();
    Image* face = rig->GetNode()->Find("Face")->GetComponent<Image>();
    rig->Play(Animator::Hash("Walk"));
    rig->Play("Blush");
    EXPECT_EQ(rig->CurrentLength(1), 1);
    rig->SetSpeed(2);
    Play(0.25);
    EXPECT_TRUE(rig->IsPlaying("Walk", 0));
    EXPECT_TRUE(rig->IsPlaying("Blush", 1));
    EXPECT_NEAR(rig->GetNode()->GetPose().offset.x, 50, 2);
    EXPECT_NEAR(face->GetColor().g, 0.5f, 0.02);
    EXPECT_TRUE(face->GetSprite());
    Play(0.5);
    EXPECT_EQ(face->GetColor(), Color::FromRgb(0xFF0000));
    EXPECT_FALSE(face->GetSprite());

    rig->SetEnabled(false);
    const float resting = rig->GetNode()->GetPose().offset.x;
    Play(0.5);
    EXPECT_EQ(rig->GetNode()->GetPose().offset.x, resting) << "a disabled animator rests";
}

// A step reads no further than the last layer that has played, since most rigs play on the first alone: a later layer
// moves whether it plays alone, after the first or before it.
TEST_F(AnimatorTest, ALaterLayerPlaysAloneOrBesideTheFirst)
{
    struct Case {
        std::vector<const char*> played;
        float tailY, rootX;
    };
    for (const Case& test : {Case{{"Wag"}, 25, 0}, Case{{"Walk", "Wag"}, 25, 50}, Case{{"Wag", "Walk"}, 50, 25}}) {
        SCOPED_TRACE(fmt::format("{} first, {} played", test.played.front(), test.played.size()));
        Animator* rig = Build(R"(<Rect><Rect name="Tail"/>
            <Clip name="Walk"><Track property="x" keys="0: 0; 1: 100 linear"/></Clip>
            <Clip name="Wag" layer="3"><Track target="Tail" property="y" keys="0: 0; 1: 100 linear"/></Clip></Rect>)")
                            ->GetComponent<Animator>();
        for (const char* state : test.played) {
            rig->Play(state);
            Play(0.25);
        }
        EXPECT_NEAR(rig->GetNode()->Find("Tail")->GetPose().offset.y, test.tailY, 1);
        EXPECT_NEAR(rig->GetNode()->GetPose().offset.x, test.rootX, 1);
    }
}

// A clip added later takes the place of one of the same name on its layer, and one of that name on another layer
// plays beside it; asking for a state that no layer has changes nothing.
TEST_F(AnimatorTest, ALaterClipTakesThePlaceOfOneOfItsNameOnItsLayer)
{
    Animator* rig = Build(R"(<Rect><Rect name="Leg"/><Clip name="Wave"><Track property="x" keys="0: 10"/></Clip>
        <Clip name="Wave" layer="1"><Track target="Leg" property="y" keys="0: 5"/></Clip>
        <Clip name="Wave"><Track property="x" keys="0: 20"/></Clip></Rect>)")
                        ->GetComponent<Animator>();
    Node* root = rig->GetNode();
    rig->Play("Wave");
    EXPECT_EQ(root->GetPose().offset.x, 20);
    EXPECT_EQ(root->Find("Leg")->GetPose().offset.y, 5);
    EXPECT_TRUE(rig->IsPlaying("Wave", 1));
    EXPECT_FALSE(rig->HasState("Rest"));
    rig->Play(Animator::Hash("Rest"));
    EXPECT_TRUE(rig->IsPlaying("Wave", 0));
}

/// Two rigs on the farm play the same clips, one where the camera looks and one far off to the side: the second keeps
/// its time without moving, and shows, as soon as it is drawn in sight, just what the first shows. The drawn extent
/// that tells may be the rig's own or that of a node above it, which drawing passes by with all below it; a rig
/// under such a node keeps still even when its clips move its own node, since that cannot bring it into sight.
TEST_F(AnimatorTest, OutOfSightARigKeepsTimeAndShowsTheSamePoseOnceSeen)
{
    // Layer 1 lifts the leg aside for a moment over the walk of layer 0, and sets it down where the walk takes over.
    constexpr std::string_view Clips = R"(<Rect name="Leg"/>
        <Clip name="Walk" length="1" loop="true"><Track target="Leg" property="x" keys="0: 0; 1: 100 linear"/></Clip>
        <Clip name="Step" length="1"><Track target="Leg" property="x" keys="0: 0; 1: 100 linear"/></Clip>
        <Clip name="Lift" layer="1" length="0.5"><Track target="Leg" property="x" keys="0: 500"/>
          <Track target="Leg" property="y" keys="0: 0; 0.5: 40 linear"/></Clip>
        <Clip name="Sway" layer="2" length="1" loop="true"><Track property="y" keys="0: 0; 1: 30 linear"/></Clip>)";
    struct Case {
        std::string_view name;
        std::vector<std::string_view> states;
        /// Stepped no more once every clip has ended, so that only drawing can show its pose.
        bool ends;
        /// The extent is declared by the node that the rig stands in, not by the rig.
        bool isBoundedAbove;
    };
    const Case cases[] = {{"looping under a finished layer", {"Walk", "Lift"}, false, false},
                          {"every clip ended", {"Step", "Lift"}, true, false},
                          {"bounded above, moving its own node", {"Walk", "Lift", "Sway"}, false, true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Node* near = Node::Create("Near");
        Node* far = Node::Create("Far");
        far->SetLocalPosition({40, 0, 0});
        const std::string rig =
            fmt::format("<Rect{}>{}</Rect>", test.isBoundedAbove ? "" : R"( drawnExtent="100 100")", Clips);
        const auto rigIn = [&](Node* place) {
            if (test.isBoundedAbove)
                place->SetDrawnExtent(Vec2{2, 2});
            return Build(rig, place);
        };
        Node* seen = rigIn(near);
        Node* unseen = rigIn(far);
        for (Node* each : {seen, unseen})
            for (std::string_view state : test.states)
                each->GetComponent<Animator>()->Play(state);
        const auto poses = [](Node* each) { return std::pair{each->GetPose(), each->Find("Leg")->GetPose()}; };
        const auto started = poses(unseen);

        Play(test.ends ? 1.5 : 0.75);
        EXPECT_NE(poses(seen), started);
        EXPECT_EQ(poses(unseen), started) << "what cannot be seen is not moved";
        EXPECT_NEAR(seen->Find("Leg")->GetPose().offset.y, 40, 0.001);
        EXPECT_NEAR(seen->Find("Leg")->GetPose().offset.x, test.ends ? 100 : 75, 0.5)
            << "the walk wins once the lift has ended";

        far->SetLocalPosition({0, 0, 0});
        Step();
        m_engine.GetDisplay().Render(m_engine.Root());
        EXPECT_EQ(poses(unseen), poses(seen));
        near->Destroy();
        far->Destroy();
        Step();
    }
}

/// A rig whose own node declares its extent and whose clip moves that node is never held back, since where it goes
/// decides whether it can be seen; once it plays a state that leaves its node alone, it keeps still out of sight.
TEST_F(AnimatorTest, ARigThatMovesItsOwnBoundedNodeIsNeverHeldBack)
{
    Node* far = Node::Create("Far");
    far->SetLocalPosition({40, 0, 0});
    Node* rig = Build(R"(<Rect drawnExtent="2 2"><Rect name="Leg"/>
        <Clip name="Slide" length="1" loop="true"><Track property="x" keys="0: 0; 1: 100 linear"/></Clip>
        <Clip name="Wave" length="1" loop="true"><Track target="Leg" property="x" keys="0: 0; 1: 100 linear"/>
        </Clip></Rect>)",
                      far);
    Animator* animator = rig->GetComponent<Animator>();
    Node* leg = rig->Find("Leg");
    animator->Play("Slide");
    Play(0.5);
    EXPECT_NEAR(rig->GetPose().offset.x, 50, 2) << "moved while out of sight";
    animator->Play("Wave");
    const Pose resting = leg->GetPose();
    Play(0.5);
    EXPECT_EQ(leg->GetPose(), resting) << "held back once its own node keeps still";
    animator->Play("Slide");
    Play(0.25);
    EXPECT_NEAR(rig->GetPose().offset.x, 25, 2) << "moving its node again";
    far->Destroy();
    Step();
}

/// Drawing tests a held-back rig for sight again only when something that the test reads has changed since it last
/// found the rig out of sight; each such change wakes the rig in the frame that draws it. A rig bounded by its own
/// extent inside a node that declares one too (the creatures of a pen) is not tested at all while that node's test
/// stays the same, since drawing passes by all below it; it is tested again once it leaves that node.
TEST_F(AnimatorTest, AHeldBackRigWakesWhenAnythingItsSightDependsOnChanges)
{
    /// Which of the rig and the node that it stands in declare a drawn extent.
    enum class Bounds { Rig, Above, Both };
    struct Case {
        std::string_view name;
        Bounds bounds;
        void (*change)(Node& eye, Node& far, Node& rig);
    };
    const auto moveCamera = [](Node& eye, Node&, Node&) { eye.SetLocalPosition(Vec3{40, 0, 0}); };
    const auto moveAbove = [](Node&, Node& far, Node&) { far.SetLocalPosition(Vec3{0, 0, 0}); };
    const Case cases[] = {
        {"the camera moved", Bounds::Rig, moveCamera},
        {"the rig moved", Bounds::Rig,
         [](Node&, Node&, Node& rig) {
             rig.SetLocalPosition(Vec3{-40, 0, 0});
         }},
        {"the node above moved", Bounds::Rig, moveAbove},
        {"its extent grew", Bounds::Rig,
         [](Node&, Node&, Node& rig) {
             rig.SetDrawnExtent(Vec2{9000, 9000});
         }},
        {"nothing bounds it any more", Bounds::Above,
         [](Node&, Node& far, Node&) { far.SetDrawnExtent(std::nullopt); }},
        {"the camera moved, bounded twice", Bounds::Both, moveCamera},
        {"the node above moved, bounded twice", Bounds::Both, moveAbove},
        {"it moved out from under the node above", Bounds::Both,
         [](Node&, Node&, Node& rig) { rig.SetParent(Scenes::GetActive()); }},
        {"the node above is bounded no more", Bounds::Both,
         [](Node&, Node& far, Node& rig) {
             far.SetDrawnExtent(std::nullopt);
             rig.SetDrawnExtent(Vec2{9000, 9000});
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Node* eye = Build(R"(<Camera cameraSize="5"/>)", Scenes::GetActive());
        Node* far = Node::Create("Far");
        far->SetLocalPosition({40, 0, 0});
        if (test.bounds != Bounds::Rig)
            far->SetDrawnExtent(Vec2{2, 2});
        Node* rig = Build(fmt::format(R"(<Rect{}><Rect name="Leg"/>
            <Clip name="Walk" length="1" loop="true"><Track target="Leg" property="x" keys="0: 0; 1: 100 linear"/>
            </Clip></Rect>)",
                                      test.bounds == Bounds::Above ? "" : R"( drawnExtent="100 100")"),
                          far);
        rig->GetComponent<Animator>()->Play("Walk");
        Node* leg = rig->Find("Leg");
        const Pose resting = leg->GetPose();
        for (int frame = 0; frame < 20; ++frame) {
            Step();
            m_engine.GetDisplay().Render(m_engine.Root());
        }
        ASSERT_EQ(leg->GetPose(), resting) << "held back while out of sight";

        test.change(*eye, *far, *rig);
        Step();
        m_engine.GetDisplay().Render(m_engine.Root());
        EXPECT_NE(leg->GetPose(), resting);
        for (Node* each : {eye, far, rig})
            each->Destroy();
        Step();
    }
}

} // namespace
