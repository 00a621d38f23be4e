#include "game/units/Walk.h"

#include "support/EngineFixture.h"

class WalkTest : public EngineFixture {
protected:
    RoutineHandle Walk(Vec3 target, float seconds)
    {
        return m_node->AddComponent<Component>()->StartRoutine(WalkLocal(m_node, target, seconds));
    }

    Node* m_node = Node::Create("Walker", Canvas());
};

TEST_F(WalkTest, KeepsAnEvenPaceAndEndsExactlyOnTheTarget)
{
    const Vec3 target{3.6f, 0.05f, 0.05f};
    const RoutineHandle walk = Walk(target, 2);
    Play(0.5);
    EXPECT_NEAR(m_node->GetLocalPosition().x, 0.9f, 0.04f);
    Play(1.4);
    EXPECT_TRUE(walk.IsRunning());
    Play(0.15);
    EXPECT_FALSE(walk.IsRunning());
    EXPECT_EQ(m_node->GetLocalPosition(), target);
}

TEST_F(WalkTest, AWalkOfNoLengthOrNoTimeEndsAtOnce)
{
    EXPECT_FALSE(Walk({0, 0, 0}, 3).IsRunning());
    EXPECT_EQ(m_node->GetLocalPosition(), Vec3(0));

    EXPECT_FALSE(Walk({1, 0, 0}, WalkSeconds(1, 0, 2)).IsRunning());
    EXPECT_EQ(m_node->GetLocalPosition(), Vec3(1, 0, 0));
}
