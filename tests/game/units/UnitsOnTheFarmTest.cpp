#include "core/UtilBigInteger.h"
#include "data/tables/ProductionModel.h"
#include "data/tables/UnitRows.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/resources/Resources.h"
#include "engine/text/Text.h"
#include "game/Game.h"
#include "game/GameManager.h"
#include "game/effects/WorldEffects.h"
#include "game/structures/StructureFactory.h"
#include "game/structures/StructureSheepfold.h"
#include "game/structures/StructureWasteland.h"
#include "game/structures/WastelandWolf.h"
#include "game/systems/GameSystemBoard.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataUnits.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemMaker.h"
#include "game/systems/GameSystemNotice.h"
#include "game/units/UnitManager.h"
#include "game/units/UnitSheep.h"
#include "game/units/UnitSheepdog.h"
#include "game/units/UnitTransport.h"
#include "game/units/UnitWorker.h"
#include "playtest/Clearance.h"
#include "shell/scenes/ManagerScene.h"
#include "shell/screens/ManagerUI.h"
#include "support/GameFixture.h"
#include "ui/collection/UISkinList.h"
#include "ui/upgrade/UIFactoryUpgrade.h"

#include <algorithm>
#include <set>

namespace {

StructureSheepfold& Pen(int index)
{
    return *Game::Maker().GetSheepfold(index);
}

StructureFactory& Factory()
{
    return *Game::Maker().GetFactory();
}

template <class Carriers>
BigInteger LoadOf(const Carriers& carriers)
{
    BigInteger load;
    for (const auto& carrier : carriers)
        load += carrier->GetStorage();
    return load;
}

/// Leaves for another farm as the world map does, and lets its ships come out.
void ChangeFarm(Driver& game, int mapIndex)
{
    Game::Manager().Release();
    game.Save().SetCurrentMap(mapIndex);
    Managers::Scene()->LoadScene(SceneType::Scene_Game, false, true);
    game.Until("the farm", [] { return Game::IsRunning(); });
    game.Wait(4);
}

/// What a sprite draws, so that two pictures under different names still count as one.
std::string Drawing(const Node* node)
{
    const Image* image = node ? node->GetComponent<Image>() : nullptr;
    return image ? Resources::ReadText(image->GetSprite().Path(), ".svg").value_or("") : "";
}

UnitTransport* LoadedShip()
{
    for (UnitTransport* ship : Game::Maker().GetTotalListTransport())
        if (!ship->GetStorage().IsZero())
            return ship;
    return nullptr;
}

/// The amounts that rise over a pen now, in the order of the pool.
std::vector<std::string> WoolShownOver(const StructureSheepfold& pen)
{
    std::vector<std::string> shown;
    for (const EffectWool* effect : pen.GetNode()->GetComponentsInChildren<EffectWool>()) {
        if (!effect->IsFree())
            shown.push_back(effect->GetNode()->GetComponentInChildren<Text>()->GetText());
    }
    return shown;
}

/// A shearing by the pen's first sheep, as the sheep reports it, and the wool it gave.
BigInteger Shear(StructureSheepfold& pen)
{
    UnitSheep* sheep = pen.GetListSheep().front();
    const BigInteger before = pen.GetStorageWool();
    pen.EventState(EventSheepfoldState::Production_Wool, {sheep->GetNode()->GetPosition(), sheep});
    return pen.GetStorageWool() - before;
}

class UnitsOnANewFarmTest : public GameFixture<Start::Farm> {
protected:
    /// The game seconds from one shearing of the sheep to its next.
    double TimeOneRound(const UnitSheep& sheep)
    {
        const auto isAtShears = [&] { return sheep.GetNode()->GetLocalPosition().x == 0; };
        const auto playRound = [&] {
            Until("the sheep to leave", [&] { return !isAtShears(); });
            Until("the sheep to return", isAtShears);
        };
        playRound();
        const double start = Time::GameTime();
        playRound();
        return Time::GameTime() - start;
    }
};

class ShipsOfEveryFarmTest : public GameFixture<> {
protected:
    ShipsOfEveryFarmTest() : GameFixture({.start = Start::Farm, .farm = 4}) {}

    static std::string ShipDrawing()
    {
        return Drawing(Game::Maker().GetTotalListTransport().front()->GetNode()->Find("Sprite_Transport"));
    }

    static std::string SkinListDrawing()
    {
        UISkinList* list = OpenUI<UISkinList>();
        list->SetData(SKIN_TYPE::SHIP);
        std::string drawing = Drawing(list->GetNode()->Find("m_imgItem"));
        list->CloseSelf();
        return drawing;
    }

    static std::string FactoryPopupShipDrawing()
    {
        UIFactoryUpgrade* popup = OpenUI<UIFactoryUpgrade>();
        popup->SetUpgradeData({});
        std::string drawing = Drawing(popup->GetNode()->Find("m_imageShip"));
        popup->CloseSelf();
        return drawing;
    }
};

class UnitsOnABusyFarmTest : public GameFixture<Start::Midgame> {
protected:
    void MoveClockTo(DateTime time)
    {
        MoveDeviceClock((time - DateTime::Now()).TotalSeconds());
        Wait(0.3);
    }

    /// The game seconds of the first worker's next trip from the factory to the first pen.
    double TimeWalkToFirstPen()
    {
        const UnitWorker& worker = *Game::Maker().GetTotalListWorker().front();
        const auto y = [&] { return worker.GetNode()->GetPosition().y; };
        Until(
            "an idle worker", [&] { return !worker.GetIsWork(); }, 300);
        Until("the worker to set off", [&] { return worker.GetIsWork(); });
        const double start = Time::GameTime();
        Until("the first pen", [&] { return y() <= Pen(0).GetNode()->GetPosition().y + 0.001f; });
        return Time::GameTime() - start;
    }
};

class UnitsOnAWideBusyFarmTest : public GameFixture<> {
protected:
    UnitsOnAWideBusyFarmTest() : GameFixture({.start = Start::Midgame, .width = 960, .height = 1280}) {}
};

} // namespace

TEST_F(UnitsOnANewFarmTest, ASheepsRoundFollowsTheTableAndTheDogShortensIt)
{
    const UnitSheep& sheep = *Pen(0).GetListSheep().front();
    const TableSheepUpgrade& times = Pen(0).GetDataSheepStatus();
    const double round = times.move_time + times.eating_time + ProductionModel::ShearingSeconds;
    EXPECT_NEAR(TimeOneRound(sheep), round, 0.1);

    Tap("SheepdogNormal/m_buttonSkill");
    const double saved =
        times.move_time * Pen(0).GetSkillMoveDecrease() + times.eating_time * Pen(0).GetSkillEatDecrease();
    ASSERT_GT(saved, 0.2);
    EXPECT_NEAR(TimeOneRound(sheep), round - saved, 0.1);
}

TEST_F(UnitsOnANewFarmTest, AShipPaysAsItPassesTheBoardAndNotBefore)
{
    Until("a loaded ship", [] { return LoadedShip() != nullptr; });
    const UnitTransport& ship = *LoadedShip();
    const BigInteger before = Game::Wallet().GetGold();
    Until("gold", [&] { return Game::Wallet().GetGold() > before; });
    EXPECT_NEAR(ship.GetNode()->GetPosition().x, Game::Board().GetTransformEffect()->GetPosition().x, 0.15);
    EXPECT_TRUE(ship.GetStorage().IsZero());
}

TEST_F(UnitsOnANewFarmTest, ASheepThatLeavesTheScreenGivesItsSkillEffectBack)
{
    UnitSheep& sheep = *Pen(0).GetListSheep().front();
    sheep.EventState(EventSheepState::Skill, {SkillState::Skill_On});
    const Ref<EffectSkill> effect = sheep.GetNode()->GetComponentInChildren<EffectSkill>();
    ASSERT_TRUE(effect);
    sheep.EventState(EventSheepState::ScreenState, {false});
    EXPECT_TRUE(effect->IsFree());

    // By now another sheep may have borrowed the same effect.
    UnitSheep& other = *Pen(0).GetListSheep().back();
    other.EventState(EventSheepState::Skill, {SkillState::Skill_On});
    sheep.EventState(EventSheepState::ScreenState, {true});
    sheep.EventState(EventSheepState::ScreenState, {false});
    EXPECT_TRUE(other.GetNode()->GetComponentInChildren<EffectSkill>());
}

TEST_F(UnitsOnANewFarmTest, AWastelandsSheepRunsToTheSideAwayFromTheWolf)
{
    // The first wasteland goes on sale, and its sheep comes to wait there.
    StructureWasteland* land = Game::Maker().GetTotalListWasteland().front();
    land->EventState(EventWastelandState::Lock);
    ASSERT_EQ(land->GetListSheep().size(), 1U);
    const Node& sheep = *land->GetListSheep().front()->GetNode();
    std::vector<float> sides;
    for (const auto& child : land->GetNode()->Children())
        if (child->GetName() == "m_transformPoints")
            sides.push_back(child->GetPosition().x);
    ASSERT_EQ(sides.size(), 2U);

    const Node& wolf = *land->GetNode()->GetComponentInChildren<WastelandWolf>()->GetNode();
    const float home = sheep.GetPosition().x;
    Until(
        "the wolf to prowl", [&] { return sheep.GetPosition().x != home; }, 30);
    const bool isWolfLeft = wolf.GetPosition().x < land->GetNode()->GetPosition().x;
    Wait(3.5);
    EXPECT_FLOAT_EQ(sheep.GetPosition().x, isWolfLeft ? std::max(sides[0], sides[1]) : std::min(sides[0], sides[1]));
}

TEST_F(UnitsOnABusyFarmTest, QuittingWithALoadedCartAndShipLosesNoWool)
{
    const auto onCarts = [] { return LoadOf(Game::Maker().GetTotalListWorker()); };
    Until(
        "a loaded cart and ship", [&] { return LoadedShip() && !onCarts().IsZero(); }, 300);
    const BigInteger wool =
        Factory().GetData()->m_storageWool + onCarts() + LoadOf(Game::Maker().GetTotalListTransport());

    Restart();
    Until("the farm", [] { return Game::IsRunning(); });
    EXPECT_EQ(Factory().GetData()->m_storageWool + Factory().GetData()->m_storageTransferWool, wool);
    EXPECT_GT(Factory().GetData()->m_storageWool, BigInteger(0));
}

TEST_F(UnitsOnABusyFarmTest, SkillsHoldAcrossARestartAndAFarmChange)
{
    const auto records = [] {
        return std::vector<std::shared_ptr<DataSaveSkillUnit>>{Game::Units().GetEquipUnitSheepdogData(0),
                                                               Game::Units().GetEquipManagerData()};
    };
    const auto ends = [&] {
        std::vector<DateTime> times;
        for (const auto& record : records())
            times.insert(times.end(), {record->m_timeStampDurationTime, record->m_timeStampCoolTime});
        return times;
    };
    const auto allAre = [&](SkillState state) {
        return std::ranges::all_of(records(), [state](const auto& record) { return record->m_skillState == state; });
    };
    Tap("SheepdogNormal/m_buttonSkill");
    Tap("ManagerNormal/m_buttonSkill");
    const std::vector<DateTime> started = ends();

    Restart();
    Until("Scene_Game");
    Wait(1);
    EXPECT_TRUE(allAre(SkillState::Skill_On));
    ChangeFarm(*this, 1);
    ChangeFarm(*this, 0);
    EXPECT_TRUE(allAre(SkillState::Skill_On));

    MoveClockTo(std::max(started[0], started[2]));
    EXPECT_TRUE(allAre(SkillState::Skill_CoolTime));
    Restart();
    Until("Scene_Game");
    Wait(1);
    EXPECT_TRUE(allAre(SkillState::Skill_CoolTime));
    EXPECT_EQ(ends(), started);
    MoveClockTo(std::max(started[1], started[3]));
    EXPECT_TRUE(allAre(SkillState::Skill_Off));
}

TEST_F(UnitsOnABusyFarmTest, ADogOffScreenFollowsTheDeviceClock)
{
    UnitSheepdog& dog = *Pen(0).GetSheepdog();
    dog.OnClickSkill();
    dog.EventState(EventSheepdogState::ScreenState, {false});
    MoveClockTo(Game::Units().GetEquipUnitSheepdogData(0)->m_timeStampDurationTime);
    Wait(1);
    EXPECT_EQ(dog.GetSkillState(), SkillState::Skill_CoolTime);
}

TEST_F(UnitsOnABusyFarmTest, ADogUnequippedDuringItsSkillStartsAFullCoolDown)
{
    const auto record = Game::Units().GetEquipUnitSheepdogData(0);
    Tap("SheepdogNormal/m_buttonSkill");
    Wait(10);
    Pen(0).EventState(EventSheepfoldState::Sheepdog, {false, record});
    EXPECT_EQ(record->m_skillState, SkillState::Skill_CoolTime);
    EXPECT_EQ(record->m_timeStampCoolTime, DateTime::Now().AddMinutes(record->m_coolTime));
}

TEST_F(UnitsOnABusyFarmTest, TheManagersMoveSkillHurriesTheWorkers)
{
    const double usual = Factory().GetDataFactoryUpgrade().worker_speed / 2;
    EXPECT_NEAR(TimeWalkToFirstPen(), usual, 0.05);

    const auto record = Game::Units().GetEquipManagerData();
    record->m_skillType = ManagerSkillType::MoveTimeDecrease;
    record->m_effect = 50;
    record->m_durationTime = 60;
    Factory().RemoveUnitManager();
    Factory().CreateUnitManager(record)->OnClickSkill();
    EXPECT_NEAR(TimeWalkToFirstPen(), usual / 2, 0.05);
}

TEST_F(UnitsOnABusyFarmTest, AShipKeepsItsLoadThroughAChangeOfSkin)
{
    const auto showsLoad = [](UnitTransport* ship) {
        return ship && ship->GetNode()->Find("Sprite_Wool")->IsActiveSelf();
    };
    Until(
        "a loaded ship", [&] { return showsLoad(LoadedShip()); }, 300);
    UnitTransport* ship = LoadedShip();
    Game::Progress().CurrentSkinIndex(SKIN_TYPE::SHIP) = 3;
    Game::Notice().NoticeChangeSkinState.SendEventNotice(SKIN_TYPE::SHIP);
    Step();
    EXPECT_TRUE(ship->GetNode()->Find("Transport_4"));
    EXPECT_TRUE(showsLoad(ship));
}

TEST_F(ShipsOfEveryFarmTest, EachFarmSailsItsOwnFirstShipWhileAWonShipLooksTheSameOnAll)
{
    std::set<std::string> ownShips, ownPictures, wonShips;
    for (int farm = 0; farm < 5; ++farm) {
        ChangeFarm(*this, farm);
        ownShips.insert(ShipDrawing());
        ownPictures.insert(SkinListDrawing());
        EXPECT_EQ(FactoryPopupShipDrawing(), SkinListDrawing()) << "farm " << farm;

        Game::Progress().CurrentSkinIndex(SKIN_TYPE::SHIP) = 3;
        Game::Notice().NoticeChangeSkinState.SendEventNotice(SKIN_TYPE::SHIP);
        Step();
        wonShips.insert(ShipDrawing());
        Game::Progress().CurrentSkinIndex(SKIN_TYPE::SHIP) = 0;
    }
    ownShips.erase("");
    ownPictures.erase("");
    EXPECT_EQ(ownShips.size(), 5u);
    EXPECT_EQ(ownPictures.size(), 5u);
    ASSERT_EQ(wonShips.size(), 1u);
    EXPECT_NE(*wonShips.begin(), "");
}

TEST_F(UnitsOnABusyFarmTest, ShearingsCloseTogetherAddUpToOneAmountOverThePen)
{
    StructureSheepfold& pen = Pen(0);
    for (UnitSheep* sheep : pen.GetListSheep())
        sheep->EventState(EventSheepState::ScreenState, {false});
    Wait(2);
    ASSERT_TRUE(WoolShownOver(pen).empty());

    BigInteger total = Shear(pen) + Shear(pen) + Shear(pen);
    Wait(0.3);
    total += Shear(pen);
    EXPECT_EQ(WoolShownOver(pen), std::vector{UtilBigInteger::BigIntegerToString(total)});

    // After a pause it floats away, and the next shearing starts an amount of its own.
    Wait(2);
    EXPECT_TRUE(WoolShownOver(pen).empty());
    const BigInteger one = Shear(pen);
    EXPECT_EQ(WoolShownOver(pen), std::vector{UtilBigInteger::BigIntegerToString(one)});

    // Shearings that never pause still end an amount in time, so that the total goes on in a new one.
    for (int i = 0; i < 8; ++i) {
        Shear(pen);
        Wait(0.2);
    }
    EXPECT_EQ(WoolShownOver(pen).size(), 2u);
}

namespace {

/// Plays two minutes of a busy farm, on which workers wait at the door together and meet on the lane. No two load
/// labels cross, and no worker's head or cart lies on another's load.
void ExpectWorkersQueueAndNoTwoLoadLabelsMeet(Driver& game)
{
    const auto labels = [] {
        std::vector<const Node*> shown;
        for (const UnitWorker* worker : Game::Maker().GetTotalListWorker()) {
            const Node* label = worker->GetNode()->Find("m_label");
            if (worker->IsActiveInHierarchy() && label->IsActiveInHierarchy())
                shown.push_back(label);
        }
        return shown;
    };
    int queued = 0, raised = 0, crossed = 0;
    std::set<std::string> hidden;
    game.AfterEachFrame([&] {
        const std::vector<const Node*> shown = labels();
        const auto workers = Game::Maker().GetTotalListWorker();
        const auto waiting = std::ranges::count_if(
            workers, [](const UnitWorker* worker) { return worker->IsActiveInHierarchy() && !worker->GetIsWork(); });
        queued += waiting > 1 && std::ssize(shown) <= std::ssize(workers) - waiting + 1;
        raised += std::ranges::any_of(shown, [](const Node* label) { return label->GetLocalPosition().y > 0; });
        for (size_t one = 0; one < shown.size(); ++one) {
            for (size_t other = one + 1; other < shown.size(); ++other)
                crossed += ScreenRectOf(*shown[one]).Overlaps(ScreenRectOf(*shown[other]));
        }
        for (std::string& fault : Clearance::FindHiddenFarmLabels())
            if (hidden.insert(std::move(fault)).second)
                game.Screenshot(fmt::format("/tmp/fr/hidden{}.png", hidden.size()));
    });
    game.Wait(120);
    game.AfterEachFrame({});
    EXPECT_GT(queued, 0) << "no two workers waited at the door together";
    EXPECT_GT(raised, 0) << "no two workers met on the lane";
    EXPECT_EQ(crossed, 0);
    EXPECT_THAT(hidden, testing::IsEmpty());
}

} // namespace

TEST_F(UnitsOnABusyFarmTest, WorkersQueueAtTheDoorAndNoTwoLoadLabelsMeet)
{
    ExpectWorkersQueueAndNoTwoLoadLabelsMeet(*this);
}

/// A wide canvas steps the camera back and the labels grow to stay readable, so they take more of the lane.
TEST_F(UnitsOnAWideBusyFarmTest, WorkersQueueAtTheDoorAndNoTwoLoadLabelsMeet)
{
    ExpectWorkersQueueAndNoTwoLoadLabelsMeet(*this);
}
