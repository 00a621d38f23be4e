/*
 * Exercises nodes through a component that writes each of its hooks into a string, and through
 * readings of place, size and layer. Much of it concerns timing: activation runs hooks within the
 * call, whereas destruction and scene loading wait for a stepped frame. The fixture starts with an
 * inactive parent, so its witness stays silent until a test activates that parent. The placement
 * tests read nodes before changing something above them, so a value kept from the earlier reading
 * would show up as a mismatch.
 */
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "support/EngineFixture.h"

#include <fmt/core.h>

namespace {

/// Notes its hooks in the fixture's trail.
struct Witness : Component {
    // A component made from markup may run OnCreate inside Build, before a test can reach it. Each
    // instance therefore copies this pointer as it is constructed.
    static inline std::string* s_trail = nullptr;

    void OnCreate() override { *trail += "create "; }
    void OnEnable() override { *trail += "enable "; }
    void OnStart() override { *trail += "start "; }
    void OnUpdate() override { *trail += "update "; }
    void OnLateUpdate() override { *trail += "late "; }
    void OnDisable() override
    {
        *trail += "disable ";
        // Moves the node while it is being deactivated, the last chance to leave a parent that is
        // about to be destroyed. With no home set, the node stays and goes with its parent.
        if (home)
            GetNode()->SetParent(home);
    }
    void OnDestroy() override { *trail += "destroy "; }
    void OnApplicationPause(bool isPaused) override { *trail += isPaused ? "pause " : "resume "; }
    void OnApplicationQuit() override { *trail += "quit "; }

    std::string* trail = s_trail;
    Node* home = nullptr;
};

REGISTER_COMPONENT(Witness);

struct NodeTest : EngineFixture {
    NodeTest()
    {
        // Must precede AddComponent below, since the witness picks the pointer up at construction.
        Witness::s_trail = &trail;
        // Done before the child is added, so that no hook runs during setup.
        parent->SetActive(false);
        witness = Node::Create("Child", parent)->AddComponent<Witness>();
        witness->trail = &trail;
    }

    std::string trail;
    Node* parent = Node::Create("Parent");
    Ref<Witness> witness;
};

TEST_F(NodeTest, HooksFollowActivityAndDestructionWaitsForTheFrameEnd)
{
    Step();
    EXPECT_EQ(trail, "");
    Node* child = witness->GetNode();
    EXPECT_TRUE(child->IsActiveSelf());
    EXPECT_FALSE(child->IsActiveInHierarchy());
    parent->SetPosition(Vec2{3, 4});
    EXPECT_EQ(child->GetPosition(), Vec3(3, 4, 0)) << "an inactive node still reports where it is";

    parent->SetActive(true);
    // Create and enable happen inside SetActive; start waits for the next frame.
    EXPECT_EQ(trail, "create enable ");
    EXPECT_TRUE(child->IsActiveInHierarchy());
    // The second call must add nothing: the trail ends with one disable and one destroy. The node
    // also lives through the coming frame, so start, update and late still run before them.
    parent->Destroy();
    parent->Destroy();
    EXPECT_TRUE(witness);
    Step();
    EXPECT_EQ(trail, "create enable start update late disable destroy ");
    EXPECT_FALSE(witness);
}

TEST_F(NodeTest, AnInstanceIsCreatedAndActiveBeforeTheCallerHandsItData)
{
    Build("<Rect component='Witness'/>");
    EXPECT_EQ(trail, "create enable ");
    // An instance that begins inactive puts off even its create hook until it is activated.
    Node* resting = Build("<Rect active='false' component='Witness'/>");
    EXPECT_EQ(trail, "create enable ");
    resting->SetActive(true);
    EXPECT_EQ(trail, "create enable create enable ");
}

TEST_F(NodeTest, FramesGoOnWhileTimeStandsAndQuitComesOnce)
{
    parent->SetActive(true);
    // A scale of zero stops game time but not frames: two steps give two updates and one start.
    Time::SetScale(0);
    Step(2);
    EXPECT_EQ(trail, "create enable start update late update late ");
    trail.clear();
    m_engine.Quit();
    m_engine.Quit();
    // After quitting, a pause is no longer announced.
    m_engine.SetPaused(true);
    EXPECT_EQ(trail, "quit ");
}

TEST_F(NodeTest, ANodeThatGoesHomeOnBecomingInactiveOutlivesItsParent)
{
    witness->home = Node::Create("Pool");
    // The pool is inactive, so the witness remains disabled after the move instead of being
    // enabled again.
    witness->home->SetActive(false);
    parent->SetActive(true);
    parent->Destroy();
    Step();
    ASSERT_TRUE(witness);
    EXPECT_EQ(witness->GetNode()->GetParent(), witness->home);
}

TEST_F(NodeTest, PauseAndResumeComeInPairs)
{
    parent->SetActive(true);
    trail.clear();
    // Only changes of state count: the first false finds the engine running, and the second true
    // and last false repeat what holds already. Five calls leave one pause and one resume.
    for (const bool paused : {false, true, true, false, false})
        m_engine.SetPaused(paused);
    EXPECT_EQ(trail, "pause resume ");
}

TEST_F(NodeTest, AButtonMovedFromTheFarmToAnOverlayKeepsItsPlaceAndListeners)
{
    Node* farm = Build(R"(<Node><Camera position="1 -20" cameraSize="5"/>
                            <Node name="Pen" position="2 -21"><Rect name="Buy" component="Button" size="100 80"/></Node>
                          </Node>)",
                       Scenes::GetActive());
    Node* button = farm->Find("Pen/Buy");
    int clicks = 0;
    button->GetComponent<Button>()->OnClick.Add([&] { ++clicks; });
    // Taken in screen terms, because the button's parents differ in kind: one is seen through the
    // camera, the other is an overlay.
    const Rect before = ScreenRectOf(*button);

    // Both parents are evaluated before the first pass, so the overlay exists during both. In the
    // first pass the button is its child and gets the tap; in the second it is back under Pen and
    // the overlay takes the tap.
    for (Node* newParent : {Build(R"(<Rect anchor="fill" touch="true"/>)"), farm->Find("Pen")}) {
        // Passing true keeps the node where it appears, rather than keeping its local values under
        // the new parent.
        button->SetParent(newParent, true);
        EXPECT_LT(glm::distance(ScreenRectOf(*button).min, before.min), 0.1f);
        EXPECT_LT(glm::distance(ScreenRectOf(*button).max, before.max), 0.1f);
        Tap(before.Center());
        Play(0.2);
    }
    EXPECT_EQ(clicks, 1) << "back on the farm, the overlay shields it";
}

TEST_F(NodeTest, ALayerSetAboveReachesNodesWhosePlaceIsAlreadyKnown)
{
    Node* branch = Node::Create("Branch", parent);
    Node* leaf = Node::Create("Leaf", branch);
    // This first reading matters: whatever it leaves stored must give way when a layer is set
    // further up.
    EXPECT_EQ(leaf->GetLayer(), Layer::Farm);
    parent->SetLayer(Layer::Interface);
    EXPECT_EQ(leaf->GetLayer(), Layer::Interface);
    branch->SetLayer(Layer::Farm);
    EXPECT_EQ(leaf->GetLayer(), Layer::Farm);
    // Clears the branch's own layer, so the one set on the parent shows through again.
    branch->SetLayer(std::nullopt);
    EXPECT_EQ(leaf->GetLayer(), Layer::Interface);
    // The leaf has no layer of its own and takes on that of its new surroundings.
    leaf->SetParent(Scenes::GetActive());
    EXPECT_EQ(leaf->GetLayer(), Layer::Farm);
}

/// A change to a node reaches every placement below it, however it is read, and whatever was read before: a tree
/// changed after all of it was read reads the same to the bit as one built with the change from the start.
TEST_F(NodeTest, AChangeAboveReachesEveryReadingOfAPlacementBelow)
{
    // Two separate roots, so that a change can hang the middle, with its leaf, under another
    // parent.
    struct Tree {
        Node* top = Node::Create("Top");
        Node* middle = Node::CreateRect("Middle", top);
        Node* leaf = Node::CreateRect("Leaf", middle);
        Node* elsewhere = Node::Create("Elsewhere");
    };
    const auto grow = [] {
        Tree tree;
        tree.top->SetLocalPosition(Vec3{1, 2, 0});
        tree.middle->SetSize({200, 100});
        // The anchors tie the leaf to the middle's rectangle, so changes to the middle's size or
        // pivot reach it.
        tree.leaf->SetAnchors({0, 0}, {1, 0.5f});
        tree.leaf->SetSizeDelta({-20, 0});
        tree.leaf->SetAnchoredPosition({5, 5});
        // Needed for the touch lookup further down, which has to return this leaf.
        tree.leaf->SetTouchTarget(true);
        tree.elsewhere->SetLocalPosition(Vec3{-3, 0.5f, 1});
        return tree;
    };
    struct Reading {
        Vec2 xAxis, yAxis, origin;
        Vec3 position, local;
        Vec2 size;
        Rect world, screen;
        Layer layer;
        // Compares floats exactly, with no tolerance, so both trees must arrive at the same values
        // by the same arithmetic.
        bool operator==(const Reading&) const = default;
    };
    const auto read = [](const Node& node) {
        const Affine& toWorld = node.LocalToWorld();
        return Reading{toWorld.xAxis,       toWorld.yAxis,           toWorld.origin,
                       node.GetPosition(),  node.GetLocalPosition(), node.GetSize(),
                       node.GetWorldRect(), ScreenRectOf(node),      node.GetLayer()};
    };
    struct Change {
        std::string_view name;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*apply)(Tree&);
    };
    const Change changes[] = {
        {"moved",
         [](Tree& tree) {
             tree.top->SetLocalPosition(Vec3{4, -1, 2});
         }},
        {"placed in the world",
         [](Tree& tree) {
             tree.top->SetPosition(Vec3{-2, 3, 1});
         }},
        {"scaled",
         [](Tree& tree) {
             tree.top->SetScale({2, -0.5f});
         }},
        {"turned", [](Tree& tree) { tree.top->SetRotation(30); }},
        {"posed",
         [](Tree& tree) {
             tree.top->SetPose({.offset = Vec2{0.5f, 0}, .scale = Vec2{1.5f}, .rotation = -10});
         }},
        {"on the interface", [](Tree& tree) { tree.top->SetLayer(Layer::Interface); }},
        {"a rectangle above",
         [](Tree& tree) {
             // Top begins as a plain node, so it becomes a rectangle before it is given a pivot
             // and a size.
             tree.top->MakeRect();
             tree.top->SetPivot({0, 0});
             tree.top->SetSize({40, 20});
         }},
        {"resized between",
         [](Tree& tree) {
             tree.middle->SetSize({300, 40});
         }},
        {"pivoted between",
         [](Tree& tree) {
             tree.middle->SetPivot({0, 1});
         }},
        {"moved to another parent", [](Tree& tree) { tree.middle->SetParent(tree.elsewhere); }},
        {"the parent moved in the world",
         [](Tree& tree) {
             // Order matters: elsewhere moves first, the middle then joins it keeping its world
             // place, and the scale comes last, so it must reach the leaf through the new parent.
             tree.elsewhere->SetLocalPosition(Vec3{2, 2, 0});
             tree.middle->SetParent(tree.elsewhere, true);
             tree.elsewhere->SetScale(3);
         }},
    };
    for (const Change& change : changes) {
        // Reading the middle first may bring it up to date on its own. The leaf must still notice
        // that the change above concerns it too.
        for (const bool isMiddleReadFirst : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", change.name, isMiddleReadFirst ? "the middle read first" : "the leaf"));
            Tree changed = grow();
            // Reads the leaf before the change, so that anything stored is filled in. The fresh
            // tree is changed before its first reading and supplies the expected values.
            const Reading before = read(*changed.leaf);
            Tree fresh = grow();
            change.apply(fresh);
            const Reading expected = read(*fresh.leaf);
            // Without this, a change that had no effect on the leaf would pass unnoticed.
            ASSERT_NE(expected, before) << "the change moves the leaf";
            // The fresh tree occupies the very place the changed one will take, and its leaf could
            // catch the touch instead. Both roots go, since the middle may hang under either.
            for (Node* each : {fresh.top, fresh.elsewhere})
                each->Destroy();
            Step();

            change.apply(changed);
            if (isMiddleReadFirst)
                read(*changed.middle);
            // Comes before the leaf is read again, so the touch lookup has to notice the change by
            // itself.
            EXPECT_EQ(Input::TargetAt(expected.screen.Center()), changed.leaf) << "touches find it where it is";
            EXPECT_EQ(read(*changed.leaf), expected);
            for (Node* each : {changed.top, changed.elsewhere})
                each->Destroy();
            Step();
        }
    }
}

TEST_F(NodeTest, ScenesLoadAndUnloadInTheOrderAsked)
{
    AddAsset("Scenes/A.xml", "<Node/>");
    AddAsset("Scenes/B.xml", "<Node/>");
    // The three requests are queued and carried out one per frame, in the order asked. Nothing
    // advances before the first step.
    const auto load = Scenes::Load("A");
    const auto other = Scenes::Load("B");
    const auto unload = Scenes::Unload("A");
    EXPECT_EQ(load->progress, 0);
    Step();
    EXPECT_TRUE(load->isDone && !other->isDone && Scenes::Find("A"));
    EXPECT_EQ(load->progress, 1);
    Step();
    // The unload of A was asked last, so A is still present in the second frame, alongside B.
    EXPECT_TRUE(other->isDone && Scenes::Find("A") && Scenes::Find("B")) << "loading is additive";
    Step();
    EXPECT_TRUE(unload->isDone && !Scenes::Find("A") && Scenes::Find("B"));
}

} // namespace
