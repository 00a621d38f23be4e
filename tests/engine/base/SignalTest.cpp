/*
 * Checks how signals and argument lists treat receivers that are removed, added or destroyed while
 * in use. Listeners append their letter to a shared trail, so the final text shows both who was
 * called and in what order.
 */
#include "engine/base/Signal.h"

#include "engine/base/Args.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

// Being Tracked lets a signal or an argument list notice that it has been destroyed. The trail is
// held by reference and must outlive it.
struct Listener : Tracked {
    Listener(std::string& trail, char letter) : trail(trail), letter(letter) {}
    void Hear() { trail += letter; }

    std::string& trail;
    char letter;
};

TEST(SignalTest, RemovesTheLatestEntryOfTheSameReceiverAndFunction)
{
    std::string trail;
    Listener a(trail, 'a'), b(trail, 'b');
    // Hear takes no arguments, yet it may listen to a signal that sends an int.
    Signal<int> signal;
    for (Listener* listener : {&a, &b, &a})
        signal.Add({listener, &Listener::Hear});
    // The entries are a, b, a. Dropping the last leaves "ab", where dropping the first would leave
    // "ba".
    signal.Remove({&a, &Listener::Hear});
    signal.Send(1);
    EXPECT_EQ(trail, "ab");
}

TEST(SignalTest, ASendWalksASnapshotButSkipsTheDead)
{
    std::string trail;
    Listener removed(trail, 'r'), added(trail, 'a');
    auto destroyed = std::make_unique<Listener>(trail, 'X');
    Signal<> signal;
    // In the first send the removed listener is still in the snapshot and writes 'r', the added
    // one is not in it yet, and the destroyed one is skipped. In the second, 'a' is heard once,
    // because the entry that this lambda adds again comes too late for that send.
    signal.Add([&] {
        signal.Remove({&removed, &Listener::Hear});
        signal.Add({&added, &Listener::Hear});
        destroyed.reset();
    });
    signal.Add({&removed, &Listener::Hear});
    signal.Add({destroyed.get(), &Listener::Hear});
    signal.Send();
    signal.Send();
    EXPECT_EQ(trail, "ra");
}

TEST(SignalTest, AListenerMayDestroyTheSignalThatCallsIt)
{
    std::string trail;
    Listener after(trail, 'a');
    auto signal = std::make_unique<Signal<>>();
    // This destroys the signal in the middle of its own Send, so the rest of the send must not
    // touch the signal's members.
    signal->Add([&] { signal.reset(); });
    signal->Add({&after, &Listener::Hear});
    signal->Send();
    EXPECT_FALSE(signal);
    EXPECT_EQ(trail, "a") << "the send finishes its snapshot";
}

TEST(ArgsTest, HoldsObjectsWeaklyAndReportsAWrongRead)
{
    std::string trail;
    auto listener = std::make_unique<Listener>(trail, 'a');
    const Args args{7, listener.get()};
    EXPECT_EQ(args.Get<Listener*>(1), listener.get());
    listener.reset();
    EXPECT_EQ(args.Get<Listener*>(1), nullptr);

    const LogCapture log;
    // A value of another type and an index past the end both read as zero, and each reports an
    // error.
    EXPECT_EQ(args.Get<float>(0), 0);
    EXPECT_EQ(args.Get<int>(2), 0);
    EXPECT_EQ(log.Errors().size(), 2u);
}

} // namespace
