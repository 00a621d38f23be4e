#include "data/tables/DataGroupItem.h"
#include "engine/base/Random.h"
#include "game/contents/ContentQuest.h"
#include "game/contents/ContentShop.h"
#include "game/systems/GameSystemContents.h"
#include "support/GameFixture.h"
#include "support/Rules.h"

#include <functional>

using namespace rules;

namespace {

// The draws of chance, each against the rolls that it reads. The same seed gives the same rolls, so a draw that reads
// one roll differently, or takes its range one too wide or too narrow, gives another outcome for some seeds.

/// The position in `chances` of the first whose running total is above `roll`: the rows are laid end to end.
template <class Chances>
int Slot(int roll, const Chances& chances)
{
    int slot = 0;
    for (const int chance : chances) {
        if ((roll -= chance) < 0)
            return slot;
        ++slot;
    }
    return -1;
}

struct DrawCase {
    const char* rule;
    /// Takes the rolls as the rule reads them, and gives the outcome that they call for.
    std::function<int()> expected;
    /// The game's own draw, and its outcome.
    std::function<int()> draw;
};

void PrintTo(const DrawCase& draw, std::ostream* out)
{
    *out << draw.rule;
}

int GemPrizeOdds()
{
    return Game::Contents().Quest().CurrentQuestGoldInfo().reward_gem_rate;
}

std::vector<int> BoostGroupRates(SHOP_RANDOM_BOOST_CATEGORY category)
{
    std::vector<int> rates;
    for (const TableRandomBoostGroup& group : Game::Contents().Shop().GetTableRandomBoostGroups(category))
        rates.push_back(group.group_rate);
    return rates;
}

int BoostGroupDrawn(SHOP_RANDOM_BOOST_CATEGORY category)
{
    const TableRandomBoostItem* item = Game::Contents().Shop().GetRandomBoostItem(category);
    if (!item)
        return -1;
    const auto groups = Game::Contents().Shop().GetTableRandomBoostGroups(category);
    return static_cast<int>(std::ranges::find(groups, item->group, &TableRandomBoostGroup::index) - groups.begin());
}

int FirstExpeditionFind(EXPEDITION_TYPE type)
{
    Game::Progress().SetExpeditionReward(*Game::Progress().GetDataSaveExpedition(type));
    const auto& rewards = Tables().LocalData().GetListRewardExpedition();
    return rewards.empty() ? -1 : static_cast<int>(rewards.front()->type);
}

int ExpectedFirstExpeditionFind(EXPEDITION_TYPE type)
{
    const TableExpedition& row = *Game::Progress().GetDataTableExpedition(type);
    std::vector<int> chances;
    const auto draws = Game::Progress().GetExpeditionRewardDraws(row);
    for (const DataExpeditionRewardDraw& draw : draws)
        chances.push_back(draw.chance);
    Random::Range(row.reward_min, row.reward_max + 1); // how many kinds
    const int slot = Slot(Random::Range(0, 100), chances);
    return slot < 0 ? -1 : static_cast<int>(draws[slot].rewardExpedition->reward);
}

/// The chapters of the old man's story that seek their painting at sea.
constexpr int ChapterSeekingArtAtSea = 4;

const DrawCase DrawCases[] = {
    // A roll of 0 to 99 below the odds of the reset's row.
    {"the gold quest's gem prize", [] { return int{Random::Range(0, 100) < GemPrizeOdds()}; },
     [] { return int{Game::Contents().Quest().GetQuestGoldRewardInfo() != nullptr}; }},
    // One time in ten, while the story seeks it at sea.
    {"the painting found at sea", [] { return int{Random::Range(0, 10) == 0}; },
     [] {
         Game::Save().UserData().m_currentStoryOldmanIndex = ChapterSeekingArtAtSea;
         return int{FirstExpeditionFind(EXPEDITION_TYPE::EXPEDITION_GEM_50) ==
                    static_cast<int>(EXPEDITION_REWARD_TYPE::ART)};
     }},
    // The kinds' chances laid end to end over 0 to 99.
    {"an expedition's first find", [] { return ExpectedFirstExpeditionFind(EXPEDITION_TYPE::EXPEDITION_GEM_10); },
     [] { return FirstExpeditionFind(EXPEDITION_TYPE::EXPEDITION_GEM_10); }},
    // The groups' rates laid end to end over 0 to 98, so the last is a little rarer.
    {"the shop's random boost group",
     [] { return Slot(Random::Range(0, 99), BoostGroupRates(SHOP_RANDOM_BOOST_CATEGORY::GEM)); },
     [] { return BoostGroupDrawn(SHOP_RANDOM_BOOST_CATEGORY::GEM); }},
};

class DrawRuleTest : public GameFixture<Start::Midgame>, public testing::WithParamInterface<DrawCase> {};

INSTANTIATE_TEST_SUITE_P(Rules, DrawRuleTest, testing::ValuesIn(DrawCases), NameOf<DrawCase>);

TEST_P(DrawRuleTest, EachSeedsRollsGiveTheOutcomeTheyCallFor)
{
    // Enough that every roll of 0 to 99 comes up many times, the ones on a boundary too.
    constexpr uint32_t Seeds = 3000;
    std::map<int, int> outcomes;
    for (uint32_t seed = 0; seed < Seeds; ++seed) {
        Random::Seed(seed);
        const int expected = GetParam().expected();
        Random::Seed(seed);
        ASSERT_EQ(GetParam().draw(), expected) << "seed " << seed;
        ++outcomes[expected];
    }
    EXPECT_GT(outcomes.size(), 1u) << "the draw has more than one outcome";
}

} // namespace
