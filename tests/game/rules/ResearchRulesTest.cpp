/*
 * Checks each kind of research against the figure of the game it moves, then checks when research
 * is offered and what an offer shows. The first half is driven by a table: a row pairs a function
 * that asks the running game for a figure with one that works the same figure out from table rows,
 * unit data and the current income. One parameterized test runs a row with no research, at level 1
 * and at the last level. The functions capture nothing and meet only through the game state that
 * the fixture starts and the test changes between calls.
 */
#include "core/UtilBigInteger.h"
#include "data/tables/DataGroupContents.h"
#include "data/tables/DataGroupFactory.h"
#include "data/tables/DataGroupSheep.h"
#include "data/tables/DataGroupSheepfold.h"
#include "data/tables/ProductionModel.h"
#include "game/contents/ContentGameEvent.h"
#include "game/contents/ContentOfflineReward.h"
#include "game/systems/GameSystemContents.h"
#include "game/units/UnitManager.h"
#include "game/units/UnitSheepdog.h"
#include "support/GameFixture.h"
#include "support/Rules.h"

#include <cmath>

using namespace rules;

namespace {

/// Each kind of research moves one figure of the game by its effect at the level reached.
struct ResearchCase {
    const char* rule;
    ResearchType research;
    /// The figure as the game works it out.
    BigInteger (*figure)();
    /// What it must be with the research's effect, a fraction as the research table gives it.
    BigInteger (*expected)(float effect);
};

// The cast drops any part of a percent, so 0.125 becomes 12.
int InPercent(float effect)
{
    return static_cast<int>(effect * 100);
}

// Wool from the pen's own table row, before research or skin add to it.
BigInteger PenWool()
{
    return Pen(0).GetSheepfoldInfo().product_wool;
}

/// The seconds that a skill started now lasts.
int SecondsLeft(const DataSaveSkillUnit& unit)
{
    // Rounding absorbs the moment that can pass between the stamp and this reading: 599.99 seconds
    // count as 600, where the cast alone would give 599.
    return static_cast<int>(std::lround((unit.m_timeStampDurationTime - DateTime::Now()).TotalSeconds()));
}

// The extra time is rounded up to a whole second: 1 minute with an effect of 0.125 is 60 +
// ceil(7.5) = 68 seconds. An effect of 0 leaves the plain duration.
int StretchedSkillSeconds(int minutes, float effect)
{
    const int seconds = minutes * 60;
    return seconds + static_cast<int>(std::ceil(effect * static_cast<float>(seconds)));
}

BigInteger OfflineGoldForTenMinutes()
{
    // The stamp has to be in the past before the check below, which is what turns the time away
    // into gold.
    Game::Farm().GetCurrentMapData()->SetOfflineTime(DateTime::Now().AddSeconds(-600));
    Game::Contents().OfflineReward().CheckOfflineReward();
    return Game::Contents().OfflineReward().GetOfflineGold();
}

const ResearchCase ResearchCases[] = {
    {"a shearing's wool", ResearchType::Increase_Product_Wool, [] { return Pen(0).GetProductionWool(false); },
     [](float effect) {
         const BigInteger wool = PenWool();
         // Research and skin each take their share of the bare wool, so they add up and do not
         // compound: 200 wool with 10 and 5 percent gives 200 + 20 + 10 = 230.
         return wool + Percent(wool, InPercent(effect)) + Percent(wool, Pen(0).GetSkinEffectValue());
     }},
    {"a pen's wool a second", ResearchType::Increase_Product_Wool,
     [] { return Game::Wallet().GetSheepfoldProductPerSecond(0); },
     [](float effect) {
         const TableSheepUpgrade& times = Pen(0).GetDataSheepStatus();
         const BigInteger wool = PenWool() + Percent(PenWool(), InPercent(effect));
         const float round = times.eating_time + times.move_time + ProductionModel::ShearingSeconds;
         // The wool of one sheep is brought to a whole number a second before it is multiplied by
         // the sheep. Multiplying first could round differently.
         return UtilBigInteger::BigIntegerDivideByFloat(wool, round) * SheepIn(0);
     }},
    {"a pen level's price", ResearchType::Decrease_Upgrade_Cost_Sheepfold,
     [] { return Pen(0).GetCostSheepfoldUpgrade(Pen(0).GetCurrentLevel()); },
     [](float effect) {
         const BigInteger price = Tables().SheepfoldInfo().GetCostSheepfoldUpgrade(0, Pen(0).GetCurrentLevel());
         // The effect is what comes off: 0.25 leaves 75 percent, so a price of 400 becomes 300.
         return Percent(price, 100 - InPercent(effect));
     }},
    {"a factory level's price", ResearchType::Decrease_Upgrade_Cost_Factory,
     [] { return Factory().GetCostFactoryUpgrade(Factory().GetCurrentLevel()); },
     [](float effect) {
         const BigInteger price = Tables().FactoryInfo().GetCostFactoryUpgrade(Factory().GetCurrentLevel());
         return Percent(price, 100 - InPercent(effect));
     }},
    {"a sheep's price", ResearchType::Decrease_Purchase_Sheep_Cost, [] { return Pen(0).GetCostSheep(); },
     [](float effect) {
         // The table is asked with one less than the sheep in the pen, 3 sheep asking with 2, so
         // the pen must hold at least one.
         const BigInteger price = Tables().SheepInfo().GetSheepCost(0, SheepIn(0) - 1);
         return Percent(price, 100 - InPercent(effect));
     }},
    {"a sheepdog's skill time", ResearchType::Increase_Skill_Duration_Sheepdog,
     [] {
         const auto dog = Game::Units().GetEquipUnitSheepdogData(0);
         // Each call starts the skill anew with the unstretched duration, so the time left
         // reflects the research level saved at that moment.
         return BigInteger(SecondsLeft(*Game::Units().SetStampSheepdogSkill(dog->m_id, dog->m_durationTime)));
     },
     [](float effect) {
         return BigInteger(StretchedSkillSeconds(Game::Units().GetEquipUnitSheepdogData(0)->m_durationTime, effect));
     }},
    {"a manager's skill time", ResearchType::Increase_Skill_Duration_Manager,
     [] {
         const auto manager = Game::Units().GetEquipManagerData();
         return BigInteger(SecondsLeft(*Game::Units().SetStampManagerSkill(manager->m_id, manager->m_durationTime)));
     },
     [](float effect) {
         return BigInteger(StretchedSkillSeconds(Game::Units().GetEquipManagerData()->m_durationTime, effect));
     }},
    {"the musician's fever", ResearchType::Increase_Speed_Up_Duration,
     [] { return BigInteger(ContentGameEvent::GetFeverSeconds()); },
     [](float effect) {
         const int seconds = ContentGameEvent::GetEventInfo(EventContentType::EventMusician).standard_multiply;
         // Here the fraction of a second is dropped, unlike the skills above: 60 seconds with an
         // effect of 0.125 is 67.5 and gives 67.
         return BigInteger(static_cast<int>((1 + effect) * static_cast<float>(seconds)));
     }},
    {"the offline reward", ResearchType::Increase_Idle_Gold, &OfflineGoldForTenMinutes,
     [](float effect) {
         // Half the income of the time away, and the research's share on top.
         const BigInteger half = Game::Wallet().GetMapProductPerSecond() * 300;
         // This share is rounded to the nearest percent and not cut as in InPercent: an effect of
         // 0.125 counts as 13 percent here.
         return half + Percent(half, static_cast<int>(std::lround(effect * 100)));
     }},
};

class ResearchRuleTest : public GameFixture<Start::Midgame>, public testing::WithParamInterface<ResearchCase> {};

INSTANTIATE_TEST_SUITE_P(Rules, ResearchRuleTest, testing::ValuesIn(ResearchCases), NameOf<ResearchCase>);

} // namespace

TEST_P(ResearchRuleTest, MovesItsFigureByItsEffectAtTheLevelReached)
{
    const ResearchCase& rule = GetParam();
    const std::vector<float>& levels = Tables().ContentsInfo().GetTableResearchInfo(rule.research)->listLevel;
    // With two levels or more, the first and the last in the loop below are different ones.
    ASSERT_GE(levels.size(), 2u);
    // This also needs a start without this research, as an effect already at work would show up in
    // the figure.
    EXPECT_EQ(rule.figure(), rule.expected(0)) << "with no research";

    // Levels count from 1 and the list from 0, so level 1 has its effect in levels[0].
    for (const int level : {1, static_cast<int>(levels.size())}) {
        // An effect of 0 would let the comparison pass even if the research did nothing.
        ASSERT_GT(levels[level - 1], 0);
        Save().SetResearchInfo(rule.research, level);
        // The order in which the macro's two arguments are evaluated is open, so neither function
        // may count on the other having run first.
        EXPECT_EQ(rule.figure(), rule.expected(levels[level - 1])) << "at level " << level;
    }
}

TEST(ResearchRule, EveryKindHasACase)
{
    // A new enumerator fails here, by its number, until it gets a row. A kind may have several
    // rows, as the wool research does.
    for (const ResearchType research : EnumValues<ResearchType>())
        EXPECT_TRUE(std::ranges::any_of(ResearchCases, [&](const ResearchCase& rule) {
            return rule.research == research;
        })) << static_cast<int>(research);
}

using ResearchOfferRuleTest = GameFixture<Start::Midgame>;

TEST_F(ResearchOfferRuleTest, AResearchIsOfferedWhenThePointsPayForItAndItsTierAllowsAnotherLevel)
{
    const std::vector<SlotResearchOrderData> slots = Tables().ContentsInfo().GetSlotResearchOrderData(-1);
    ASSERT_FALSE(slots.empty());
    int cheapest = slots.front().m_cost;
    for (const SlotResearchOrderData& slot : slots)
        cheapest = std::min(cheapest, slot.m_cost);
    // The wallet is changed by a difference, which is negative when points are taken away: going
    // from 5 to 3 adds -2.
    const auto setPoints = [](int points) {
        Game::Wallet().AddResearchPoint(points - Game::Wallet().GetResearchPoint());
    };

    setPoints(cheapest - 1);
    EXPECT_FALSE(Game::Progress().CheckAvailableResearchUpgrade()) << "one point short";
    setPoints(cheapest);
    EXPECT_TRUE(Game::Progress().CheckAvailableResearchUpgrade());

    // Every slot at its tier's limit.
    for (const SlotResearchOrderData& slot : slots)
        Save().GetResearchInfo(slot.m_researchType)->m_upgradeCounter = slot.m_max_level;
    // The points still cover the cheapest slot, so only the tier's limits can turn the offer down
    // here.
    EXPECT_FALSE(Game::Progress().CheckAvailableResearchUpgrade());
    // Only the last slot is opened again, so the check has to look past the full ones. The points
    // are set to this slot's own cost, which may be above the cheapest.
    Save().GetResearchInfo(slots.back().m_researchType)->m_upgradeCounter = slots.back().m_max_level - 1;
    setPoints(slots.back().m_cost);
    EXPECT_TRUE(Game::Progress().CheckAvailableResearchUpgrade());
}

TEST_F(ResearchOfferRuleTest, AnOfferShowsTheEffectOfItsLevelInPercent)
{
    const SlotResearchOrderData first = Tables().ContentsInfo().GetSlotResearchOrderData(-1).front();
    Save().GetResearchInfo(first.m_researchType)->m_level = 2;
    // The offer is fetched again because the first one is a copy made before the level changed.
    const SlotResearchOrderData offer = Tables().ContentsInfo().GetSlotResearchOrderData(-1).front();
    // Index 1 holds the effect of level 2, the level set above.
    const float effect = Tables().ContentsInfo().GetTableResearchInfo(first.m_researchType)->listLevel[1];
    ASSERT_GT(effect, 0);
    EXPECT_FLOAT_EQ(offer.m_effectPersent, effect * 100);
}

TEST_F(ResearchOfferRuleTest, ATierAskedForByItsNumberIsThatTierWhicheverIsCurrent)
{
    // With tier 1 current, the loop asks for one tier that is not current and one that is.
    Save().GetCurrentMapData()->m_researchIndex = 1;
    for (const int tier : {0, 1}) {
        std::vector<ResearchType> shown;
        for (const SlotResearchOrderData& slot : Tables().ContentsInfo().GetSlotResearchOrderData(tier))
            shown.push_back(slot.m_researchType);
        const auto types = Tables().ContentsInfo().GetTableResearchOrderInfo(tier).GetTypes();
        // Comparing the vectors checks the order of the slots as well as their kinds.
        EXPECT_EQ(shown, std::vector<ResearchType>(types.begin(), types.end())) << "tier " << tier;
    }
}
