/*
 * Runs coroutines owned by a component and reads their order from the letters they append to one
 * shared string. A routine runs inside StartRoutine up to its first real wait, and the frames
 * stepped by the test resume it after that. A letter missing from the string thus shows a routine
 * that was ended before its wait was over.
 */
#include "engine/base/Time.h"
#include "support/EngineFixture.h"

namespace {

/// Each routine leaves letters in `trail` as it goes.
struct Actor : Component {
    Routine Sleep(Wait wait, char letter)
    {
        co_await wait;
        *trail += letter;
    }
    Routine Instant()
    {
        *trail += 'i';
        co_return;
    }
    // Instant finishes without suspending, so "ia" appears within the starting call. The wait in
    // Sleep takes one frame, after which 's' and 'b' follow together.
    Routine Nest()
    {
        co_await Instant();
        *trail += 'a';
        co_await Sleep(NextFrame(), 's');
        *trail += 'b';
    }
    Routine ReplaceSelf()
    {
        // Read after this routine has been replaced in its own slot, so the coroutine's frame must
        // outlive the replacement until the next co_await.
        const std::string local = "long enough to live on the heap";
        ReplaceRoutine(slot, Sleep(Seconds(1), 'n'));
        *trail += local.front();
        co_await NextFrame();
        *trail += 'X';
    }
    Routine DestroyOwner()
    {
        co_await NextFrame();
        // The node lasts until the end of the frame, which is why its name can still be read on
        // the next line.
        DestroyNode();
        *trail += GetNode()->GetName();
        co_await NextFrame();
        *trail += 'X';
    }

    Routine Repeat(char letter, int times)
    {
        for (int time = 0; time < times; ++time) {
            co_await NextFrame();
            *trail += letter;
        }
    }
    // Takes a pointer because the handle it will stop is assigned after this routine has started.
    Routine StopInTwoFrames(RoutineHandle* other)
    {
        co_await NextFrame();
        co_await NextFrame();
        other->Stop();
        *trail += '-';
    }

    std::string* trail = nullptr;
    RoutineHandle slot;
};

struct RoutineTest : EngineFixture {
    RoutineTest() { actor->trail = &trail; }

    std::string trail;
    Ref<Actor> actor = Node::Create("d")->AddComponent<Actor>();
};

TEST_F(RoutineTest, WaitsFollowTheirOwnClocksAndLastAtLeastAFrame)
{
    actor->StartRoutine(actor->Sleep(Seconds(1), 'g'));
    actor->StartRoutine(actor->Sleep(RealSeconds(1), 'r'));
    actor->StartRoutine(actor->Sleep(Seconds(0), '0'));
    EXPECT_EQ(trail, "");
    // At half speed a game second takes 120 frames and a real one still 60. The zero wait ends in
    // the first frame, 'r' comes in the 60th and 'g' in the 120th.
    Time::SetScale(0.5f);
    Step(59);
    EXPECT_EQ(trail, "0");
    Step();
    EXPECT_EQ(trail, "0r");
    Step(60);
    EXPECT_EQ(trail, "0rg");
}

TEST_F(RoutineTest, ALongFrameIsClampedForGameTimeOnly)
{
    actor->StartRoutine(actor->Sleep(Seconds(1), 'g'));
    actor->StartRoutine(actor->Sleep(RealSeconds(5), 'r'));
    // A single frame of ten seconds: it covers the real wait of five, but the clamped game time
    // falls short of one.
    m_engine.Step(10);
    EXPECT_EQ(trail, "r");
}

TEST_F(RoutineTest, ANestedRoutineThatNeverWaitsCostsNoFrame)
{
    actor->StartRoutine(actor->Nest());
    EXPECT_EQ(trail, "ia");
    Step();
    EXPECT_EQ(trail, "iasb");
}

TEST_F(RoutineTest, OneThatReplacesItselfRunsOnToItsNextWait)
{
    actor->ReplaceRoutine(actor->slot, actor->ReplaceSelf());
    // The slot holds the Sleep that was put there from inside, even though the outer
    // ReplaceRoutine returns last.
    EXPECT_TRUE(actor->slot.IsRunning());
    Play(2);
    EXPECT_EQ(trail, "ln");
    EXPECT_FALSE(actor->slot.IsRunning());
    // Stopping a handle whose routine has already ended must do no harm.
    actor->slot.Stop();
}

TEST_F(RoutineTest, OneThatDestroysItsOwnerRunsOnToItsNextWait)
{
    actor->StartRoutine(actor->DestroyOwner());
    Step(3);
    EXPECT_EQ(trail, "d");
    EXPECT_FALSE(actor);
}

/// Routines due in one frame run in the order in which they began to wait, and one that an earlier one stops in that
/// frame runs no more: more are due than the scheduler asks for ahead.
TEST_F(RoutineTest, ManyDueTogetherRunInTurnAndOneStoppedMeanwhileRunsNoMore)
{
    RoutineHandle victim;
    // Started first, so it comes before the letters in each frame. In the second frame it stops
    // 'h', which was already due then: '-' is followed by the other eleven letters.
    actor->StartRoutine(actor->StopInTwoFrames(&victim));
    for (const char letter : std::string_view("abcdefghijkl")) {
        const RoutineHandle handle = actor->StartRoutine(actor->Repeat(letter, 3));
        if (letter == 'h')
            victim = handle;
    }
    Step();
    EXPECT_EQ(trail, "abcdefghijkl");
    Step(2);
    EXPECT_EQ(trail, "abcdefghijkl-abcdefgijklabcdefgijkl");
    EXPECT_FALSE(victim.IsRunning());
}

TEST_F(RoutineTest, DeactivationEndsRoutinesForGood)
{
    actor->StartRoutine(actor->Sleep(Seconds(0.1), 'X'));
    actor->SetActive(false);
    // Started on an inactive node, it does not run even its first stretch, so no 'i' appears.
    actor->StartRoutine(actor->Instant());
    actor->SetActive(true);
    Play(1);
    EXPECT_EQ(trail, "");
}

} // namespace
