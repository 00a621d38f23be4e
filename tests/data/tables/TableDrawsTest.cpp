// The lookups and draws that depend on the save or on another table group.

#include "data/tables/DataGroupContents.h"
#include "data/tables/DataGroupItem.h"
#include "data/tables/DataGroupSheep.h"
#include "data/tables/DataGroupSheepdog.h"
#include "data/tables/DataGroupUnitAbility.h"
#include "support/DataFixture.h"
#include "support/DownloadedTables.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::Key;

namespace {

// Gives each test loaded tables, a new save and a fixed seed. A test changes tables with Replace
// or SetForGrade and then counts many draws with Tally.
class TableDraws : public DataFixture {
protected:
    // With a fixed seed the counts are the same on every run, so the margins in the tests don't
    // fail now and then by chance.
    TableDraws() { Random::Seed(1); }

    /// Rewrites a real table through `change(rows)`, and loads every table again.
    template <class Change>
    void Replace(const std::string& path, Change change)
    {
        // The change is made in the table's file, so it reaches the game's data only through the
        // load below. Pointers to rows taken before this call should not be used after it.
        m_tables.Edit(path, change);
        Data().DataLoadChangeUnlock();
        Load();
    }

    /// Gives every row of that grade the value.
    template <class Value>
    void SetForGrade(const std::string& path, const std::string& grade, const char* field, Value value)
    {
        Replace(path, [&](auto& rows) {
            for (auto& row : rows) {
                if (row["grade"] == grade)
                    row[field] = value;
            }
        });
    }

    /// How often each answer comes in a thousand draws.
    template <class Draw>
    static auto Tally(Draw draw)
    {
        // A map keeps its keys in ascending order, so tests can list the expected answers with
        // ElementsAre, and an answer that was never drawn has no key. Check the keys before
        // reading counts[x], which adds a missing key with 0.
        std::map<decltype(draw()), int> counts;
        for (int turn = 0; turn < 1000; ++turn)
            ++counts[draw()];
        return counts;
    }

private:
    DownloadedTables m_tables;
};

} // namespace

TEST_F(TableDraws, CleaningGivesGemPiecesAndSometimesItems)
{
    Replace("Game/Map/table_map_cost", [](auto& rows) { rows[0]["sheepfold_cleaning_reward_rate"] = 100; });
    const auto countRewards = [](int pen) {
        // What is counted is how many rewards a cleaning gives, not which ones.
        return Tally([=] { return Data().ItemInfo().GetSheepfoldCleanRandomReward(pen).size(); });
    };

    auto counts = countRewards(20);
    // No cleaning gives nothing, as 0 is not among the keys. Of 1000 cleanings about 300 give two
    // rewards and 101 give three, which leaves about 599 with one.
    EXPECT_THAT(counts, ElementsAre(Key(1), Key(2), Key(3)));
    EXPECT_NEAR(counts[2], 300, 50);
    EXPECT_NEAR(counts[3], 101, 30);

    // This pen gives a single reward until the guide's flag is set. Afterwards it can give a
    // second, but never the third that pen 20 can.
    EXPECT_THAT(countRewards(DataGroupItem::GemPieceGuideSheepfold), ElementsAre(Key(1)));
    Save().SetOpenContentState(OpenContentType::RepairGemShopGuide, true);
    EXPECT_THAT(countRewards(DataGroupItem::GemPieceGuideSheepfold), ElementsAre(Key(1), Key(2))) << "it has no ticket";
}

TEST_F(TableDraws, OnlyOpenEventsAreDrawn)
{
    using enum EventContentType;
    // The angel and the musician open on the first farm, the mole and the treasure on a farm that does not exist, and
    // the emergency never comes.
    Replace("Game/Contents/table_event_content", [](auto& rows) {
        // Each entry is farm, pen and weight, in the order of the table's rows. The weights of 9
        // belong to events that must not be drawn, so one let in by mistake would outweigh the
        // others and show at once.
        const std::tuple<int, int, int> events[] = {{0, -1, 3}, {0, -1, 9}, {-1, 9, 9}, {0, -1, 0}, {-1, 9, 1}};
        for (std::size_t index = 0; index < std::size(events); ++index) {
            const auto& [farm, pen, weight] = events[index];
            rows[index]["open_map_index"] = farm;
            rows[index]["open_index"] = pen;
            rows[index]["persent"] = weight;
        }
    });
    const auto draw = [] { return Data().ContentsInfo().GetRandomEventContent(); };
    EXPECT_EQ(draw(), EventAngelSheep);

    for (const auto flag :
         {OpenContentType::EventAngelSheep, OpenContentType::EventMole, OpenContentType::EventTreasureHunt})
        Save().SetOpenContentState(flag, true);
    // The two events that remain have the weights 3 and 1, so the treasure hunt comes in a quarter
    // of the draws, 250 of 1000.
    auto counts = Tally(draw);
    EXPECT_THAT(counts, ElementsAre(Key(EventAngelSheep), Key(EventTreasureHunt)));
    EXPECT_NEAR(counts[EventTreasureHunt], 250, 50);
}

TEST_F(TableDraws, AnEventOpensOnItsOwnFarmAndElsewhereOnlyOnceItHasOpened)
{
    using enum EventContentType;
    // The farm and pen go into the mole's row and hasOpened into the save. The pen must be reached
    // in every case, and the flag matters only when the player is on another farm than the
    // event's.
    struct Case {
        const char* rule;
        int farm;
        int pen;
        bool hasOpened;
        bool isOpen;
    };
    // The new player is on the first farm, with its first pen.
    const Case cases[] = {
        {"its own farm", 0, 0, false, true},
        {"its own farm, short of its pen", 0, 9, false, false},
        {"another farm", 1, 0, false, false},
        {"another farm, once it has opened", 1, 0, true, true},
        {"another farm, once it has opened, short of its pen", 1, 9, true, false},
        {"its own farm, once it has opened", 0, 0, true, true},
    };
    for (const Case& rule : cases) {
        // Farm, pen and flag are all set anew for each case, so none depends on the one before.
        Replace("Game/Contents/table_event_content", [&](auto& rows) {
            rows[static_cast<int>(EventMole)]["open_map_index"] = rule.farm;
            rows[static_cast<int>(EventMole)]["open_index"] = rule.pen;
        });
        Save().SetOpenContentState(OpenContentType::EventMole, rule.hasOpened);
        EXPECT_EQ(Data().ContentsInfo().CheckContentOpen(EventMole), rule.isOpen) << rule.rule;
    }
}

TEST_F(TableDraws, TheNextEventsTimeHoldsUntilItHasPassed)
{
    Replace("Game/Contents/table_event_time", [](auto& rows) {
        rows[0]["interval_min"] = 60;
        rows[0]["interval_max"] = 61;
    });
    DataGroupContents& contents = Data().ContentsInfo();
    // Each call to StampEventContentTime draws a new time counted from m_now. Both 60 and 61 turn
    // up, so the interval includes its upper end.
    EXPECT_THAT(Tally([&] { return (contents.StampEventContentTime() - m_now).TotalSeconds(); }),
                ElementsAre(Key(60), Key(61)));

    // GetStampEventContentTime keeps the last stamped time while the clock is before it. One
    // second early it still answers `due`. At `due` itself the time counts as passed, and a new
    // one is drawn at least 60 seconds later.
    const DateTime due = contents.GetStampEventContentTime();
    m_now = due.AddSeconds(-1);
    EXPECT_EQ(contents.GetStampEventContentTime(), due);
    m_now = due;
    EXPECT_GE(contents.GetStampEventContentTime(), due.AddSeconds(60));
}

TEST_F(TableDraws, AChestHoldsOnlyWhatItsRowNames)
{
    // A single row for pen 0 is left, and it also serves pen 12, as the nearest one before it. The
    // 999 in its list names no reward and must be passed over, so only 1, 3 and 4 are drawn.
    Replace("Game/Contents/table_event_treasurehunt", [](auto& rows) {
        rows.erase(rows.begin() + 1, rows.end());
        rows[0]["map_index"] = 0;
        rows[0]["sheepfold_index"] = 0;
        rows[0]["array_reward_index"] = "4#1#3#999";
    });
    EXPECT_THAT(Tally([] { return Data().ContentsInfo().GetRandomEventTreasureHuntRewardInfo(0, 12)->index; }),
                ElementsAre(Key(1), Key(3), Key(4)));
}

TEST_F(TableDraws, AChestsRewardIsOfTheKindItsOddsDrew)
{
    const TableRewardContents* first = Data().ContentsInfo().GetRandomEventTreasureHuntRewardInfo(0, 12);
    ASSERT_TRUE(first);
    // The kind is copied before Replace loads the tables again, since `first` points into the rows
    // of the earlier load.
    const int kind = first->reward_type;
    // With the odds of all other kinds at 0, each of the thousand draws must give this kind.
    Replace("Game/Contents/table_event_treasurehunt_reward_rate", [&](auto& rows) {
        for (auto& row : rows)
            if (row["reward_type"] != kind)
                row["reward_persent"] = 0;
    });
    EXPECT_THAT(Tally([] { return Data().ContentsInfo().GetRandomEventTreasureHuntRewardInfo(0, 12)->reward_type; }),
                ElementsAre(Key(kind)));
}

TEST_F(TableDraws, EachOfTheFiveKindsOfDogIsDrawnAsOftenAsTheOthers)
{
    // A thousand draws over five kinds make about 200 for each.
    const auto counts = Tally([] { return Data().SheepdogInfo().GetRandomNormalSheepdog().index; });
    EXPECT_THAT(counts, ElementsAre(Key(0), Key(1), Key(2), Key(3), Key(4)));
    for (const auto& [kind, count] : counts)
        EXPECT_NEAR(count, 200, 60) << kind;
}

TEST_F(TableDraws, NewUnitsTakeTheValuesOfTheirGrade)
{
    // The offsets give every grade and table a value of its own, 11 to 13 and 71 to 73, so a value
    // taken from the wrong grade or column can't go unnoticed.
    for (const auto& [grade, offset] : {std::pair("Middle", 10), {"Wild_Sheep_Middle", 70}}) {
        SetForGrade("Game/Unit/table_unitability_cooltime", grade, "cool_time", offset + 1);
        SetForGrade("Game/Unit/table_unitability_duration", grade, "duration", offset + 2);
        SetForGrade("Game/Unit/table_unitability_effect", grade, "effect", offset + 3);
    }

    // No grade is passed for the first free dog, yet it gets 11, 12 and 13, the values of the
    // Middle rows.
    const DataSaveSheepdog dog = Data().SheepdogInfo().CreateFirstFreeSheepdogData(4, 50);
    EXPECT_EQ(dog.m_skillType, SheepdogSkillType::MoveTimeDecrease);
    EXPECT_EQ(std::tuple(dog.m_id, dog.GetCost(), dog.m_coolTime, dog.m_durationTime, dog.m_effect),
              std::tuple(4u, 50, 11, 12, 13));

    // A wild sheep takes its values from the same three tables: cool time becomes the eating
    // multiplier, duration the moving one and effect the wool one.
    const DataSaveWildSheep sheep = Data().SheepInfo().CreateWildSheepData(5, 1002, UnitGradeType::Wild_Sheep_Middle);
    EXPECT_EQ(sheep.m_sheepType, SheepType::Wild_Sheep_3);
    EXPECT_EQ(std::tuple(sheep.m_eatingTimeMultiply, sheep.m_moveTimeMultiply, sheep.m_woolMultiply),
              std::tuple(71.f, 72.f, 73));
}

TEST_F(TableDraws, TheOddsOfAGradeAreThoseOfTheFirstLoad)
{
    // The tables have been loaded once before this change. Under the new weights Low could never
    // come, so about 650 of 1000 for Low shows that the second load left the odds as they were.
    Replace("Game/Unit/table_unitability_grade", [](auto& rows) {
        const int weights[] = {0, 0, 100, 100, 0, 0, 100, 0, 0};
        for (std::size_t grade = 0; grade < std::size(weights); ++grade)
            rows[grade]["persent"] = weights[grade];
    });
    auto counts = Tally([] { return Data().UnitAbilityInfo().GetNormalUnitAbilityGrade().grade; });
    EXPECT_NEAR(counts[UnitGradeType::Low], 650, 60);
    EXPECT_NEAR(counts[UnitGradeType::High], 70, 30);
}

TEST_F(TableDraws, OnlyTheEditorDrawsTheFirstProductNotYetOwned)
{
    // Three products are few enough for a thousand draws to show every one.
    Replace("Game/Item/table_item_product", [](auto& rows) { rows.erase(rows.begin() + 3, rows.end()); });
    const auto draw = [] { return Data().ItemInfo().GetRandomTableItemCollect().index; };
    // Outside the editor an owned product is still drawn, so product 0 stays among the answers.
    Save().AddProduct(0, 1);
    EXPECT_THAT(Tally(draw), ElementsAre(Key(0), Key(1), Key(2)));

    m_platform.Restart("en_US", RuntimePlatform::Editor);
    // In the editor the draw is not random while a product is missing: 0 is owned, so 1 comes
    // every time. Once all three are owned, it is random again.
    EXPECT_THAT(Tally(draw), ElementsAre(Key(1)));
    Save().AddProduct(1, 1);
    Save().AddProduct(2, 1);
    EXPECT_THAT(Tally(draw), ElementsAre(Key(0), Key(1), Key(2)));
}
