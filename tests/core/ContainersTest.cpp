/*
 * Checks the order, stable addresses and change counts of EnumDictionary, and the set operations
 * of EnumHashSet.
 */
#include "core/EnumDictionary.h"
#include "core/EnumHashSet.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

enum class Tool { Shears, Rake, Bucket };

TEST(EnumDictionary, KeepsInsertionOrderAndAddressesThroughChanges)
{
    EnumDictionary<Tool, int> tools{{Tool::Bucket, 1}, {Tool::Shears, 2}, {Tool::Rake, 3}};
    // Adding a key that exists is refused and keeps the old value, while the index operator
    // overwrites it in place.
    EXPECT_FALSE(tools.Add(Tool::Bucket, 9));
    tools[Tool::Shears] = 5;
    EXPECT_THAT(tools.Values(), ElementsAre(1, 5, 3));

    EXPECT_TRUE(tools.Remove(Tool::Bucket));
    EXPECT_THROW(tools.At(Tool::Bucket), std::out_of_range);
    // Taken before 900 further entries, so growth that moved the values would change the address.
    const int* rake = tools.Find(Tool::Rake);
    for (int unnamed = 100; unnamed < 1000; ++unnamed)
        tools.Add(static_cast<Tool>(unnamed), unnamed);
    EXPECT_EQ(tools.Find(Tool::Rake), rake);
    EXPECT_EQ(*rake, 3);
}

TEST(EnumDictionary, CountsItsChangesAndGrowsItsBucketsAsTheSaveFormatsOwnMapDoes)
{
    EnumDictionary<Tool, int> map;
    EXPECT_EQ(std::pair(map.GetVersion(), map.GetHashSize()), std::pair(0, 0));
    map.Add(Tool::Shears, 1);
    EXPECT_EQ(std::pair(map.GetVersion(), map.GetHashSize()), std::pair(1, 3));
    map.Clear();
    // Clearing an empty map is no change, so the version stays at 2. The eight additions below
    // bring it to 10.
    map.Clear();
    EXPECT_EQ(std::pair(map.GetVersion(), map.GetHashSize()), std::pair(2, 3));
    for (int key = 0; key < 8; ++key)
        map.Add(static_cast<Tool>(key), key);
    EXPECT_EQ(std::pair(map.GetVersion(), map.GetHashSize()), std::pair(10, 17));
    // A removal frees a slot that the next entry takes, so the table does not grow.
    map.Remove(Tool::Shears);
    // The removal and the addition count as one change each, taking the version from 10 to 12.
    map.Add(static_cast<Tool>(20), 20);
    EXPECT_EQ(std::pair(map.GetVersion(), map.GetHashSize()), std::pair(12, 17));
}

TEST(EnumHashSet, CombinesWithSetsAndSequences)
{
    EnumHashSet<Tool> tools(std::vector{Tool::Shears, Tool::Rake, Tool::Shears});
    // Rake is in both and drops out. Bucket is listed twice but must enter once; toggling it for
    // each mention would remove it again.
    tools.SymmetricExceptWith(std::vector{Tool::Rake, Tool::Bucket, Tool::Bucket});
    EXPECT_TRUE(tools.SetEquals({Tool::Shears, Tool::Bucket}));
    EXPECT_TRUE(tools.IsProperSupersetOf({Tool::Bucket}));
    EXPECT_FALSE(tools.IsProperSubsetOf(tools));
    // Rake is no longer in the set, and an intersection must not bring it back.
    tools.IntersectWith({Tool::Bucket, Tool::Rake});
    EXPECT_TRUE(tools.SetEquals({Tool::Bucket}));
}

} // namespace
