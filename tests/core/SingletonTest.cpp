/*
 * Checks when instances of a Singleton and a BaseManager appear, count as initialised and go away;
 * Step runs the frame in which destroyed nodes vanish.
 */
#include "core/BaseManager.h"
#include "support/EngineFixture.h"

class Barn : public Singleton<Barn> {
public:
    bool IsInit() const { return m_isInit; }
};

class Shepherd : public BaseManager<Shepherd> {
public:
    bool IsInit() const { return m_isInit; }
};

using SingletonTest = EngineFixture;

TEST_F(SingletonTest, OnlyACreatedInstanceIsInitialised)
{
    EXPECT_EQ(Barn::Existing(), nullptr);
    Barn* placed = Node::Create("Placed")->AddComponent<Barn>();
    EXPECT_EQ(Barn::Instance(), placed);
    EXPECT_FALSE(placed->IsInit());

    // The placed component was adopted without being initialised. Once its node is gone,
    // Instance() builds one on a node named after the class.
    placed->DestroyNode();
    Step();
    EXPECT_TRUE(Barn::Instance()->IsInit());
    EXPECT_EQ(Barn::Instance()->GetNode()->GetName(), "Barn");

    Barn::SetApplicationQuit(true);
    EXPECT_EQ(Barn::Instance(), nullptr);
    EXPECT_NE(Shepherd::Instance(), nullptr);
}

TEST_F(SingletonTest, AManagerLivesUnderTheHubAndIsMadeAnewAfterItsRelease)
{
    const Ref<Shepherd> first = Shepherd::Instance();
    const Node* hub = first->GetNode()->GetParent();
    EXPECT_EQ(hub->GetName(), "Managers");

    first->Release();
    EXPECT_NE(Shepherd::Instance(), first);
    // After this step the Ref equals nullptr though no one reassigned it.
    Step();
    EXPECT_EQ(first, nullptr);
    EXPECT_TRUE(Shepherd::Instance()->IsInit());
    EXPECT_EQ(Shepherd::Instance()->GetNode()->GetParent(), hub);
}
