#include "data/ManagerData.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "game/contents/ContentWildAnimal.h"
#include "game/contents/ContentWildFamilySheep.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataUnits.h"
#include "game/systems/GameSystemMaker.h"
#include "game/systems/GameSystemRoot.h"
#include "game/systems/GameSystemTimer.h"
#include "game/systems/MoveCamera.h"
#include "game/systems/ReadableSize.h"
#include "game/units/wild/UnitWild.h"
#include "game/units/wild/WildNormal.h"
#include "playtest/Visitors.h"
#include "shell/screens/ManagerUI.h"
#include "support/GameFixture.h"
#include "ui/main/SideButton.h"
#include "ui/main/UIGame.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <string>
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
    // Armed again each time for five to ten minutes, a whole number of seconds.
    double soonest = 600, latest = 0;
    for (int expiry = 0; expiry < 20; ++expiry) {
        Expire(Wild_FamilySheep);
        EXPECT_FALSE(Family().GetContentActiveState());
        soonest = std::min(soonest, SecondsUntil(Wild_FamilySheep));
        latest = std::max(latest, SecondsUntil(Wild_FamilySheep));
    }
    EXPECT_GT(soonest, 299);
    EXPECT_LT(latest, 600);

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

/// A tap stops a stroll at once, where the visitor stands, as the gauge takes it.
TEST_F(WildVisitorsTest, ATapDuringAStrollStopsItWhereTheVisitorStands)
{
    StartVisitor(Wild_Sheep);
    Wait(5);
    Node& unit = *Visitor()->GetNode();
    const float standing = unit.GetPosition().x;
    for (double seconds = 0; seconds < 50 && unit.GetPosition().x == standing; seconds += 0.1)
        Wait(0.1);
    ASSERT_NE(unit.GetPosition().x, standing) << "no stroll in 50 s";
    TapAt(ScreenPositionOf(*unit.Find("m_eventTrigger")));
    const float stopped = unit.GetPosition().x;
    Wait(1);
    EXPECT_EQ(unit.GetPosition().x, stopped);
}

/// A stroll goes 1 to 1.5 units to the draw's side; one that would leave the glade on the left turns back to 0.5, and
/// one past 1.8 stops there.
TEST(WildStrollTest, GoesAUnitAndTheDrawToItsSideWithinTheGlade)
{
    struct Case {
        float from, draw, to;
    };
    for (const auto [from, draw, to] :
         {Case{1.5f, -0.5f, 0}, Case{1.3f, -0.1f, 0.2f}, Case{0.8f, -0.3f, 0.5f}, Case{0.3f, -0.01f, 0.5f},
          Case{0.2f, 0, 1.2f}, Case{0.2f, 0.5f, 1.7f}, Case{1, 0.5f, 1.8f}, Case{1.8f, -0.5f, 0.3f}})
        EXPECT_NEAR(WildNormal::StrollTarget(from, draw), to, 1e-5f) << "from " << from << ", draw " << draw;
}

struct Shape {
    int width, height;
};

/// The glade on the second farm, on each phone shape.
class GladeVisitorsTest : public GameFixture<>, public testing::WithParamInterface<Shape> {
protected:
    GladeVisitorsTest()
        : GameFixture({.start = Start::Midgame, .farm = 1, .width = GetParam().width, .height = GetParam().height})
    {
    }

    static Node& Sign()
    {
        Node& clearing = *Game::Root().GetRoot(GameSystemRoot::GameRootType::WildAreaControl);
        return *clearing.GetComponentInChildren<ReadableSize>()->GetNode();
    }
    static Rect InfoButton() { return ScreenRectOf(*Sign().Find("m_buttonWildAreaInfo")); }
    static Node* Figure()
    {
        const auto& units = Game::Maker().GetTotalListWildUnit();
        return units.empty() ? nullptr : units.front()->GetNode()->Find("Figure");
    }
    /// Where the pictures under a node are drawn, margins included.
    static Rect Drawn(Node& node)
    {
        Rect box{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
        for (const Image* image : node.GetComponentsInChildren<Image>())
            if (image->GetNode()->IsActiveInHierarchy()) {
                const Rect rect = ScreenRectOf(*image->GetNode());
                box = {glm::min(box.min, rect.min), glm::max(box.max, rect.max)};
            }
        return box;
    }
    /// The visitor's own pictures.
    static Rect Body(Node& figure) { return Drawn(*figure.Find("m_root")->GetParent()); }
};

/// A visitor stands and strolls right of the sign, neither hiding the other, and always within reach: no button of the
/// screen's right edge lies on its tap area, so it keeps its gauge and takes taps.
TEST_P(GladeVisitorsTest, AVisitorStrollsRightOfTheSignAndWithinReach)
{
    for (const WildAnimalType kind : {Wild_Animal, Wild_Sheep}) {
        StartVisitor(kind);
        Wait(5);
        const Rect sign = ScreenRectOf(Sign());
        const Rect info = InfoButton();
        // Strolls come every five seconds, one time in two, until it leaves after a minute untouched.
        for (double seconds = 0; seconds < 50; seconds += 0.25) {
            Node* figure = Figure();
            ASSERT_NE(figure, nullptr) << EnumName(kind);
            const Rect body = Body(*figure);
            ASSERT_FALSE(body.Overlaps(sign)) << EnumName(kind) << " at " << seconds << " s, x " << body.min.x;
            ASSERT_FALSE(body.Overlaps(info)) << EnumName(kind) << " at " << seconds << " s";
            ASSERT_TRUE(figure->Find("m_transformTamingInfo")->IsActiveInHierarchy())
                << EnumName(kind) << " out of reach at " << seconds << " s, x "
                << ScreenRectOf(*figure->Find("m_eventTrigger")).max.x;
            Wait(0.25);
        }
        Game::Contents().WildAnimal().RemoveWildAnimal();
        Wait(0.5);
    }
}

/// Wherever a stroll may take it, from the glade's left edge to its right, a visitor of every kind that comes here
/// stands clear of the sign and within reach.
TEST_P(GladeVisitorsTest, EveryKindStandsClearOfTheSignAndWithinReachAcrossTheWholeStroll)
{
    std::set<std::pair<WildAnimalType, int>> kinds;
    for (int visit = 0; visit < 16; ++visit) {
        StartVisitor(visit % 2 ? Wild_Sheep : Wild_Animal);
        // In, and taming: the first stroll is five seconds away.
        Wait(5);
        const UnitWild& visitor = *dynamic_cast<UnitWild*>(Game::Maker().GetTotalListWildUnit().front().Get());
        const DataWildAnimal& kind = visitor.GetData();
        kinds.emplace(kind.m_wildAnimalType, kind.m_unitIndex);
        Node& unit = *visitor.GetNode();
        const Rect sign = ScreenRectOf(Sign());
        const Rect info = InfoButton();
        const Rect title = ScreenRectOf(*Sign().GetComponentInChildren<Text>()->GetNode());
        for (int step = 0; step <= 18; ++step) {
            const float x = step * 0.1f;
            unit.SetPosition({x, unit.GetPosition().y, unit.GetPosition().z});
            Wait(0.02);
            Node& figure = *Figure();
            const Rect body = Body(figure);
            ASSERT_FALSE(body.Overlaps(sign)) << kind.m_unitIndex << " at x " << x << ": " << body.min.x;
            ASSERT_FALSE(body.Overlaps(info)) << kind.m_unitIndex << " at x " << x;
            const Rect gauge = Drawn(*figure.Find("m_transformTamingInfo"));
            ASSERT_FALSE(gauge.Overlaps(info) || gauge.Overlaps(title)) << kind.m_unitIndex << "'s gauge at x " << x;
            ASSERT_TRUE(figure.Find("m_transformTamingInfo")->IsActiveInHierarchy())
                << kind.m_unitIndex << " out of reach at x " << x << ": "
                << ScreenRectOf(*figure.Find("m_eventTrigger")).max.x;
            const Rect bubble = ScreenRectOf(*figure.Find("m_bubbleLabel")->GetParent());
            ASSERT_GE(bubble.min.x, 0) << kind.m_unitIndex << "'s bubble off the screen at x " << x << ": "
                                       << bubble.min.x;
            ASSERT_LE(bubble.max.x, View::Of(Layer::Farm).canvasSize.x) << kind.m_unitIndex << " at x " << x;
        }
        Game::Contents().WildAnimal().RemoveWildAnimal();
        Wait(0.5);
    }
    EXPECT_GE(kinds.size(), 4u);
}

/// The family sheep runs past behind the sign and back, and its title, drawn in front, never lies on the sign's button.
TEST_P(GladeVisitorsTest, TheFamilySheepsTitleRunsClearOfTheSignsButton)
{
    StartVisitor(Wild_FamilySheep);
    const Rect info = InfoButton();
    int seen = 0;
    for (Node* figure = Figure(); figure; figure = Figure()) {
        const Rect title = ScreenRectOf(*figure->Find("m_title"));
        ASSERT_FALSE(title.Overlaps(info)) << "at x " << title.Center().x;
        ++seen;
        Wait(0.1);
    }
    EXPECT_GT(seen, 30);
}

/// As it runs in under the side buttons its title shows only where no button lies on it, though a button may lie on the
/// title alone, above the tap area: scrolled past the buttons' column, with the run held still.
TEST_P(GladeVisitorsTest, TheFamilySheepsTitleShowsOnlyWhereNoButtonLiesOnIt)
{
    StartVisitor(Wild_FamilySheep);
    Wait(3);
    const UIGame& screen = *GetUI<UIGame>();
    MoveCamera& camera = *Game::Root().GetMoveCamera();
    const float glade = ContentWildVisitor::GetWildAnimalEndPosition().y;
    const struct HeldStill {
        HeldStill() { Time::SetScale(0); }
        ~HeldStill() { Time::SetScale(1); }
    } still;
    int hidden = 0;
    for (float offset = -6; offset <= 6; offset += 0.05f) {
        camera.SetWorldPosition({0, glade + offset, 0});
        Step();
        const Node& title = *Figure()->Find("m_title");
        if (title.IsActiveSelf())
            ASSERT_FALSE(screen.CoversTouchesAt(ScreenRectOf(title))) << "at " << offset << " from the glade";
        else
            ++hidden;
    }
    EXPECT_GT(hidden, 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, GladeVisitorsTest,
                         testing::Values(Shape{720, 1280}, Shape{540, 960}, Shape{720, 1600}, Shape{960, 1280}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
