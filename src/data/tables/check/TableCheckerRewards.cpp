// Items, and the tables that hand them out.

#include "data/tables/check/TableChecker.h"

#include <numeric>

namespace {

constexpr int DailyAdCount = 3;
constexpr int LeastTutorialGems = 2;
constexpr std::array ExpeditionGems = {0, 10, 50};
constexpr int MostExpeditionRewards = 5;
constexpr int HoursPerDay = 24;
/// Boosts come in groups of seven durations, numbered from 0, 20, 40 and so on, one group for each multiple.
constexpr std::array BoostMultiples = {2, 3, 4, 5, 10, 50, 100};
// Boost 43 shows the numbering: 43 / 20 picks group 2, whose multiple is 4, and 43 % 20 gives its
// duration, 3 of 0 to 6. Numbers 7 to 19 of a group stay unused, so 47 is not a boost.
constexpr int BoostGroupStep = 20;
constexpr int BoostsPerMultiple = 7;
/// What each ticket skips, in minutes, in the order of TimeTicketType: half an hour, hours, then days.
constexpr std::array TicketMinutes = {30,   60,   120,  180,  360,   720,   1440,  2880,
                                      4320, 5760, 7200, 8640, 10080, 11520, 12960, 14400};

/// Durations are printed in their largest unit, without rounding.
bool PrintsNeatly(int minutes)
{
    // From an hour up the time must be whole hours, and from a day up whole days. So 45 and 120
    // pass, while 90 leaves half an hour and 1500 leaves an hour over a day, and both fail. Zero
    // and negative times fail as well.
    constexpr int Hour = 60;
    constexpr int Day = HoursPerDay * Hour;
    return minutes > 0 && (minutes < Hour || minutes % (minutes < Day ? Hour : Day) == 0);
}

} // namespace

void TableChecker::CheckItems()
{
    for (const TableItemBoost& boost : m_item.GetTableItemBoosts()) {
        About("Boost {}", boost.index);
        NamePicture("Icons/Item/Boost", boost.icon);
        const int group = boost.index / BoostGroupStep;
        // The range tests come before the lookup because a bad number would read outside
        // BoostMultiples. Boost 120 gives group 6, the last one; 140 gives 7 and is stopped by the
        // size test.
        Require(boost.index >= 0 && boost.index % BoostGroupStep < BoostsPerMultiple &&
                    group < std::ssize(BoostMultiples) && boost.multiple == BoostMultiples[group] &&
                    IsEnumDefined(boost.MultiplyType()),
                "its number must be in the list of boosts, and its multiple that of its group");
        Require(PrintsNeatly(boost.time), "it must last whole minutes, hours or days");
    }
    About("Boosts");
    // The loop above sees only the rows that are there, so a shortage has to show up here: 7
    // multiples times 7 durations makes 49 rows.
    Require(std::ssize(m_item.GetTableItemBoosts()) == std::ssize(BoostMultiples) * BoostsPerMultiple,
            "there must be seven for each multiple");

    About("Time tickets");
    RequireNumbered(m_item.GetTableItemTimeTickets(), EnumCount<TimeTicketType>());
    for (const TableItemTimeTicket& ticket : m_item.GetTableItemTimeTickets()) {
        Require(PrintsNeatly(ticket.time), "each must last whole minutes, hours or days");
        // An index outside the list passes here so that the lookup stays in bounds; the numbering
        // is the concern of RequireNumbered above. Inside the list the place decides the time, so
        // ticket 3 must skip 180 minutes.
        Require(ticket.index < 0 || ticket.index >= std::ssize(TicketMinutes) ||
                    ticket.time == TicketMinutes[ticket.index],
                "each must skip the time that its name says");
    }

    About("Arts");
    RequireNumbered(m_item.GetTableItemArts());
    for (const TableItemArt& art : m_item.GetTableItemArts()) {
        NameText(art.name);
        // The number is padded to two digits, so art 7 needs the pictures art_pic_07 and frame_07.
        NamePicture("Image/art", fmt::format("art_pic_{:02}", art.index));
        NamePicture("Image/art", fmt::format("frame_{:02}", art.index));
    }
}

// The meaning of listReward depends on the type of the row. For gem pieces it is a range of two
// amounts, and for the other types it is a list of item numbers, which is why the two are tested
// in separate branches.
void TableChecker::CheckCleaning()
{
    for (const TableRewardSheepfoldClean& find : m_item.m_arrayTable_RewardSheepfoldClean) {
        About("Cleaning reward {}", find.index);
        const std::vector<int>& values = find.listReward;
        if (find.item_type == SheepfoldCleaningRewardType::PieceGem) {
            // The size is tested first so that values[1] exists. Equal ends are allowed and give a
            // fixed amount.
            Require(values.size() == 2 && values[0] <= values[1], "it needs a least and a most");
            continue;
        }
        Require(!values.empty(), "it needs an item");
        // A type other than BoostItem is taken for a ticket here, so a new reward type would need
        // a branch of its own.
        for (const int item : values)
            find.item_type == SheepfoldCleaningRewardType::BoostItem ? RequireBoost(item) : RequireTicket(item);
    }

    About("Cleaning order");
    RequireNumbered(m_item.m_arrayTable_RewardSheepfoldCleanOrder, PenCount);
    for (const TableRewardSheepfoldCleanOrder& order : m_item.m_arrayTable_RewardSheepfoldCleanOrder) {
        for (const SheepfoldCleaningRewardType type : EnumValues<SheepfoldCleaningRewardType>()) {
            const TableRewardSheepfoldClean* find = m_item.GetSheepfoldCleanRewardInfo(type, order.index);
            // Finding nothing is fine, since a pen need not give a reward of each type. A reward
            // that is found must have the type that was asked for and a number that is not
            // negative.
            Require(!find || (find->index >= 0 && find->item_type == type),
                    "each entry must name a reward of its type");
        }
    }
    // The loop lets a missing reward pass, so the one pen that cannot do without gem pieces is
    // asked about separately.
    Require(m_item.GetSheepfoldCleanRewardInfo(SheepfoldCleaningRewardType::PieceGem,
                                               DataGroupItem::GemPieceGuideSheepfold),
            "the pen that introduces gem pieces must give some");
}

void TableChecker::CheckContentsRewards()
{
    for (const RewardContentsType contents : EnumValues<RewardContentsType>()) {
        for (const TableRewardContents& reward : m_item.GetContentsRewardInfo(contents)) {
            About("{} reward {}", contents, reward.index);
            Require(reward.reward_count > 0, "its count must be above 0");
            const CommonRewardType type = reward.GetRewardType();
            // Skins share the number range of the reward types, starting at SkinFood, so the
            // difference is the skin type: SkinFood itself gives 0 and the next number 1. For
            // other rewards the result can be meaningless, so it is used only after the boost and
            // ticket tests and once IsEnumDefined accepts it.
            const auto skin = static_cast<SKIN_TYPE>(reward.reward_type - static_cast<int>(CommonRewardType::SkinFood));
            if (type == CommonRewardType::Boost)
                RequireBoost(reward.reward_index);
            else if (type == CommonRewardType::TimeTicket)
                RequireTicket(reward.reward_index);
            else if (IsEnumDefined(skin))
                Require(m_contents.GetTableSkin(skin, reward.reward_index), "its skin must exist");
        }
    }

    About("Tutorial reward");
    const std::vector<TableRewardContents>& tutorial =
        m_item.GetContentsRewardInfo(RewardContentsType::Tutorial_Reward);
    // The emptiness test must stay first, because front() on an empty vector is undefined. Just
    // the first row is held to the least amount.
    Require(!tutorial.empty() && tutorial.front().reward_count >= LeastTutorialGems, "it must be at least two gems");

    About("Daily ads");
    RequireNumbered(m_item.GetDailyAdInfo(), DailyAdCount);
    for (const TableRewardDailyAd& ad : m_item.GetDailyAdInfo()) {
        // The two rewards of an ad are held to different rules: the first merely has to exist,
        // while the second must also be a boost. The null test on item guards the call that reads
        // its type.
        const TableRewardContents* item = m_item.GetContentsRewardInfo(ad.contents_type, ad.reward2_index);
        Require(m_item.GetContentsRewardInfo(ad.contents_type, ad.reward1_index) && item &&
                    item->GetRewardType() == CommonRewardType::Boost,
                "each needs gems and a boost");
    }
}

void TableChecker::CheckRewardTables()
{
    About("Wasteland rewards");
    for (const TableRewardWasteland& reward : m_item.m_arrayTable_RewardWasteland)
        RequireBoost(reward.boost_index);

    About("Collection sheep rewards");
    RequireNumbered(m_item.m_arrayTable_RewardCollectionSheep);
    for (const TableRewardCollectionSheep& reward : m_item.m_arrayTable_RewardCollectionSheep) {
        Require(reward.need_affection > 0 && reward.reward_count > 0, "affection and count must be above 0");
        // As with cleaning, whatever is not a boost is checked as a ticket.
        reward.reward_type == CollectionSheepRewardType::Boost ? RequireBoost(reward.reward_index)
                                                               : RequireTicket(reward.reward_index);
    }

    About("Gold quest gems");
    RequireNumbered(m_item.m_arrayTable_RewardQuestGold);
    for (const TableRewardQuestGold& prize : m_item.m_arrayTable_RewardQuestGold)
        Require(prize.reward_gem_count > 0 && prize.reward_rate > 0, "counts and weights must be above 0");
}

void TableChecker::CheckExpeditions()
{
    About("Expeditions");
    // The comparison covers length and order as well as the costs, so a fourth expedition fails,
    // and so do the right costs in another order.
    Require(std::ranges::equal(m_contents.GetTableExpeditions(), ExpeditionGems, {}, &TableExpedition::opencost_gems),
            "they must cost 0, 10 and 50 gems");
    RequireNumbered(m_contents.GetTableExpeditions());
    for (const TableExpedition& trip : m_contents.GetTableExpeditions()) {
        About("Expedition {}", trip.index);
        const std::array chances = trip.GetChances();
        // The sum must match exactly: 60, 30 and 9 make 99 and fail.
        Require(std::reduce(chances.begin(), chances.end()) == 100, "its chances must add up to 100");
        // The chain reads 1 <= min <= max <= 5, so a fixed number such as 3 to 3 passes, while 0
        // to 3 and 4 to 2 fail.
        Require(trip.reward_min >= 1 && trip.reward_min <= trip.reward_max && trip.reward_max <= MostExpeditionRewards,
                "it must give one to five rewards");
        // The trip itself has to take some time, but an opening time of 0 is accepted. A value of
        // 24 fails for both.
        Require(trip.time_hour > 0 && trip.time_hour < HoursPerDay && trip.openTime_hour < HoursPerDay,
                "its waits must be less than a day");
        for (const int reward : trip.GetRewards())
            Require(m_item.GetTableRewardExpedition(reward), "its rewards must exist");
    }
    for (const TableRewardExpedition& reward : m_item.m_arrayTable_RewardExpedition) {
        About("Expedition reward {}", reward.index);
        Require(reward.min <= reward.max, "min must not be above max");
        // For coins and gems min and max are amounts, not item numbers, so there is nothing to
        // look up.
        if (reward.reward == EXPEDITION_REWARD_TYPE::COIN || reward.reward == EXPEDITION_REWARD_TYPE::GEM)
            continue;
        // Both ends belong to the range, and each number between them is looked up. A boost reward
        // from 20 to 22 asks for boosts 20, 21 and 22, so a range must not run across a gap in the
        // numbering.
        for (int item = reward.min; item <= reward.max; ++item) {
            if (reward.reward == EXPEDITION_REWARD_TYPE::BOOST)
                RequireBoost(item);
            else if (reward.reward == EXPEDITION_REWARD_TYPE::TIMETICKET)
                RequireTicket(item);
            else if (reward.reward == EXPEDITION_REWARD_TYPE::GOODS)
                Require(m_item.GetTableItemProduct(item), "its products must exist");
        }
    }
}
