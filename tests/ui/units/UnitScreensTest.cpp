/*
 * Plays the screens for managers, sheepdogs and wild sheep in a running midgame, and checks both
 * the texts a player sees and the records beneath them. Most tests first write the state they need
 * straight into the save or the unit data, then open the screen and act by taps, drags or a moved
 * clock. The ordering test at the end needs no game: it builds its own list of managers and sorts
 * it.
 */
#include "game/systems/GameSystemDataFarm.h"
#include "game/systems/GameSystemDataUnits.h"
#include "shell/screens/ManagerUI.h"
#include "support/GameFixture.h"
#include "ui/common/RewardedAd.h"
#include "ui/units/UIUnitManager.h"
#include "ui/units/UIUnitSheepdog.h"
#include "ui/units/UIUnitWildSheep.h"
#include "ui/units/UnitRules.h"

using testing::ElementsAre;

namespace {

class UnitScreensTest : public GameFixture<Start::Midgame> {
protected:
    UIUnitManager* OpenManagers()
    {
        auto* screen = OpenUI<UIUnitManager>();
        screen->SetManagerData();
        Wait(1);
        return screen;
    }
};

TEST_F(UnitScreensTest, ALongSkillShowsItsHoursUntilLessThanOneIsLeft)
{
    const auto manager = Game::Units().GetEquipManagerData();
    manager->m_durationTime = 90;
    manager->m_coolTime = 20;
    OpenManagers();
    // The clock jumps add up. From 01:29:58, 1800 s leaves just under an hour, where the hours
    // part has to go. Another 3600 s ends the 90 minutes and runs a few seconds into the 20 of
    // rest, so 19:50 comes soon. The last 1200 s ends the rest, and the full duration shows again.
    Play(R"(see "01:30:00"
            tap UIUnitManager/m_buttonSkill
            until "01:29:58" 3
            clock 1800
            until "59:55" 5
            gone "00:59:55"
            clock 3600
            until "19:50" 10
            clock 1200
            until "01:30:00" 1)");
}

TEST_F(UnitScreensTest, AUnitRemovedRightAfterItsSkillDoesNotComeBackToTheSlot)
{
    auto* screen = OpenUI<UIUnitSheepdog>();
    screen->SetSheepdogData(0);
    Wait(1);
    // Fetched before the removal, so that the dog's own flag can still be read once the slot is
    // empty.
    const auto dog = Game::Units().GetEquipUnitSheepdogData(0);
    const EquipSlotUnit* slot = screen->GetNode()->GetComponentInChildren<EquipSlotUnit>();

    // No frame passes between the skill and the removal, so anything the skill leaves for a later
    // frame finds the slot already emptied.
    slot->OnSkill();
    ASSERT_EQ(dog->m_skillState, SkillState::Skill_On);
    slot->OnUnequip();
    Wait(1);

    EXPECT_TRUE(Sight::Shows("Nobody is minding the sheep"));
    EXPECT_FALSE(dog->m_equipment);
}

TEST_F(UnitScreensTest, FiftyManagersScrollOnAHandfulOfCardsAndNoMoreAreSold)
{
    // One short of the limit: the first tap on the buy button makes fifty, and the second must add
    // nothing.
    while (Save().GetHasUnitManagerCount(0) < 49)
        Save().CreateManagerData(0, 1);
    Game::Farm().GetCurrentMapData()->m_managerCounter = 0;
    // An effect that serves as a marker: its text tells whether this one manager's card is on
    // screen.
    Game::Units().GetUnequipManagerData().front()->m_effect = 77;
    const Node* screen = OpenManagers()->GetNode();
    Tap("m_buttonBuy");
    Tap("m_buttonBuy");
    EXPECT_TRUE(Sight::Shows("50/50"));
    EXPECT_FALSE(Sight::Shows("77%"));

    for (int swipe = 0; swipe < 25; ++swipe)
        Play("drag 300 1000 300 600");
    Wait(2);

    EXPECT_TRUE(Sight::Shows("77%")) << "the oldest is at the end";
    // Cards are reused while scrolling, so fifty managers must not leave more than five cards
    // alive.
    EXPECT_LE(screen->GetComponentInChildren<RecyclingList>()->GetContent()->ChildCount(), 5);
}

TEST_F(UnitScreensTest, ReleasingAWildSheepNeedsNoAd)
{
    OpenUI<UIUnitWildSheep>()->SetWildSheepData(0);
    Play("tap m_buttonSell\nservice ads fail");
    // This uses up the ad that was ready, and with the service failing no other takes its place.
    ASSERT_TRUE(RewardedAd::Show({}));
    Wait(3);
    ASSERT_FALSE(RewardedAd::IsReady());

    Tap("m_buttonRelease");
    EXPECT_EQ(Save().GetHasWildSheepCount(0), 1);
}

TEST(UnitOrderTest, ReadyUnitsComeFirstInTheChosenOrderThenTheSoonestRested)
{
    RecordList<DataSaveUnitManager> managers;
    const auto add = [&](UnitGradeType grade, ManagerSkillType skill, int restMinutes = 0) {
        const auto manager = managers.emplace_back(std::make_shared<DataSaveUnitManager>());
        // The record is already in the list here, so the ids run from 1 to 5 in the order of the
        // calls below.
        manager->m_id = managers.size();
        manager->m_grade = grade;
        manager->m_skillType = skill;
        if (restMinutes > 0) {
            manager->m_skillState = SkillState::Skill_CoolTime;
            manager->m_timeStampCoolTime = DateTime::Now().AddMinutes(restMinutes);
        }
    };
    add(UnitGradeType::Middle, ManagerSkillType::PickupTimeDecrease);
    add(UnitGradeType::Low, ManagerSkillType::PickupTimeDecrease, 2);
    add(UnitGradeType::Low, ManagerSkillType::UpgradeCostDecrease);
    add(UnitGradeType::High, ManagerSkillType::PickupTimeDecrease, 5);
    add(UnitGradeType::Low, ManagerSkillType::PickupTimeDecrease);
    const auto order = [&](SortByType type) {
        std::vector<unsigned> ids;
        for (const auto& manager : ReadyFirst(SortedBy(type, managers)))
            ids.push_back(manager->m_id);
        return ids;
    };

    // Managers 2 and 4 rest for 2 and 5 minutes, so they end both orders that way round, although
    // 4 has the highest grade. Of the ready ones, Obtained puts the newest first (5, 3, 1), and
    // Grade puts the Middle one before the two Low ones.
    EXPECT_THAT(order(SortByType::Obtained), ElementsAre(5, 3, 1, 2, 4));
    EXPECT_THAT(order(SortByType::Grade), ElementsAre(1, 3, 5, 2, 4));
}

} // namespace
