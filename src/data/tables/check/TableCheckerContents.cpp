// Research, quests, achievements, events, collections and stories.

#include "data/tables/check/TableChecker.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int QuestKindCount = 8;
constexpr int AchievementCount = 12;
// The index of the one achievement that must have no steps.
constexpr int AdAchievement = 10;
/// A step's gems fly to the wallet one by one.
constexpr int MostAchievementGems = 30;
constexpr int EventKindCount = DataGroupContents::EventKindCount;
// The limits below are exclusive: a time of 59 seconds fits under a minute, and 60 does not.
constexpr int SecondsPerMinute = 60;
constexpr int SecondsPerHour = 3600;
constexpr int OldManChapterCount = 6;
// Chapters 0 to 3 reward skins, and chapters 4 and 5 a boost.
constexpr int OldManSkinChapterCount = 4;
constexpr int GirlChapterCount = 4;

} // namespace

void TableChecker::CheckResearch()
{
    // The levels that all tiers together allow for each kind. The tiers must be summed before the
    // research rows are checked against them.
    std::map<ResearchType, int> levels;
    About("Research tiers");
    RequireNumbered(m_contents.m_arrayTable_ResearchOrderInfo);
    for (const TableResearchOrder& tier : m_contents.m_arrayTable_ResearchOrderInfo) {
        const std::array types = tier.GetTypes();
        // The slot pairs a kind with its highest level, which stand at the same place in two
        // arrays.
        for (std::size_t slot = 0; slot < types.size(); ++slot) {
            Require(IsEnumDefined(types[slot]) && std::ranges::count(types, types[slot]) == 1,
                    "each needs five different kinds");
            // A kind may return in a later tier: with 3 levels in one tier and 2 in another, its
            // row needs 5 effects.
            levels[types[slot]] += tier.GetMaxLevels()[slot];
        }
    }
    for (const ResearchType type : EnumValues<ResearchType>()) {
        About("Research {}", type);
        const TableResearch* research = m_contents.GetTableResearchInfo(type);
        // The rules below read the row, so a kind without one is reported and skipped.
        if (!Require(research, "it needs a row"))
            continue;
        NameText(research->title);
        NameText(research->content);
        NamePicture("Icons/Research", research->image);
        // For a kind that no tier names, the map gives 0, so its list must be empty.
        Require(std::ssize(research->listLevel) == levels[type], "it needs as many levels as its tiers allow");
        // The enumerator's name decides. A discount whose name does not start with "Decrease"
        // would escape the limit of 1, under which a price stays above nothing.
        const bool isDiscount = EnumName(type).starts_with("Decrease");
        for (const float effect : research->listLevel) {
            Require(effect > 0 && (!isDiscount || effect < 1), "effects must be above 0, and discounts below 1");
            // The cast drops the fraction and lround rounds it. An effect of 0.125 gives 12 and 13
            // and fails; 0.25 gives 25 twice and passes. A fraction below half a percent is let
            // through: 0.124 gives 12 both ways.
            Require(static_cast<int>(effect * 100) == std::lround(effect * 100),
                    "no effect may lose a percent when it is cut to a whole number");
        }
    }
}

void TableChecker::CheckQuests()
{
    About("Quests");
    RequireNumbered(m_contents.m_arrayTable_QuestInfo, QuestKindCount);
    for (const TableQuest& quest : m_contents.m_arrayTable_QuestInfo) {
        NameText(quest.title);
        NameText(quest.content);
        Require(std::ssize(quest.listQuestValue) == quest.max_level, "each level needs a target other than 0");
        // Equal neighbours are allowed: 10, 10, 25 passes, and 10, 8 fails.
        Require(std::ranges::is_sorted(quest.listQuestValue), "targets must never fall");
    }
    About("Quest order");
    RequireNumbered(m_contents.m_arrayTable_QuestOrderInfo);
    for (const TableQuestOrder& step : m_contents.m_arrayTable_QuestOrderInfo) {
        const TableQuest* quest = m_contents.m_arrayTable_QuestInfo.FindIndex(step.quest_index);
        // Quest levels count from 1, so a quest with max_level 5 accepts steps 1 to 5. The null
        // test has to stay first, because the last comparison reads the quest.
        Require(quest && step.quest_level >= 1 && step.quest_level <= quest->max_level,
                "each step must name a quest's level");
    }
    for (int farm = 0; farm < FarmCount; ++farm) {
        About("Farm {}, gold quests", farm);
        const Table<TableQuestGold>& quests = m_contents.m_dicTable_QuestGoldInfo.Of(farm);
        // Resets run from 0 to ResetCount, both included, which makes one row more than there are
        // resets.
        Require(quests.GetCount() == ResetCount + 1, "each number of resets needs a row");
        for (const TableQuestGold& quest : quests)
            Require(quest.target_gold > 0 && quest.target_coef >= 2 && quest.target_coef_multiple > 0,
                    "targets must be above 0 and grow");
    }
}

void TableChecker::CheckAchievements()
{
    About("Achievements");
    RequireNumbered(m_contents.GetTable_Achievement(), AchievementCount);
    // Counts along with the lists of steps, whose position is the achievement's index.
    int kind = 0;
    for (const std::vector<TableAchievementTarget>& steps : m_contents.GetTable_AchievementTarget()) {
        About("Achievement {}", kind);
        const TableAchievement& achievement = m_contents.m_arrayTable_Achievement.At(kind);
        NameText(achievement.name);
        // The increment sits in the condition so that it also happens on the path that continues.
        // From here on `kind` is already the next achievement's number, so the row must be fetched
        // and the subject named above. This achievement needs a name but no contents text.
        if (kind++ == AdAchievement) {
            Require(steps.empty(), "nothing advances it, so it must have no steps");
            continue;
        }
        NameText(achievement.contents);
        // Steps count from 0 anew within each achievement, and an achievement without steps is a
        // fault.
        RequireNumbered(steps);
        for (const TableAchievementTarget& step : steps)
            Require(step.target > 0 && step.reward_gem >= 1 && step.reward_gem <= MostAchievementGems,
                    "each step needs a target and 1 to 30 gems");
    }
}

void TableChecker::CheckEvents()
{
    About("Event times");
    RequireNumbered(m_contents.m_arrayTable_EventTime, EnumCount<EventTimeType>());
    // The two ends may be equal, which makes the wait a fixed one.
    for (const TableEventTime& wait : m_contents.m_arrayTable_EventTime)
        Require(wait.interval_min > 0 && wait.interval_min <= wait.interval_max, "each needs a range above 0");

    About("Musicians");
    // One cast for each farm.
    RequireNumbered(m_contents.m_arrayTable_EventMusicianInfo, FarmCount);
    for (const TableEventMusician& cast : m_contents.m_arrayTable_EventMusicianInfo) {
        NameText(cast.musician_text);
        NameText(cast.popup_text);
        // The enumeration has a gap: 0 to 4 are the soloists and 100 to 102 the chorus, so 5 or 99
        // names nobody.
        const auto exists = [](int musician) { return IsEnumDefined(static_cast<EventMusicianType>(musician)); };
        // Only the chorus may be left out, with -1; the main musician is required.
        Require(exists(cast.musician_main) && (cast.musician_chorus == -1 || exists(cast.musician_chorus)),
                "each must exist");
    }

    About("Events");
    RequireNumbered(m_contents.m_arrayTable_EventContentInfo, EventKindCount);
    for (const TableEventContent& event : m_contents.m_arrayTable_EventContentInfo) {
        using enum EventContentType;
        // The row's index is the event's type, so the rows must keep the order of
        // EventContentType.
        const auto type = static_cast<EventContentType>(event.index);
        About("Event {}", type);
        // Moles and musicians get a limit of at most 59 seconds, and the other events one below
        // 3600.
        const int longest = type == EventMole || type == EventMusician ? SecondsPerMinute : SecondsPerHour;
        Require(event.limit_time > 0 && event.limit_time < longest, "its time limit must fit its display");
        Require(event.persent > 0 && event.standard_multiply > 0 && event.multiply_min > 0 && event.multiply_max > 0,
                "its weight and multiples must be above 0");
        // The emergency is the exception: its two bounds may be equal or even reversed, as long as
        // both are above 0.
        Require(type == EventEmergency || event.multiply_max > event.multiply_min,
                "multiply_max must be above multiply_min");
        // The farm is looked up by index, and the pen counts from 0 within that farm.
        Require(m_map.GetMapCostInfo(event.open_map_index) && event.open_index >= 0 && event.open_index < PenCount,
                "it must open at a pen of a farm");
        Require(type != EventAngelSheep || (event.open_map_index == 0 && event.open_index == 0),
                "it must be open from the start");
        // The fever and the order's deadline count down in minutes and seconds on the main screen.
        if (type == EventMusician)
            Require(LongestFeverSeconds(event) < SecondsPerHour, "its fever must last less than an hour");
        // This event's standard_multiply is taken as minutes, while the musician's is taken as
        // seconds. Here 59 gives 3540 seconds and passes, and 60 gives 3600 and fails.
        if (type == EventEmergency)
            Require(event.standard_multiply * SecondsPerMinute < SecondsPerHour,
                    "its order must allow less than an hour");
    }
}

/// With the research that lengthens it at its last level, as the musician's popup works it out.
int TableChecker::LongestFeverSeconds(const TableEventContent& musician) const
{
    const TableResearch* research = m_contents.GetTableResearchInfo(ResearchType::Increase_Speed_Up_Duration);
    // The largest effect is used, wherever it stands in the list. A missing row or an empty list
    // counts as no bonus; std::ranges::max must not be given an empty range.
    const float effect = research && !research->listLevel.empty() ? std::ranges::max(research->listLevel) : 0;
    // With a standard of 1200 seconds and an effect of 0.5 the fever lasts 1800 seconds. The same
    // effect on 2400 gives 3600, which CheckEvents rejects.
    return static_cast<int>((1 + effect) * static_cast<float>(musician.standard_multiply));
}

void TableChecker::CheckTreasureHunt()
{
    About("Treasure rates");
    RequireNumbered(m_contents.m_arrayTable_EventTreasureHuntRewardRateInfo, EnumCount<TreasureHuntRewardType>());
    for (const TableEventTreasureHuntRewardRate& rate : m_contents.m_arrayTable_EventTreasureHuntRewardRateInfo) {
        // Row 0 must describe type 0, row 1 type 1 and so on.
        Require(rate.reward_type == rate.index && rate.reward_persent > 0, "each type needs a weight, in its place");
        // The lower bound must exceed 1, so that even the smallest draw leaves more than the plain
        // reward.
        Require(rate.multiply_min > 1 && rate.multiply_min <= rate.multiply_max, "the ad must multiply");
    }
    for (int farm = 0; farm < FarmCount; ++farm) {
        About("Farm {}, treasures", farm);
        Require(m_contents.GetTreasureHuntInfoBySheepfoldIndex(farm, 0), "pen 0 needs a row");
        for (const TableEventTreasureHunt& treasure : m_contents.m_dicTable_EventTreasureHuntInfo.Of(farm)) {
            Require(!treasure.array_reward_index.empty(), "each needs a reward");
            for (const int index : treasure.array_reward_index) {
                // A treasure's reward has to be in the table and also be one of the types 0 to 3.
                // A row that grants SkinFood, which is 4, exists but still fails.
                const TableRewardContents* reward = m_item.GetTreasureHuntRewardInfo(index);
                Require(reward && IsEnumDefined(static_cast<TreasureHuntRewardType>(reward->reward_type)),
                        "each reward must exist and suit a chest");
            }
        }
    }
}

void TableChecker::CheckProducts()
{
    About("Products");
    RequireNumbered(m_item.GetTableItemProducts());
    for (const TableItemProduct& product : m_item.GetTableItemProducts()) {
        NameText(product.name);
        // Picture names count from 1 and are padded to two digits: product 0 needs item_goods_01,
        // and product 10 item_goods_11.
        NamePicture("Icons/Item/Goods", fmt::format("item_goods_{:02}", product.index + 1));
        // This direction finds products that no set contains; the loop over the sets below finds
        // sets that name unknown products.
        Require(m_contents.GetTableCollectProductConatinProduct(product.index), "each must be in a set");
    }
    for (const TableCollectProduct& set : m_contents.GetTable_CollectProduct()) {
        About("Product set {}", set.index);
        for (const int product : set.GetProducts())
            Require(m_item.GetTableItemProduct(product), "its products must exist");
        // Only boosts and time tickets are indexes to look up. For GEM no row is sought.
        for (const int reward : set.GetRewards()) {
            if (set.reward_type == COLLECT_PRODUCT_REWARD_TYPE::BOOST)
                RequireBoost(reward);
            else if (set.reward_type == COLLECT_PRODUCT_REWARD_TYPE::TIMETICKET)
                RequireTicket(reward);
        }
    }
}

void TableChecker::CheckSkins()
{
    // A food skin needs its picture in two folders under the same name. Each SKIN_TYPE needs an
    // entry here, since `at` throws for a type that is absent.
    const std::map<SKIN_TYPE, std::vector<std::string_view>> folders = {
        {SKIN_TYPE::FOOD, {"Icons/Skin/Food", "Icons/SkinIcon/Food"}},
        {SKIN_TYPE::WAGON, {"Icons/Skin/Wagon"}},
        {SKIN_TYPE::SHIP, {"Icons/Skin/Ship"}}};
    for (const SKIN_TYPE type : EnumValues<SKIN_TYPE>()) {
        About("{} skins", type);
        RequireNumbered(m_contents.GetTableSkins(type));
        for (const TableSkin& skin : m_contents.GetTableSkins(type)) {
            NameText(skin.name);
            for (const std::string_view folder : folders.at(type))
                NamePicture(folder, skin.image);
            // Both ends count: a skin from level 1 to 4 needs the upgrade rows 1, 2, 3 and 4.
            for (int level = skin.start_Lv; level <= skin.max_Lv; ++level) {
                const TableSkinUpgrade* upgrade = m_contents.GetTableSkinUpgrade(level);
                // The time is compared in minutes, so 1439 is the longest whole number that
                // passes.
                Require(upgrade && upgrade->Time < MinutesPerDay, "each level needs an upgrade of less than a day");
            }
        }
    }
}

void TableChecker::RequireStoryReward(int index, CommonRewardType type)
{
    const TableRewardContents* reward = m_item.GetContentsRewardInfo(RewardContentsType::STORY, index);
    // Index 0 is refused even if the table has such a row. The type has to match too, so a boost
    // cannot stand where a wagon skin belongs.
    Require(index >= 1 && reward && reward->GetRewardType() == type,
            fmt::format("reward {} must be a {}", index, type));
}

void TableChecker::CheckStories()
{
    About("The old man's story");
    RequireNumbered(m_contents.GetTable_StoryOldman(), OldManChapterCount);
    for (const TableStoryOldman& chapter : m_contents.GetTable_StoryOldman()) {
        Require(m_item.GetTableItemArt(chapter.target), "each chapter's art must exist");
        // The early chapters ask for an art that a farm gives and bring three skins. The later
        // ones ask for an art from expeditions and are checked for their first reward only.
        if (chapter.index < OldManSkinChapterCount) {
            Require(m_map.GetMapCostInfoByArtIndex(chapter.target), "a farm must give each of the first arts");
            RequireStoryReward(chapter.reward01, CommonRewardType::SkinFood);
            RequireStoryReward(chapter.reward02, CommonRewardType::SkinWagon);
            RequireStoryReward(chapter.reward03, CommonRewardType::SkinShip);
        } else {
            // So chapter 4 must ask for art 4, and chapter 5 for art 5.
            Require(chapter.target == chapter.index, "expeditions find only the art with the chapter's own index");
            RequireStoryReward(chapter.reward01, CommonRewardType::Boost);
        }
    }

    About("The girl's story");
    RequireNumbered(m_contents.GetTable_StoryGirl(), GirlChapterCount);
    // Starting at 0 keeps the first chapter off farm 0. Farms 1, 3, 4 pass, while 1, 1 fails at
    // the second chapter.
    int lastFarm = 0;
    for (const TableStoryGirl& chapter : m_contents.GetTable_StoryGirl()) {
        Require(chapter.map_index > lastFarm && chapter.map_index < FarmCount &&
                    chapter.open_sheepfold_index < PenCount,
                "each chapter needs a later farm and one of its pens");
        Require(m_sheep.GetSheepInfo(chapter.sheep_index) && chapter.taming_count > 0,
                "each chapter needs a sheep to tame");
        RequireStoryReward(chapter.reward01, CommonRewardType::TimeTicket);
        RequireStoryReward(chapter.reward02, CommonRewardType::ProductionPoint);
        // Set even when the chapter broke the rule, so the next one is compared with its direct
        // neighbour.
        lastFarm = chapter.map_index;
    }
}
