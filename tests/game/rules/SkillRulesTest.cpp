/*
 * Plays a farm through the test fixture and compares what skills, grades, prices, skins and wild
 * sheep do to it with figures worked out from the data tables. The skill cases pair a measuring
 * function with one that gives the expected figure, and a single test body runs them before,
 * during and after the skill. Case tables hold function pointers, so the game is read when a test
 * calls them and not while the tables are initialised. Waiting plays game time, while minutes-long
 * stamps are passed by moving the device clock and then playing on. The off-screen tests instead
 * record what a pen stores through its storage notice.
 */
#include "data/tables/DataGroupFactory.h"
#include "data/tables/DataGroupSheepdog.h"
#include "data/tables/DataGroupSheepfold.h"
#include "data/tables/DataGroupUnitAbility.h"
#include "data/tables/ProductionModel.h"
#include "data/tables/UnitRows.h"
#include "engine/base/Time.h"
#include "game/contents/ContentSkin.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemNotice.h"
#include "game/units/UnitManager.h"
#include "game/units/UnitSheep.h"
#include "game/units/UnitSheepdog.h"
#include "game/units/UnitWorker.h"
#include "support/GameFixture.h"
#include "support/Rules.h"

#include <algorithm>
#include <set>

using namespace rules;

namespace {

// Timed figures are allowed two or three of these, since the game moves on in whole frames.
constexpr double Frame = Driver::FrameSeconds;

// What each skill moves, measured on a new farm: one pen with its dog, one worker.

/// The game seconds from one shearing of a pen's first sheep to its next.
double SheepRound(Driver& game)
{
    // The sheep counts as at the shears when its local x is exactly 0, so the whole measurement
    // rests on the sheep being set to that value there.
    const UnitSheep& sheep = *Pen(0).GetListSheep().front();
    const auto isAtShears = [&] { return sheep.GetNode()->GetLocalPosition().x == 0; };
    const auto playRound = [&] {
        // Waiting for the sheep to leave comes first. If it still stood at the shears, the wait
        // for its return would end at once and the round would measure as nothing.
        game.Until("the sheep to leave", [&] { return !isAtShears(); });
        game.Until("the sheep to return", isAtShears);
    };
    // The first round is thrown away: the sheep may be anywhere when the measurement starts, and
    // this brings it to the moment of its arrival at the shears.
    playRound();
    const double start = Time::GameTime();
    playRound();
    return Time::GameTime() - start;
}

// The shares are fractions taken off the table's times. With an eating time of 10 and a walk of 4,
// an eatShare of 0.4 gives 6 + 4 plus the shearing, which neither share shortens.
double RoundWith(double eatShare, double moveShare)
{
    const TableSheepUpgrade& times = Pen(0).GetDataSheepStatus();
    return times.eating_time * (1 - eatShare) + times.move_time * (1 - moveShare) + ProductionModel::ShearingSeconds;
}

/// The game seconds from a worker's setting off to a loaded cart.
double TimeToLoad(Driver& game)
{
    const UnitWorker& worker = *Game::Maker().GetTotalListWorker().front();
    // A worker already under way would give a span with its beginning cut off, so the measurement
    // waits for him to be idle first.
    game.Until(
        "an idle worker", [&] { return !worker.GetIsWork(); }, 60);
    // Ten cartloads are put in the pen so that the worker has a reason to set off and enough to
    // load when he gets there.
    Pen(0).AddStorageWool(Factory().GetWorkerCapacity() * 10);
    game.Until(
        "the worker to set off", [&] { return worker.GetIsWork(); }, 30);
    // Read after the worker has set off, so the time he stood idle is not part of the figure.
    const double start = Time::GameTime();
    game.Until(
        "a loaded cart", [&] { return !worker.GetStorage().IsZero(); }, 30);
    return Time::GameTime() - start;
}

double LoadWith(double pickupShare, double moveShare)
{
    const LocalDataFactory level = Factory().GetDataFactoryUpgrade();
    return level.worker_speed / 2 * (1 - moveShare) + level.worker_pickup_time * (1 - pickupShare);
}

// The pen itself is asked, so a discount from its dog's running skill is in the answer, unlike in
// the table's price that the case expects.
double PenLevelPrice()
{
    return Pen(0).GetCostSheepfoldUpgrade(Pen(0).GetCurrentLevel()).ToDouble();
}

// As with the pen, the factory's own answer carries its manager's discount.
double FactoryLevelPrice()
{
    return Factory().GetCostFactoryUpgrade(Factory().GetCurrentLevel()).ToDouble();
}

// One skill to test, with how to measure its figure and how to reckon it. The same two functions
// serve before the skill, while it runs and while it rests.
struct SkillCase {
    const char* rule;
    /// A sheepdog's skill, or else a manager's.
    bool isSheepdog;
    // Kept as a plain number because dogs and managers have different enums; isSheepdog decides
    // which one StartSkill casts it back to.
    int skill;
    // A plain function pointer, so a lambda given here cannot capture; it reaches the running game
    // through the Driver or the global accessors.
    double (*figure)(Driver&);
    /// With the skill's effect in percent.
    double (*expected)(int effect);
    // The largest difference allowed, in the figure's own unit. Prices use 0 and must match
    // exactly, while timed figures get a few frames.
    double tolerance;
};

// Each row of a timed skill passes its effect as one share and 0 as the other, so a skill that
// shortened the wrong part of the round would miss its figure.
const SkillCase SkillCases[] = {
    {"a dog that hurries the eating", true, static_cast<int>(SheepdogSkillType::EatingTimeDecrease), &SheepRound,
     [](int effect) { return RoundWith(effect / 100.0, 0); }, 3 * Frame},
    {"a dog that hurries the walk", true, static_cast<int>(SheepdogSkillType::MoveTimeDecrease), &SheepRound,
     [](int effect) { return RoundWith(0, effect / 100.0); }, 3 * Frame},
    {"a dog that lowers a pen's price", true, static_cast<int>(SheepdogSkillType::UpgradeCostDecrease),
     [](Driver&) { return PenLevelPrice(); },
     [](int effect) {
         // Taken from the table and not from the pen, whose answer would already be lowered and
         // would hide a missing or doubled discount.
         const BigInteger price = Tables().SheepfoldInfo().GetCostSheepfoldUpgrade(0, Pen(0).GetCurrentLevel());
         // An effect of 40 leaves 60 percent, so a price of 500 becomes 300. The percentage is
         // worked out on the BigInteger and turned into a double afterwards, as the game's figure
         // is.
         return Percent(price, 100 - effect).ToDouble();
     },
     0},
    {"a manager who hurries the loading", false, static_cast<int>(ManagerSkillType::PickupTimeDecrease), &TimeToLoad,
     [](int effect) { return LoadWith(effect / 100.0, 0); }, 2 * Frame},
    {"a manager who hurries the walk", false, static_cast<int>(ManagerSkillType::MoveTimeDecrease), &TimeToLoad,
     [](int effect) { return LoadWith(0, effect / 100.0); }, 2 * Frame},
    {"a manager who lowers the factory's price", false, static_cast<int>(ManagerSkillType::UpgradeCostDecrease),
     [](Driver&) { return FactoryLevelPrice(); },
     [](int effect) {
         const BigInteger price = Tables().FactoryInfo().GetCostFactoryUpgrade(Factory().GetCurrentLevel());
         return Percent(price, 100 - effect).ToDouble();
     },
     0},
};

class SkillRuleTest : public GameFixture<Start::Farm>, public testing::WithParamInterface<SkillCase> {
protected:
    /// Gives the pen's dog or the factory a manager with the case's skill and the given effect, and starts it.
    const DataSaveSkillUnit& StartSkill(int effect)
    {
        const SkillCase& rule = GetParam();
        if (rule.isSheepdog) {
            const auto dog = Game::Units().GetEquipUnitSheepdogData(0);
            // The dog leaves the pen before its skill is rewritten and joins it again afterwards,
            // so the pen takes in a dog that already has the skill under test.
            Pen(0).EventState(EventSheepfoldState::Sheepdog, {false, dog});
            dog->m_skillType = static_cast<SheepdogSkillType>(rule.skill);
            dog->m_effect = effect;
            Pen(0).EventState(EventSheepfoldState::Sheepdog, {true, dog});
            Pen(0).GetSheepdog()->OnClickSkill();
            // The caller goes on using this reference after the local handle is gone, so the unit
            // has to stay in the game's records until the test ends.
            return *dog;
        }
        const auto manager = Game::Units().CreateManagerData();
        // Two steps put a manager to work: the record notes him as equipped, and the event then
        // tells the factory about him. OnClickSkill needs the second, as it goes through the
        // factory's manager.
        Game::Units().SetEquipManager(true, manager->m_id);
        manager->m_skillType = static_cast<ManagerSkillType>(rule.skill);
        manager->m_effect = effect;
        Factory().EventState(EventFactoryState::Manager, {true, manager});
        Factory().GetUnitManager()->OnClickSkill();
        Step(); // the manager tells the factory a frame later
        return *manager;
    }
};

INSTANTIATE_TEST_SUITE_P(Rules, SkillRuleTest, testing::ValuesIn(SkillCases), NameOf<SkillCase>);

} // namespace

// Follows one skill through its states: off, on, cooling down and off again. The figure must move
// only in the second and be back at its plain value in the third.
TEST_P(SkillRuleTest, ASkillMovesItsFigureByItsEffectForItsMinutesAndThenRests)
{
    const SkillCase& rule = GetParam();
    // The plain figure is checked first, so that a wrong reading of the farm fails here and is not
    // taken for the skill's doing.
    EXPECT_NEAR(rule.figure(*this), rule.expected(0), rule.tolerance) << "before the skill";

    // The strongest effect that a dog or a manager may have.
    int effect = 0;
    // The largest effect in the rows of the High grade is used, as it moves a timed figure
    // furthest beyond its tolerance of a few frames.
    for (const TableUnitAbilityEffect& row : Tables().UnitAbilityInfo().GetEffectRows(UnitGradeType::High))
        effect = std::max(effect, row.effect);
    // Read before the skill starts, because the stamps below are compared with it exactly and not
    // within a tolerance.
    const DateTime started = DateTime::Now();
    const DataSaveSkillUnit& unit = StartSkill(effect);
    EXPECT_EQ(unit.m_skillState, SkillState::Skill_On);
    EXPECT_EQ(unit.m_timeStampDurationTime, started.AddMinutes(unit.m_durationTime));
    // The cool-down is counted from the end of the skill and not from its start: 10 minutes of
    // skill and 30 of cool-down end 40 minutes after the click.
    EXPECT_EQ(unit.m_timeStampCoolTime, unit.m_timeStampDurationTime.AddMinutes(unit.m_coolTime));
    EXPECT_NEAR(rule.figure(*this), rule.expected(effect), rule.tolerance) << "while it runs";

    // Measuring has already used up some of the skill's time, so the jump is the time still left
    // plus one second, not the full duration.
    MoveDeviceClock((unit.m_timeStampDurationTime - DateTime::Now()).TotalSeconds() + 1);
    // Moving the clock plays no frames. The game needs a little time to run before the unit's
    // state can follow the clock.
    Wait(1.5);
    EXPECT_EQ(unit.m_skillState, SkillState::Skill_CoolTime);
    EXPECT_NEAR(rule.figure(*this), rule.expected(0), rule.tolerance) << "resting";
    MoveDeviceClock((unit.m_timeStampCoolTime - DateTime::Now()).TotalSeconds() + 1);
    Wait(1.5);
    EXPECT_EQ(unit.m_skillState, SkillState::Skill_Off);
}

// Grades

/// A unit's grade decides the rows that its effect, its minutes and its cool-down are drawn from.
class GradeRuleTest : public GameFixture<Start::Farm>, public testing::WithParamInterface<UnitGradeType> {
protected:
    // Gathering into a set drops repeated values, so a value that stands in several rows still
    // counts once when the drawn values are compared.
    static std::set<int> Effects(UnitGradeType grade)
    {
        std::set<int> values;
        for (const TableUnitAbilityEffect& row : Tables().UnitAbilityInfo().GetEffectRows(grade))
            values.insert(row.effect);
        return values;
    }

    static std::set<int> Durations(UnitGradeType grade)
    {
        std::set<int> values;
        for (const TableUnitAbilityDuration& row : Tables().UnitAbilityInfo().GetDurationRows(grade))
            values.insert(row.duration);
        return values;
    }

    static std::set<int> CoolTimes(UnitGradeType grade)
    {
        std::set<int> values;
        for (const TableUnitAbilityCoolTime& row : Tables().UnitAbilityInfo().GetCoolTimeRows(grade))
            values.insert(row.cool_time);
        return values;
    }
};

INSTANTIATE_TEST_SUITE_P(Rules, GradeRuleTest, testing::ValuesIn(EnumValues<UnitGradeType>()),
                         [](const auto& info) { return EnumName(info.param); });

TEST_P(GradeRuleTest, AUnitOfAGradeDrawsItsFiguresFromThatGradesRows)
{
    const UnitGradeType grade = GetParam();
    // Without rows there is nothing to draw, and the comparisons further down would say little, so
    // the test stops here.
    ASSERT_FALSE(Effects(grade).empty());
    // Relies on the order of the enum: the wild sheep grades come last, the wild animals before
    // them and the ordinary grades first. A grade added elsewhere would take the wrong branch.
    const bool isWildSheep = grade >= UnitGradeType::Wild_Sheep_Low;
    std::set<int> drawn;
    // Enough draws to meet each row in practice. With four equally likely rows, a given one is
    // missed with a chance of 0.75 to the power of 40, about one in 100,000.
    for (int draw = 0; draw < 40; ++draw) {
        if (isWildSheep) {
            // A wild sheep's wool share, walk and meal come from the same three tables.
            const auto sheep = Game::Units().CreateWildSheepData(0, grade);
            EXPECT_THAT(Effects(grade), testing::Contains(sheep->m_woolMultiply));
            // The multipliers are cast to int because the table's values are gathered as ints, and
            // the matcher compares like with like.
            EXPECT_THAT(Durations(grade), testing::Contains(static_cast<int>(sheep->m_moveTimeMultiply)));
            EXPECT_THAT(CoolTimes(grade), testing::Contains(static_cast<int>(sheep->m_eatingTimeMultiply)));
            drawn.insert(sheep->m_woolMultiply);
            continue;
        }
        // A local copy serves both branches. A wild animal is created in the grade asked for,
        // while an ordinary dog is filled straight from the table, since CreateSheepdogData takes
        // no grade.
        DataSaveSheepdog dog;
        const bool isWildAnimal = grade >= UnitGradeType::Wild_Animal_Low;
        if (isWildAnimal)
            dog = *Game::Units().CreateWildAnimalData(0, grade);
        else
            Tables().UnitAbilityInfo().FillSkilledUnit(dog, *Tables().SheepdogInfo().GetSheepdogInfo(0),
                                                       Tables().SheepdogInfo().GetRandomSheepdogSkill(), grade);
        EXPECT_EQ(dog.m_grade, grade);
        EXPECT_THAT(Effects(grade), testing::Contains(dog.m_effect));
        EXPECT_THAT(Durations(grade), testing::Contains(dog.m_durationTime));
        EXPECT_THAT(CoolTimes(grade), testing::Contains(dog.m_coolTime));
        drawn.insert(dog.m_effect);
    }
    // Equality works both ways: no value from outside the grade was drawn, and none of its values
    // was left out.
    EXPECT_EQ(drawn, Effects(grade)) << "every row of the grade is drawn in time";
}

// Runs once and without a parameter, so it must not call GetParam, though it shares the fixture of
// the test above.
TEST_F(GradeRuleTest, NewUnitsComeInTheGradesOfTheirKind)
{
    for (int draw = 0; draw < 40; ++draw) {
        const UnitGradeType dog = Game::Units().CreateSheepdogData()->m_grade;
        EXPECT_TRUE(dog >= UnitGradeType::Low && dog <= UnitGradeType::High) << static_cast<int>(dog);
        const UnitGradeType manager = Game::Units().CreateManagerData()->m_grade;
        EXPECT_TRUE(manager >= UnitGradeType::Low && manager <= UnitGradeType::High) << static_cast<int>(manager);
    }
}

// What a unit is worth

/// What the record keeps as a unit's worth, which its release pays back, beside what the rule gives.
struct WorthCase {
    const char* rule;
    // Gives both values from one call, because the price has to be read before the unit is created
    // and so cannot be asked for separately afterwards.
    std::pair<BigInteger, BigInteger> (*recordedAndExpected)();
};

const WorthCase WorthCases[] = {
    {"a bought dog is worth half its price",
     [] {
         // Read before the purchase, which raises the price for the next dog. At a price of 100
         // the dog is worth 50; read afterwards, the doubled price would make it 100.
         const BigInteger price = Game::Units().GetSheepdogCost();
         return std::pair(Game::Units().CreateSheepdogData()->GetCost(), price / 2);
     }},
    {"the first free dog is worth half a dog's price",
     [] {
         // The free dog raises the price just as a bought one does, so here too the price is read
         // first.
         const BigInteger price = Game::Units().GetSheepdogCost();
         return std::pair(Game::Units().CreateFirstFreeSheepdogData()->GetCost(), price / 2);
     }},
    {"a bought manager is worth half his price",
     [] {
         const BigInteger price = Game::Units().GetManagerCost();
         return std::pair(Game::Units().CreateManagerData()->GetCost(), price / 2);
     }},
    {"a tamed wild animal is worth nothing",
     [] {
         return std::pair(Game::Units().CreateWildAnimalData(0, UnitGradeType::Wild_Animal_High)->GetCost(),
                          BigInteger(0));
     }},
};

class WorthRuleTest : public GameFixture<Start::Midgame>, public testing::WithParamInterface<WorthCase> {};

INSTANTIATE_TEST_SUITE_P(Rules, WorthRuleTest, testing::ValuesIn(WorthCases), NameOf<WorthCase>);

TEST_P(WorthRuleTest, AUnitIsWorthWhatItsRuleGives)
{
    // Half of a price of 0 or 1 would be 0 in whole numbers, and a dog recorded as worth nothing
    // would pass.
    ASSERT_GT(Game::Units().GetSheepdogCost(), 2);
    const auto [recorded, expected] = GetParam().recordedAndExpected();
    EXPECT_EQ(recorded, expected);
}

// What a unit costs

using UnitPriceRuleTest = GameFixture<Start::Midgame>;

TEST_F(UnitPriceRuleTest, EachDogBoughtDoublesTheNextOnesPriceAndEachManagerTriplesItFromAHundredAfterAReset)
{
    GameSystemDataUnits& units = Game::Units();
    const auto bought = [](int times, auto buy) {
        for (int count = 0; count < times; ++count)
            buy();
    };
    // The midgame farm may already have units counted, so a reset brings both prices to their
    // start before the counting begins.
    Game::Farm().SetMapReset(Game::Data().GetMapIndex(), false);
    EXPECT_EQ(units.GetSheepdogCost(), 100);
    EXPECT_EQ(units.GetManagerCost(), 100);

    bought(3, [&] { units.CreateSheepdogData(); });
    // Three dogs double 100 three times: 200, 400, 800.
    EXPECT_EQ(units.GetSheepdogCost(), 800);
    bought(40, [&] { units.CreateSheepdogData(); });
    // The 40 dogs come on top of the first 3, which makes 43 doublings.
    EXPECT_EQ(units.GetSheepdogCost(), BigInteger::Pow(2, 43) * 100) << "exact beyond 64 bits";

    bought(2, [&] { units.CreateManagerData(); });
    // Two managers triple 100 twice: 300, then 900.
    EXPECT_EQ(units.GetManagerCost(), 900);
    EXPECT_EQ(units.GetSheepdogCost(), BigInteger::Pow(2, 43) * 100) << "each kind counts its own";

    // Now both kinds have been bought, so this reset shows that it clears the two counts and not
    // just one.
    Game::Farm().SetMapReset(Game::Data().GetMapIndex(), false);
    EXPECT_EQ(units.GetSheepdogCost(), 100);
    EXPECT_EQ(units.GetManagerCost(), 100);

    ASSERT_EQ(Game::Data().GetMapIndex(), 0) << "the first free dog joins the first farm";
    units.CreateFirstFreeSheepdogData();
    EXPECT_EQ(units.GetSheepdogCost(), 200) << "the first free dog counts as one bought";
}

// A unit that waits unused, in no pen and at no factory

struct CoolDownCase {
    const char* rule;
    SkillState state;
    /// When its cool-down ends, from now.
    int endsInSeconds;
    SkillState after;
    // Tells whether the end stamp survives the check or is cleared to an empty DateTime.
    bool keepsItsEnd;
};

// The row with 0 seconds fixes the boundary: a cool-down ending at this very moment is over. The
// last row shows that a unit at rest loses a stamp left on it, even one still ahead.
const CoolDownCase CoolDownCases[] = {
    {"a cool-down that has ended", SkillState::Skill_CoolTime, -1, SkillState::Skill_Off, false},
    {"a cool-down that ends now", SkillState::Skill_CoolTime, 0, SkillState::Skill_Off, false},
    {"a cool-down still running", SkillState::Skill_CoolTime, 60, SkillState::Skill_CoolTime, true},
    {"a unit at rest", SkillState::Skill_Off, 60, SkillState::Skill_Off, false},
};

class CoolDownRuleTest : public GameFixture<Start::Midgame>, public testing::WithParamInterface<CoolDownCase> {};

INSTANTIATE_TEST_SUITE_P(Rules, CoolDownRuleTest, testing::ValuesIn(CoolDownCases), NameOf<CoolDownCase>);

TEST_P(CoolDownRuleTest, AnUnusedUnitsCoolDownEndsWhenItsTimeHasCome)
{
    const CoolDownCase& rule = GetParam();
    const DateTime end = DateTime::Now().AddSeconds(rule.endsInSeconds);
    const auto dog = Game::Units().CreateSheepdogData();
    const auto manager = Game::Units().CreateManagerData();
    // Both kinds are handled through their common base, so the same state and stamp are set on a
    // dog and on a manager.
    for (DataSaveSkillUnit* unit :
         {static_cast<DataSaveSkillUnit*>(dog.get()), static_cast<DataSaveSkillUnit*>(manager.get())}) {
        unit->m_skillState = rule.state;
        unit->m_timeStampCoolTime = end;
    }
    // These are called for what they do and not for the lists they return: asking for the unused
    // units is what brings their cool-downs up to date.
    Game::Units().GetUnequipSheepdogData();
    Game::Units().GetUnequipManagerData();
    for (const DataSaveSkillUnit* unit :
         {static_cast<DataSaveSkillUnit*>(dog.get()), static_cast<DataSaveSkillUnit*>(manager.get())}) {
        EXPECT_EQ(unit->m_skillState, rule.after);
        EXPECT_EQ(unit->m_timeStampCoolTime, rule.keepsItsEnd ? end : DateTime{});
    }
}

// A wild sheep in a pen and the skins

using WildSheepRuleTest = GameFixture<Start::Midgame>;

TEST_F(WildSheepRuleTest, AWildSheepShearsItsShareOnTopOfAPensWool)
{
    const auto sheep = Game::Units().CreateWildSheepData(0, UnitGradeType::Wild_Sheep_High);
    const int pen = 3;
    Game::Units().SetEquipWildSheep(true, sheep->m_id, pen);
    // A frame is played so that the pen can take in the newly equipped sheep before its wool is
    // read.
    Step();
    const BigInteger wool =
        Tables().SheepfoldInfo().GetSheepfoldUpgradeInfo(pen, Pen(pen).GetCurrentLevel())->product_wool;
    // The share is a whole multiple added to the pen's wool. With wool 10 and a multiplier of 3 it
    // is 10 + 30 = 40, and a skin bonus of 20 percent on that sum gives 48.
    const BigInteger withShare = wool + wool * sheep->m_woolMultiply;
    EXPECT_EQ(Pen(pen).GetProductionWool(true), withShare + Percent(withShare, Pen(pen).GetSkinEffectValue()));
    // The plain sheep's wool must stay free of the share, though the wild sheep stands in the same
    // pen.
    EXPECT_EQ(Pen(pen).GetProductionWool(false), wool + Percent(wool, Pen(pen).GetSkinEffectValue()));
}

struct SkinCase {
    const char* rule;
    SKIN_TYPE skin;
    BigInteger (*figure)();
    /// The plain figure, before the skin's bonus.
    BigInteger (*plain)();
};

const SkinCase SkinCases[] = {
    {"the food's wool", SKIN_TYPE::FOOD, [] { return Pen(0).GetProductionWool(false); },
     [] { return BigInteger(Pen(0).GetSheepfoldInfo().product_wool); }},
    {"the wagon's cart", SKIN_TYPE::WAGON, [] { return Factory().GetWorkerCapacity(); },
     [] { return BigInteger(Factory().GetDataFactoryUpgrade().worker_capacity); }},
    {"the ship's hold", SKIN_TYPE::SHIP, [] { return Factory().GetShipCapacity(); },
     [] { return BigInteger(Factory().GetDataFactoryUpgrade().ship_capacity); }},
};

class SkinRuleTest : public GameFixture<Start::Midgame>, public testing::WithParamInterface<SkinCase> {};

INSTANTIATE_TEST_SUITE_P(Rules, SkinRuleTest, testing::ValuesIn(SkinCases), NameOf<SkinCase>);

TEST_P(SkinRuleTest, ASkinsLevelAddsItsEffectInPercent)
{
    const SkinCase& rule = GetParam();
    for (const int level : {1, 2, 5}) {
        const TableSkinUpgrade* row = Game::Progress().GetTableSkinUpgrade(level);
        ASSERT_TRUE(row);
        // Writes the level into the save alone. The notice on the next line is what makes the pen
        // and the factory take up the new bonus.
        Game::Progress().GetCurrentSaveSkin(rule.skin)->lv = level;
        // The cast needs SKIN_TYPE and INCREASE_EFFECT to number the three skins alike;
        // renumbering one enum would announce the wrong effect.
        Game::Notice().NoticeChangeSkinEffectValue.SendEventNotice(static_cast<INCREASE_EFFECT>(rule.skin));
        // A plain figure of 200 and an effect of 15 percent must give 230. The bonus is reckoned
        // on the plain figure, so earlier levels do not pile up.
        EXPECT_EQ(rule.figure(), rule.plain() + Percent(rule.plain(), row->Effect)) << "at level " << level;
    }
}

// The warehouse

using WarehouseRuleTest = GameFixture<Start::Midgame>;

TEST_F(WarehouseRuleTest, TheWarehouseCallsOnceDeliveredPointsPayForAnUpgradeAndOnceOneIsDone)
{
    Save().SetOpenContentState(OpenContentType::WAREHOUSE, true);
    // Every skin is set to level 1 and open, so the same table row gives the price of the next
    // upgrade for each of them.
    for (const SKIN_TYPE kind : ContentSkin::Kinds) {
        const auto skin = Game::Progress().GetCurrentSaveSkin(kind);
        skin->state = SKIN_STATE::OPEN;
        skin->lv = 1;
    }
    const TableSkinUpgrade& upgrade = *Game::Progress().GetTableSkinUpgrade(1);
    ASSERT_GT(upgrade.Point, 0);
    // Starting from no points makes the delivered ones exactly enough for a single upgrade.
    Save().UserData().m_productionPoint = 0;
    const auto calls = [] { return Game::Progress().GetAlertCollectionWarehouse(); };
    Game::Progress().SetAlertCollectWarehouse(false);

    ContentSkin& skins = Game::Contents().Skin();
    // A positive amount is only put on its way. The same amount negated, below, moves it from
    // there to the points the player can spend.
    skins.AddStorageProductionPoint(upgrade.Point);
    EXPECT_FALSE(calls()) << "the points are on their way";
    skins.AddStorageProductionPoint(-upgrade.Point);
    EXPECT_TRUE(calls()) << "they have come, and pay for an upgrade";

    // The call stays set until it is cleared, so it is cleared here to show that starting the
    // upgrade does not raise it again.
    Game::Progress().SetAlertCollectWarehouse(false);
    skins.UpgradeSkin(SKIN_TYPE::WAGON);
    EXPECT_EQ(Game::Progress().GetCurrentSaveSkin(SKIN_TYPE::WAGON)->state, SKIN_STATE::UPGREADE);
    EXPECT_FALSE(calls()) << "nothing is left to pay for another";
    // The table gives minutes: an upgrade of 30 moves the clock by 1801 seconds, one past its end.
    MoveDeviceClock(upgrade.Time * 60.0 + 1);
    Wait(1);
    EXPECT_EQ(Game::Progress().GetCurrentSaveSkin(SKIN_TYPE::WAGON)->state, SKIN_STATE::COMPLETE);
    EXPECT_TRUE(calls()) << "the upgrade is done";
}

// A pen out of sight

/// The sheep of a pen off screen stand still and the pen produces for them: half a round's wool every half round.
class OffScreenRuleTest : public GameFixture<Start::Midgame> {
protected:
    void SetUp() override
    {
        // Takes the first open pen that is off screen and has no dog, as the test gives it one of
        // its own. Midgame must offer such a pen or the fixture stops.
        for (StructureSheepfold* pen : Game::Maker().GetTotalListSheepfold())
            if (pen->isOpen() && !pen->IsOnScreen() && !pen->GetSheepdog() && !m_pen)
                m_pen = pen;
        ASSERT_TRUE(m_pen);
        Watch(*m_pen);
    }

    void Watch(StructureSheepfold& pen)
    {
        m_pen = &pen;
        pen.NoticeChangeStorageWool.Add([this](const BigInteger& stored) {
            // Only gains are recorded. From 50 to 80 records 30, a drop to 20 records nothing, and
            // a rise to 45 then records 25, because the drop still moved the base.
            if (stored > m_stored)
                m_stores.push_back({Time::GameTime(), stored - m_stored});
            m_stored = stored;
        });
        // Starts from what the pen already holds; otherwise the first notice would record the
        // whole stock as one gain.
        m_stored = pen.GetStorageWool();
    }

    /// Gives pen `index` a wild sheep, opens the farm again and keeps what the pen stores over `seconds`, from a
    /// second after the farm opens.
    void EquipWildSheepAndWatch(int index, bool onScreen, double seconds)
    {
        const auto sheep = Game::Units().CreateWildSheepData(0, UnitGradeType::Wild_Sheep_High);
        Game::Units().SetEquipWildSheep(true, sheep->m_id, index);
        Restart();
        Until("Scene_Game");
        // A failed assertion here leaves this helper but not the test, which is why its callers
        // wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(Pen(index).IsOnScreen(), onScreen);
        // The farm has been opened again, so the pen is looked up anew and replaces the one that
        // SetUp chose.
        Watch(Pen(index));
        Wait(1);
        m_stores.clear();
        Wait(seconds);
    }

    StructureSheepfold* m_pen = nullptr;
    BigInteger m_stored;
    // The game time of each gain with its amount, in the order they came.
    std::vector<std::pair<double, BigInteger>> m_stores;
};

TEST_F(OffScreenRuleTest, APenOutOfSightProducesAtItsSheepsPaceWithItsDogsSkill)
{
    for (const SheepdogSkillType skill : {SheepdogSkillType::MoveTimeDecrease, SheepdogSkillType::EatingTimeDecrease}) {
        SCOPED_TRACE(static_cast<int>(skill));
        const auto dog = Game::Units().CreateSheepdogData();
        dog->m_skillType = skill;
        dog->m_effect = 40;
        Game::Units().SetEquipSheepdog(true, dog->m_id, m_pen->Index());
        m_pen->EventState(EventSheepfoldState::Sheepdog, {true, dog});
        m_pen->GetSheepdog()->OnClickSkill();
        Wait(1);
        // Gains from before the skill came at the old pace, so they are dropped before the
        // measured 40 seconds.
        m_stores.clear();
        Wait(40);

        const TableSheepUpgrade& times = m_pen->GetDataSheepStatus();
        const bool eats = skill == SheepdogSkillType::EatingTimeDecrease;
        // Without the shearing's walk to the shears, which the sheep off screen skip.
        const double round = times.eating_time * (eats ? 0.6 : 1) + times.move_time * (eats ? 1 : 0.6) + 0.5;
        BigInteger wool = m_pen->GetProductionWool(false) * m_pen->GetSheepCount();
        // The wild sheep is not part of the plain sheep's product above, so its own wool is added
        // when the pen has one.
        if (m_pen->GetData()->m_specialUnitType != GameUnitType::None)
            wool += m_pen->GetProductionWool(true);
        wool /= 2;
        ASSERT_GE(m_stores.size(), 4u);
        // Starts at the second gain, since an interval needs the one before it.
        for (std::size_t store = 1; store < m_stores.size(); ++store) {
            // With eating 10 and a walk of 4, an effect of 40 on the eating makes the round 6 + 4
            // + 0.5 = 10.5, so a gain is due every 5.25 seconds.
            EXPECT_NEAR(m_stores[store].first - m_stores[store - 1].first, round / 2, 2 * Frame);
            EXPECT_EQ(m_stores[store].second, wool);
        }
        // The dog leaves again so that the second skill starts with a pen that has none.
        m_pen->EventState(EventSheepfoldState::Sheepdog, {false, dog});
    }
}

TEST_F(OffScreenRuleTest, APenOutOfSightShearsItsWildSheepsShareWithTheRest)
{
    // The pen reckons its wool as it goes out of sight, here when the farm opens again.
    ASSERT_NO_FATAL_FAILURE(EquipWildSheepAndWatch(m_pen->Index(), false, 20));

    // Makes sure the sheep is still in the pen after the farm was opened again, as the expected
    // wool counts on it.
    ASSERT_NE(m_pen->GetData()->m_specialUnitType, GameUnitType::None);
    const BigInteger wool =
        (m_pen->GetProductionWool(false) * m_pen->GetSheepCount() + m_pen->GetProductionWool(true)) / 2;
    ASSERT_GE(m_stores.size(), 2u);
    for (const auto& [time, stored] : m_stores)
        EXPECT_EQ(stored, wool);
}

TEST_F(OffScreenRuleTest, APenInSightShearsItsWildSheepsShareOnlyFromTheWildSheep)
{
    int index = -1;
    // More than one sheep is asked for, so that plain shearings can outnumber the wild one's.
    for (const StructureSheepfold* pen : Game::Maker().GetTotalListSheepfold())
        if (pen->isOpen() && pen->IsOnScreen() && pen->GetSheepCount() > 1 && index < 0)
            index = pen->Index();
    ASSERT_GE(index, 0);
    ASSERT_NO_FATAL_FAILURE(EquipWildSheepAndWatch(index, true, 30));

    // Each shearing stores the wool of the sheep shorn: the plain sheep's, far more often, or the wild one's.
    const BigInteger plain = m_pen->GetProductionWool(false);
    const BigInteger wild = m_pen->GetProductionWool(true);
    // Were the two amounts equal, a gain could not be put down to one kind of sheep.
    ASSERT_NE(plain, wild);
    int plainShearings = 0;
    int wildShearings = 0;
    for (const auto& [time, stored] : m_stores) {
        EXPECT_TRUE(stored == plain || stored == wild) << stored.ToString();
        (stored == plain ? plainShearings : wildShearings) += 1;
    }
    EXPECT_GT(wildShearings, 0);
    EXPECT_GT(plainShearings, wildShearings);
}

TEST_F(WildSheepRuleTest, AFarmsResetSendsItsWildUnitsBackUnequippedAndResting)
{
    const auto animal = Game::Units().CreateWildAnimalData(0, UnitGradeType::Wild_Animal_High);
    animal->m_equipment = true;
    animal->m_equipSheepfoldIndex = 2;
    animal->m_skillState = SkillState::Skill_On;
    // The state above was set by hand on the record alone, so the reset is tested without a pen or
    // a running skill.
    Save().GetCollectInfo(Game::Data().GetMapIndex())->ResetState();
    EXPECT_FALSE(animal->m_equipment);
    EXPECT_EQ(animal->m_equipSheepfoldIndex, -1);
    EXPECT_EQ(animal->m_skillState, SkillState::Skill_Off);
}
