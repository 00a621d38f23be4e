#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "support/EngineFixture.h"

namespace {

struct Witness : Component {
    void OnCreate() override { *trail += "create "; }
    void OnEnable() override { *trail += "enable "; }
    void OnStart() override { *trail += "start "; }
    void OnUpdate() override { *trail += "update "; }
    void OnDisable() override
    {
        *trail += "disable ";
        if (home)
            GetNode()->SetParent(home);
    }
    void OnDestroy() override { *trail += "destroy "; }
    void OnApplicationPause(bool isPaused) override { *trail += isPaused ? "pause " : "resume "; }

    std::string* trail = nullptr;
    Node* home = nullptr;
};

struct NodeTest : EngineFixture {
    NodeTest()
    {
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
    parent->SetActive(true);
    EXPECT_EQ(trail, "create enable ");
    parent->Destroy();
    parent->Destroy();
    EXPECT_TRUE(witness);
    Step();
    EXPECT_EQ(trail, "create enable start update disable destroy ");
    EXPECT_FALSE(witness);
}

TEST_F(NodeTest, ANodeThatGoesHomeOnBecomingInactiveOutlivesItsParent)
{
    witness->home = Node::Create("Pool");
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
    const Rect before = ScreenRectOf(*button);

    for (Node* newParent : {Build(R"(<Rect anchor="fill" touch="true"/>)"), farm->Find("Pen")}) {
        button->SetParent(newParent, true);
        EXPECT_LT(glm::distance(ScreenRectOf(*button).min, before.min), 0.1f);
        EXPECT_LT(glm::distance(ScreenRectOf(*button).max, before.max), 0.1f);
        Tap(before.Center());
        Play(0.2);
    }
    EXPECT_EQ(clicks, 1) << "back on the farm, the overlay shields it";
}

TEST_F(NodeTest, ScenesLoadAndUnloadInTheOrderAsked)
{
    AddAsset("Scenes/A.xml", "<Node/>");
    const auto load = Scenes::Load("A");
    const auto unload = Scenes::Unload("A");
    Step();
    EXPECT_TRUE(load->isDone && !unload->isDone && Scenes::Find("A"));
    Step();
    EXPECT_TRUE(unload->isDone && !Scenes::Find("A"));
}

} // namespace
