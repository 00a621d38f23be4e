#pragma once

#include "core/BigInteger.h"
#include "core/Fields.h"
#include "core/UtilJson.h"
#include "data/save/SaveEnums.h"
#include "data/tables/TableEnums.h"

#include <string>
#include <vector>

/// An item that multiplies profit for `time` minutes.
struct TableItemBoost {
    int index = 0;
    int multiple = 0;
    int time = 0;
    std::string icon;
    FIELDS(index, multiple, time, icon)

    BoostMultiplyType MultiplyType() const { return static_cast<BoostMultiplyType>(multiple); }
};

/// An item that pays `time` minutes of production at once.
struct TableItemTimeTicket {
    int index = 0;
    int time = 0;
    FIELDS(index, time)

    TimeTicketType GetTimeTicketType() const { return static_cast<TimeTicketType>(index); }
};

/// A factory product of the collection book.
struct TableItemProduct {
    int index = 0;
    std::string name;
    float size_x = 0;
    float size_y = 0;
    FIELDS(index, name, size_x, size_y)
};

/// A painting of the collection book.
struct TableItemArt {
    int index = 0;
    std::string name;
    FIELDS(index, name)
};

/// What opening a wasteland gives.
struct TableRewardWasteland {
    int index = 0;
    int gem = 0;
    int boost_index = -1;
    FIELDS(index, gem, boost_index)
};

/// A milestone of every pen.
struct TableRewardSheepfoldUpgrade {
    int index = 0;
    int level = 0;
    int gem = 0;
    FIELDS(index, level, gem)
};

/// A milestone of the factory. An Add_Worker row adds one worker, whatever its value.
struct TableRewardFactoryUpgrade {
    int index = -1;
    int level = -1;
    FactoryUpgradeRewardType reward_type{};
    int reward_value = -1;
    FIELDS(index, level, reward_type, reward_value)
};

/// What a farm reset gives.
struct TableRewardReset {
    int index = 0;
    int gem = 0;
    int research_point = 0;
    BigInteger gold;
    FIELDS(index, gem, research_point, gold)
};

/// Something an expedition may bring: an amount or an item number from min to max.
struct TableRewardExpedition {
    int index = 0;
    EXPEDITION_REWARD_TYPE reward{};
    int min = 0;
    int max = 0;
    FIELDS(index, reward, min, max)
};

/// What cleaning a pen may turn up.
struct TableRewardSheepfoldClean : KeyByKeyRow {
    int index = -1;
    SheepfoldCleaningRewardType item_type{};
    /// The least and the most gem pieces, or the items of which one is drawn.
    std::vector<int> listReward;
    FIELDS(index, item_type)

    bool ReadOtherKey(const JsonProperty& property);
    std::string_view GetMissingListColumn() const { return listReward.empty() ? "reward_1" : ""; }
};

/// The cleaning rewards of the pen with this index.
struct TableRewardSheepfoldCleanOrder : KeyByKeyRow {
    int index = -1;
    /// A TableRewardSheepfoldClean index for each SheepfoldCleaningRewardType; below 0 for none.
    std::vector<int> listRewardIndex;
    FIELDS(index)

    bool ReadOtherKey(const JsonProperty& property);
    std::string_view GetMissingListColumn() const { return listRewardIndex.empty() ? "reward_index_1" : ""; }
};

/// A reward of the tutorial, a treasure, a story chapter or a daily ad. Indexes count within the contents type.
struct TableRewardContents : KeyByKeyRow {
    int index = -1;
    RewardContentsType contents_type{};
    /// A CommonRewardType. Gold is counted in seconds of production.
    int reward_type = 0;
    int reward_index = -1;
    int reward_count = -1;
    FIELDS(index, contents_type, reward_type, reward_index, reward_count)

    CommonRewardType GetRewardType() const { return static_cast<CommonRewardType>(reward_type); }
};

/// A gem prize of the gold quest, with its drawing weight.
struct TableRewardQuestGold {
    int index = -1;
    int reward_gem_count = -1;
    int reward_rate = -1;
    FIELDS(index, reward_gem_count, reward_rate)
};

/// One of the day's ads: the contents rewards with its gems and with its boost.
struct TableRewardDailyAd {
    int index = -1;
    RewardContentsType contents_type = RewardContentsType::Daily_Ad_Reward;
    int reward1_index = -1;
    int reward2_index = -1;
    FIELDS(index, contents_type, reward1_index, reward2_index)
};

/// A step of the rewards for the collection sheep's affection.
struct TableRewardCollectionSheep {
    int index = -1;
    int need_affection = -1;
    CollectionSheepRewardType reward_type{};
    int reward_index = -1;
    int reward_count = -1;
    FIELDS(index, need_affection, reward_type, reward_index, reward_count)
};
