#include "data/ManagerData.h"
#include "game/contents/ContentWildAnimal.h"
#include "game/contents/ContentWildFamilySheep.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataUnits.h"
#include "game/systems/GameSystemMaker.h"
#include "game/systems/GameSystemTimer.h"
#include "game/units/wild/UnitWild.h"
#include "playtest/Visitors.h"
#include "shell/screens/ManagerUI.h"
#include "support/GameFixture.h"
#include "ui/main/SideButton.h"
#include "ui/main/UIGame.h"

#include <map>
#include <vector>

namespace {

using enum WildAnimalType;

/// On the second farm, where the girl's story begins.
class WildVisitorsTest : public GameFixture<> {
protected:
    WildVisitorsTest() : GameFixture({.start = Start::Midgame, .farm = 1}) {}

    static ContentWildAnimal& Wild() { return Game::Contents().WildAnimal(); }
    static ContentWildFamilySheep& Family() { return Game::Contents().WildFamilySheep(); }
    static const UnitWild* Visitor()
    {
        const auto& units = Game::Maker().GetTotalListWildUnit();
        return units.empty() ? nullptr : dynamic_cast<UnitWild*>(units.front().Get());
    }
    /// Below 0 when the timer is not running.
    static double SecondsUntil(WildAnimalType key)
    {
        const GameTimer* timer = Game::Timer().GetTimer(key);
        return timer ? (timer->m_timeStamp - DateTime::Now()).TotalSeconds() : -1;
    }
    void Expire(WildAnimalType key)
    {
        ASSERT_GE(SecondsUntil(key), 0);
        Game::Timer().CreateTimer(key, DateTime::Now(), {}, {});
        Wait(0.3);
    }
    void ExpireWildTimer() { Expire(SecondsUntil(Wild_Sheep) >= 0 ? Wild_Sheep : Wild_Animal); }
};

TEST_F(WildVisitorsTest, TheVeryFirstVisitorComesAfterAMinuteAndIsOfTheLowGrade)
{
    Save().SetOpenContentState(OpenContentType::WildSheep, false);
    Save().SetOpenContentState(OpenContentType::WildAnimal, false);
    Wild().RegisterTimerWildAnimalContent();
    Wait(59);
    EXPECT_EQ(Visitor(), nullptr);
    Wait(2);
    ASSERT_NE(Visitor(), nullptr);
    EXPECT_EQ(Visitor()->GetData().GetGradeStep(), 0);
    EXPECT_TRUE(Save().GetOpenContentState(DataWildAnimal::ContentOf(Visitor()->GetWildAnimalType())));
}

TEST_F(WildVisitorsTest, OnlyKindsWithRoomLeftCome)
{
    while (!Save().CheckCollectionWildSheepMax(1))
        Game::Units().CreateWildSheepData(1000, UnitGradeType::Wild_Sheep_Low);
    for (int visit = 0; visit < 6; ++visit) {
        ExpireWildTimer();
        ASSERT_NE(Visitor(), nullptr);
        EXPECT_EQ(Visitor()->GetWildAnimalType(), Wild_Animal);
        Wild().RemoveWildAnimal();
    }

    while (!Save().CheckCollectionWildAnimalMax(1))
        Game::Units().CreateWildAnimalData(1000, UnitGradeType::Wild_Animal_Low);
    ExpireWildTimer();
    EXPECT_EQ(Visitor(), nullptr);
    EXPECT_GT(std::max(SecondsUntil(Wild_Sheep), SecondsUntil(Wild_Animal)), 0);
}

TEST_F(WildVisitorsTest, WildVisitorsAndTheFamilySheepTakeTurns)
{
    StartVisitor(Wild_FamilySheep);
    ExpireWildTimer();
    EXPECT_FALSE(Wild().GetContentActiveState());

    // The timer runs out unused while the sheep is there; its escape arms it again.
    Expire(Wild_FamilySheep);
    Play("visitor gone 15");
    StartVisitor(Wild_Sheep);
    Expire(Wild_FamilySheep);
    EXPECT_FALSE(Family().GetContentActiveState());
    EXPECT_GT(SecondsUntil(Wild_FamilySheep), 299);

    Wild().RemoveWildAnimal();
    Expire(Wild_FamilySheep);
    EXPECT_TRUE(Family().GetContentActiveState());
}

TEST_F(WildVisitorsTest, ATamingThatReachesAnAchievementsTargetSaysSoAtOnce)
{
    for (const auto& [kind, achievement] : {std::pair{Wild_Sheep, ACHIEVEMENT_TYPE::WILD_SHEEP_GET},
                                            std::pair{Wild_Animal, ACHIEVEMENT_TYPE::WILD_ANIMAL_GET}}) {
        const int index = static_cast<int>(achievement);
        DataSaveAchievement& record = *Game::Progress().GetDataSaveAchievement(index);
        record.currentCount = Game::Progress().GetTableAchievementTarget(index, record.rewardCount)->target - 1;
        Game::Progress().SetAlertAchievement(false);
        StartVisitor(kind);
        Wild().TamingSuccess();
        EXPECT_TRUE(Game::Tables().LocalData().GetAlertAchievement()) << EnumName(kind);
    }
}

TEST_F(WildVisitorsTest, TheSideButtonShowsTheKindThatVisits)
{
    const Image& icon = GetUI<UIGame>()->GetNode()->Find("m_buttonWildAnimal")->GetComponent<SideButton>()->Icon();
    std::map<std::pair<WildAnimalType, int>, Sprite> seen;
    for (int visit = 0; visit < 24; ++visit) {
        StartVisitor(visit % 2 ? Wild_Sheep : Wild_Animal);
        ASSERT_NE(Visitor(), nullptr);
        const DataWildAnimal& kind = Visitor()->GetData();
        EXPECT_FALSE(icon.GetSprite() == Sprite{}) << kind.m_unitIndex;
        const auto [known, isNew] = seen.try_emplace({kind.m_wildAnimalType, kind.m_unitIndex}, icon.GetSprite());
        EXPECT_TRUE(known->second == icon.GetSprite()) << "the same kind twice, " << kind.m_unitIndex;
        Wild().RemoveWildAnimal();
        Wait(0.5);
    }
    // Three kinds of each come to this farm, and none wears another's face.
    std::vector<Sprite> faces;
    for (const auto& [kind, face] : seen) {
        EXPECT_THAT(faces, testing::Not(testing::Contains(face))) << kind.second;
        faces.push_back(face);
    }
    EXPECT_GE(seen.size(), 4u);
}

} // namespace
