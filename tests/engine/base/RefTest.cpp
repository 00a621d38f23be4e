#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

namespace {

struct Thing : Tracked {
    explicit Thing(int number) : number(number) {}
    void End() { Expire(); }

    int number;
};

// Thousands of things, so that the places that ended ones leave are taken again by later ones.
TEST(RefTest, AHandleTellsItsOwnObjectFromOneMadeLaterInItsPlace)
{
    constexpr int Count = 10'000;
    std::vector<std::unique_ptr<Thing>> things;
    std::vector<Ref<Thing>> handles;
    for (int number = 0; number < Count; ++number) {
        things.push_back(std::make_unique<Thing>(number));
        handles.emplace_back(things.back().get());
    }
    // In no regular pattern, so that two places mixed up by any stride are unlikely to share a fate.
    std::minstd_rand draw(7);
    std::vector<bool> ended(Count);
    for (int number = 0; number < Count; ++number)
        if ((ended[number] = draw() % 2 == 0))
            things[number].reset();
    // Made in the places that the ended ones left.
    std::vector<std::unique_ptr<Thing>> later;
    std::vector<Ref<Thing>> laterHandles;
    for (int number = 0; number < Count / 3; ++number) {
        later.push_back(std::make_unique<Thing>(Count + number));
        laterHandles.emplace_back(later.back().get());
    }

    for (int number = 0; number < Count; ++number) {
        const Ref<Thing> copy = handles[number];
        if (ended[number]) {
            ASSERT_EQ(copy.Get(), nullptr) << "thing " << number << " has ended";
        } else {
            ASSERT_NE(copy.Get(), nullptr) << "thing " << number << " is alive";
            ASSERT_EQ(copy->number, number);
        }
    }
    for (int number = 0; number < Count / 3; ++number) {
        ASSERT_NE(laterHandles[number].Get(), nullptr);
        ASSERT_EQ(laterHandles[number]->number, Count + number);
    }
}

TEST(RefTest, AnEndIsHarmlessTwiceAndNoHandleOfNothingIsAlive)
{
    auto thing = std::make_unique<Thing>(1);
    const Ref<Thing> handle = thing.get();
    thing->End();
    thing->End();
    EXPECT_EQ(handle.Get(), nullptr);
    thing.reset();
    Thing next(2);
    const Ref<Thing> nextHandle = &next;
    EXPECT_EQ(handle.Get(), nullptr) << "its place now holds another thing";
    EXPECT_EQ(nextHandle->number, 2);

    EXPECT_EQ(Ref<Thing>().Get(), nullptr);
    EXPECT_FALSE(Lifetime().IsAlive());
}

} // namespace
