// The keys of the key-by-key tables that do not simply name a field.

#include "data/tables/ContentsRows.h"
#include "data/tables/ItemRows.h"
#include "data/tables/UnitRows.h"

#include <ranges>

// Keys count from 1 and slots from 0: decrease_per_second1 fills slot 0. A key that matches no
// slot is passed over without failing the read.
bool TableWildTaming::ReadOtherKey(const JsonProperty& property)
{
    for (std::size_t slot = 0; slot < array_decrease_per_second.size(); ++slot) {
        if (property.key == fmt::format("decrease_per_second{}", slot + 1))
            return property.Read(array_decrease_per_second[slot]);
    }
    return true;
}

bool TableRewardSheepfoldClean::ReadOtherKey(const JsonProperty& property)
{
    if (!property.KeyContains("reward_"))
        return true;
    const bool isRead = property.AppendTo(listReward);
    // A negative number marks an unused column: 5, 20, -1 leaves 5 and 20.
    if (listReward.back() < 0)
        listReward.pop_back();
    return isRead;
}

bool TableRewardSheepfoldCleanOrder::ReadOtherKey(const JsonProperty& property)
{
    // Negative numbers stay in this list, because a position in it stands for a reward type and
    // dropping one would shift those after it.
    return !property.KeyContains("reward_index_") || property.AppendTo(listRewardIndex);
}

bool TableResearch::ReadOtherKey(const JsonProperty& property)
{
    return !property.KeyContains("level") || property.AppendTo(listLevel);
}

bool TableEventTreasureHunt::ReadOtherKey(const JsonProperty& property)
{
    if (property.key != "array_reward_index")
        return true;
    // The column is a single text, so 3#7#12 is cut into three items and read as a list would be.
    // A list that ends up empty fails the read.
    JsonProperty list{.kind = JsonProperty::Kind::List};
    for (const auto number : std::views::split(property.text, '#'))
        list.items.emplace_back(number.begin(), number.end());
    return list.Read(array_reward_index) && !array_reward_index.empty();
}

bool TableQuest::ReadOtherKey(const JsonProperty& property)
{
    if (!property.KeyContains("level_"))
        return true;
    const bool isRead = property.AppendTo(listQuestValue);
    // A zero is an unused level: 10, 20, 0 leaves two values.
    if (listQuestValue.back() == 0)
        listQuestValue.pop_back();
    return isRead;
}
