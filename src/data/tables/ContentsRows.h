#pragma once

#include "core/Fields.h"
#include "core/UtilJson.h"
#include "data/save/SaveEnums.h"
#include "data/tables/TableEnums.h"
#include "platform/Product.h"

#include <array>
#include <string>
#include <vector>

/// A kind of research. The index is a ResearchType; the content text takes content_percent as {0}.
struct TableResearch : KeyByKeyRow {
    int index = 0;
    std::string title;
    std::string content;
    int content_percent = -1;
    std::string image;
    int cost = 0;
    /// The effect at each level, as a fraction, level 1 first.
    std::vector<float> listLevel;
    FIELDS(index, title, content, content_percent, image, cost)

    bool ReadOtherKey(const JsonProperty& property);
    std::string_view GetMissingListColumn() const { return listLevel.empty() ? "level_1" : ""; }
};

/// A research tier: five kinds, each with the level-ups it allows.
struct TableResearchOrder {
    int index = 0;
    ResearchType research_index1{};
    ResearchType research_index2{};
    ResearchType research_index3{};
    ResearchType research_index4{};
    ResearchType research_index5{};
    int max_level1 = 0;
    int max_level2 = 0;
    int max_level3 = 0;
    int max_level4 = 0;
    int max_level5 = 0;
    FIELDS(index, research_index1, research_index2, research_index3, research_index4, research_index5, max_level1,
           max_level2, max_level3, max_level4, max_level5)

    std::array<ResearchType, 5> GetTypes() const
    {
        return {research_index1, research_index2, research_index3, research_index4, research_index5};
    }
    std::array<int, 5> GetMaxLevels() const { return {max_level1, max_level2, max_level3, max_level4, max_level5}; }
};

/// An expedition. It brings reward_min to reward_max of its six TableRewardExpedition rows.
struct TableExpedition {
    int index = 0;
    int opencost_gems = 0;
    /// The wait before it first opens, from the moment the expedition before it is sent.
    int openTime_hour = 0;
    int time_hour = 0;
    int reward_min = 0;
    int reward_max = 0;
    bool reward_art = false;
    int reward01 = 0;
    int reward02 = 0;
    int reward03 = 0;
    int reward04 = 0;
    int reward05 = 0;
    int reward06 = 0;
    int reward01_chance = 0;
    int reward02_chance = 0;
    int reward03_chance = 0;
    int reward04_chance = 0;
    int reward05_chance = 0;
    int reward06_chance = 0;
    FIELDS(index, opencost_gems, openTime_hour, time_hour, reward_min, reward_max, reward_art, reward01, reward02,
           reward03, reward04, reward05, reward06, reward01_chance, reward02_chance, reward03_chance, reward04_chance,
           reward05_chance, reward06_chance)

    std::array<int, 6> GetRewards() const { return {reward01, reward02, reward03, reward04, reward05, reward06}; }
    std::array<int, 6> GetChances() const
    {
        return {reward01_chance, reward02_chance, reward03_chance, reward04_chance, reward05_chance, reward06_chance};
    }
};

/// The seconds between two events of one EventTimeType.
struct TableEventTime {
    int index = 0;
    int interval_min = -1;
    int interval_max = -1;
    FIELDS(index, interval_min, interval_max)
};

/// A random event. The index is an EventContentType; what the three multiples mean depends on it.
struct TableEventContent : KeyByKeyRow {
    int index = -1;
    int open_map_index = -1;
    int open_index = -1;
    int persent = 0;
    /// Seconds.
    int limit_time = 0;
    int standard_multiply = 0;
    int multiply_min = 0;
    int multiply_max = 0;
    FIELDS(index, open_map_index, open_index, persent, limit_time, standard_multiply, multiply_min, multiply_max)
};

/// The musicians who visit a farm. A chorus of -1 leaves the main one alone.
struct TableEventMusician {
    int index = -1;
    int musician_main = -1;
    int musician_chorus = -1;
    std::string musician_text;
    std::string popup_text;
    FIELDS(index, musician_main, musician_chorus, musician_text, popup_text)
};

/// What a treasure chest may hold, from this pen of a farm on.
struct TableEventTreasureHunt : KeyByKeyRow {
    int index = -1;
    int map_index = -1;
    int sheepfold_index = -1;
    /// Written in the file as one text, such as 3#4#7.
    std::vector<int> array_reward_index;
    FIELDS(index, map_index, sheepfold_index)

    bool ReadOtherKey(const JsonProperty& property);
    std::string_view GetMissingListColumn() const { return array_reward_index.empty() ? "array_reward_index" : ""; }
};

/// The drawing weight of a TreasureHuntRewardType and the range of its ad multiple.
struct TableEventTreasureHuntRewardRate {
    int index = -1;
    int reward_type = 0;
    int reward_persent = 0;
    int multiply_min = 0;
    int multiply_max = 0;
    FIELDS(index, reward_type, reward_persent, multiply_min, multiply_max)
};

/// A kind of quest. The index is a QuestType; the content text takes the target as {0}.
struct TableQuest : KeyByKeyRow {
    int index = -1;
    std::string title;
    std::string content;
    int max_level = -1;
    /// The target of each level, level 1 first.
    std::vector<int> listQuestValue;
    FIELDS(index, title, content, max_level)

    bool ReadOtherKey(const JsonProperty& property);
    std::string_view GetMissingListColumn() const { return listQuestValue.empty() ? "level_1" : ""; }
};

/// A step of the quest order.
struct TableQuestOrder {
    int index = -1;
    int quest_index = -1;
    int quest_level = -1;
    FIELDS(index, quest_index, quest_level)
};

/// A farm's gold quest after map_reset resets. Quest n asks for target_gold x target_coef^n x target_coef_multiple.
struct TableQuestGold : KeyByKeyRow {
    int index = -1;
    int map_index = -1;
    int map_reset = -1;
    int target_gold = -1;
    int target_coef = -1;
    int target_coef_multiple = -1;
    /// Minutes of production.
    int reward_gold_time = -1;
    /// The chance of gems, in percent.
    int reward_gem_rate = -1;
    FIELDS(index, map_index, map_reset, target_gold, target_coef, target_coef_multiple, reward_gold_time,
           reward_gem_rate)
};

/// The three conditions of a farm's art quest.
struct TableQuestArt {
    int index = 0;
    int mapIndex = 0;
    QUEST_ART_TYPE quest_01{};
    QUEST_ART_TYPE quest_02{};
    QUEST_ART_TYPE quest_03{};
    FIELDS(index, mapIndex, quest_01, quest_02, quest_03)

    std::array<QUEST_ART_TYPE, 3> GetConditions() const { return {quest_01, quest_02, quest_03}; }
};

/// A store product with eight TableShopPackageReward slots.
struct ITableShopPackage {
    int inappIndex = 0;
    int reward01 = 0;
    int reward02 = 0;
    int reward03 = 0;
    int reward04 = 0;
    int reward05 = 0;
    int reward06 = 0;
    int reward07 = 0;
    int reward08 = 0;

    std::array<int, 8> GetRewards() const
    {
        return {reward01, reward02, reward03, reward04, reward05, reward06, reward07, reward08};
    }
};

/// A package of the shop.
struct TableShopPackage : ITableShopPackage {
    int index = 0;
    std::string name;
    FIELDS(index, name, inappIndex, reward01, reward02, reward03, reward04, reward05, reward06, reward07, reward08)
};

/// A package tied to a pen. No screen offers one.
struct TableSheepfoldPackage : ITableShopPackage {
    int index = 0;
    SHOP_BUY_TYPE payable{};
    int sheepfold = 0;
    int reset = 0;
    FIELDS(index, payable, sheepfold, reset, inappIndex, reward01, reward02, reward03, reward04, reward05, reward06,
           reward07, reward08)
};

/// What one slot of a package holds.
struct TableShopPackageReward {
    int index = 0;
    SHOP_PACKAGE_REWARD_TYPE type{};
    int rewardIndex = 0;
    int count = 0;
    FIELDS(index, type, rewardIndex, count)
};

/// A gem pack of the shop.
struct TableShopGemston {
    int index = 0;
    SHOP_BUY_TYPE type{};
    std::string name;
    int inappIndex = 0;
    int amount = 0;
    FIELDS(index, type, name, inappIndex, amount)
};

/// An item that the shop sells for gems.
struct TableShopItem {
    int index = 0;
    int item = 0;
    int cost = 0;
    FIELDS(index, item, cost)
};

struct TableShopBoost : TableShopItem {};

struct TableShopTimeticket : TableShopItem {};

/// A level of the gem-piece chest: it can be bought from minCount pieces on, and holds maxCount.
struct TableShopPiecesGem {
    int index = 0;
    int level = 0;
    int minCount = 0;
    int maxCount = 0;
    int bonus_percent = 0;
    int inappIndex = 0;
    FIELDS(index, level, minCount, maxCount, bonus_percent, inappIndex)
};

/// A group of the random boost draw, with its chance in percent.
struct TableRandomBoostGroup {
    int index = 0;
    SHOP_RANDOM_BOOST_CATEGORY category{};
    int group_rate = 0;
    FIELDS(index, category, group_rate)
};

/// A boost in a group of the random draw.
struct TableRandomBoostItem {
    int index = 0;
    int group = 0;
    int item = 0;
    FIELDS(index, group, item)
};

/// A store product.
struct TableInapp {
    int index = 0;
    ProductType inapp_type{};
    INAPP_ITEM_TYPE item_type{};
    std::string id;
    FIELDS(index, inapp_type, item_type, id)
};

/// The gems of one of the store's points offers.
struct TablePlaypoint {
    int index = 0;
    int inapp_index = 0;
    int gem = 0;
    FIELDS(index, inapp_index, gem)
};

/// A set of four products and its five possible rewards. The fifth takes whatever the other rates leave of 100.
struct TableCollectProduct {
    int index = 0;
    int product01 = 0;
    int product02 = 0;
    int product03 = 0;
    int product04 = 0;
    COLLECT_PRODUCT_REWARD_TYPE reward_type{};
    int reward01 = 0;
    int reward02 = 0;
    int reward03 = 0;
    int reward04 = 0;
    int reward05 = 0;
    int reward01_rate = 0;
    int reward02_rate = 0;
    int reward03_rate = 0;
    int reward04_rate = 0;
    int reward05_rate = 0;
    FIELDS(index, product01, product02, product03, product04, reward_type, reward01, reward02, reward03, reward04,
           reward05, reward01_rate, reward02_rate, reward03_rate, reward04_rate, reward05_rate)

    std::array<int, 4> GetProducts() const { return {product01, product02, product03, product04}; }
    std::array<int, 5> GetRewards() const { return {reward01, reward02, reward03, reward04, reward05}; }
    std::array<int, 5> GetRates() const
    {
        return {reward01_rate, reward02_rate, reward03_rate, reward04_rate, reward05_rate};
    }
};

/// A kind of achievement. The contents text takes the target as {0}.
struct TableAchievement {
    int index = 0;
    std::string name;
    std::string contents;
    FIELDS(index, name, contents)
};

/// A step of an achievement. The target counts from the step before.
struct TableAchievementTarget {
    int index = 0;
    int target = 0;
    int reward_gem = 0;
    FIELDS(index, target, reward_gem)
};

/// A skin of the warehouse. The grade is its number of stars.
struct TableSkin {
    int index = 0;
    std::string name;
    std::string image;
    int grade = 0;
    int start_Lv = 0;
    int max_Lv = 0;
    FIELDS(index, name, image, grade, start_Lv, max_Lv)
};

/// A skin level: its effect in percent, and the points and minutes that the next level takes.
struct TableSkinUpgrade {
    int index = 0;
    int Effect = 0;
    int Point = 0;
    int Time = 0;
    int skin_open = 0;
    FIELDS(index, Effect, Point, Time, skin_open)
};

/// A slot of the warehouse.
struct TableCollectWarehouse {
    int index = 0;
    std::string image;
    FIELDS(index, image)
};

/// A chapter of the old man's story: the art he asks for and three STORY rewards.
struct TableStoryOldman {
    int index = 0;
    int target = 0;
    int reward01 = 0;
    int reward02 = 0;
    int reward03 = 0;
    FIELDS(index, target, reward01, reward02, reward03)

    std::array<int, 3> GetRewards() const { return {reward01, reward02, reward03}; }
};

/// A chapter of the girl's story: the family sheep to catch, where it shows up, and two STORY rewards.
struct TableStoryGirl {
    int index = 0;
    int sheep_index = 0;
    int taming_count = 0;
    int map_index = 0;
    int open_sheepfold_index = 0;
    int reward01 = 0;
    int reward02 = 0;
    FIELDS(index, sheep_index, taming_count, map_index, open_sheepfold_index, reward01, reward02)

    std::array<int, 2> GetRewards() const { return {reward01, reward02}; }
};

/// A tip of the loading screen.
struct TableLoadingTipOrder {
    int index = -1;
    std::string tip_keyword;
    FIELDS(index, tip_keyword)
};
