/*
 * Runs the table check on the game's tables as they are and then on edited copies, and compares
 * the faults it returns, and the errors it logs, with those each edit should cause. A test makes
 * its edits through DownloadedTables first and calls TableCheck afterwards, so that one run meets
 * all of them together. Faults are matched by a part of their text, which lets an edit cause
 * further faults without failing the test. Farms and pens count from 0 in the messages, while
 * folders and file names count from 1.
 */
#include "data/tables/TableCheck.h"

#include "support/DownloadedTables.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(TableCheck, TheGamesTablesAreSound)
{
    const LogCapture log;
    const TableCheck check = TableCheck::Run();
    EXPECT_THAT(check.faults, IsEmpty());
    EXPECT_THAT(log.Errors(), IsEmpty());
    // An empty list of faults would also come from a check that had read nothing. These two
    // entries show that keys and picture paths were really gathered.
    EXPECT_THAT(check.translationKeys, Contains("Sheep_name50"));
    EXPECT_THAT(check.picturePaths, Contains("Icons/Research/research_08"));
}

TEST(TableCheck, FindsBrokenReferencesAndLimits)
{
    const LogCapture log;
    const DownloadedTables tables;
    tables.Edit("Game/Contents/table_shop_boost", [](auto& rows) { rows[0]["item"] = 7; });
    // World/02 and the ending 30 stand for farm 1, pen 29. The costs 9 and then 8 fall from one
    // level to the next, which is the first of the two faults expected for this pen.
    tables.Edit("World/02/table_sheepfold_upgrade_30", [](auto& rows) {
        rows[0]["cost"] = 9;
        rows[0]["product_wool"] = 3;
        rows[1]["cost"] = 8;
    });
    tables.Edit("Game/Unit/table_unitability_effect", [](auto& rows) {
        for (auto& row : rows) {
            if (row["grade"] == "High")
                row["effect"] = 0;
        }
    });
    // World/05 is farm 4. Its missing table gives a fault of its own and must not keep the other
    // faults from being found.
    tables.Remove("World/05/table_sheep_cost");
    // The second farm's first pen brings the first farm's sheep again, and the first farm's art is the second's.
    tables.Edit("Game/Sheep/table_sheep_order", [](auto& rows) { rows[10]["sheep_index"] = 0; });
    tables.Edit("Game/Map/table_map_cost", [](auto& rows) { rows[0]["reward_art"] = 1; });
    // The second boost is reported as boost 8, because the message takes the index from the row
    // and not from its position.
    tables.Edit("Game/Item/table_item_boost", [](auto& rows) {
        rows[0]["multiple"] = 3;
        rows[1]["index"] = 8;
    });
    tables.Edit("Game/Item/table_item_timeticket", [](auto& rows) { rows[4]["time"] = 300; });
    tables.Edit("Game/Contents/table_event_content", [](auto& rows) { rows[2]["open_map_index"] = 5; });
    tables.Edit("Game/Sheep/table_collection_sheep", [](auto& rows) { rows[1]["training_time"] = 0; });

    // A single run has to report every one of these, so no fault may end the check early.
    const std::vector<std::string> faults = TableCheck::Run().faults;
    for (const char* fault : {"there is no boost 7", "Farm 1, pen 29: costs", "Farm 1, pen 29: a sheep must give",
                              "Grade High: its values must be above 0", "Farm 4: a table cannot be loaded",
                              "Sheep order: the first pen", "Farm 0: it needs the art of its own number",
                              "Boost 0: its number", "Boost 8: its number", "Time tickets: each must skip",
                              "Event EventMole: it must open", "Collection sheep: experience, training time"})
        EXPECT_THAT(faults, Contains(HasSubstr(fault)));
}

TEST(TableCheck, NamesTheFileRowAndFieldOfATableThatCannotBeLoaded)
{
    const LogCapture log;
    const DownloadedTables tables;
    // The message counts rows from 1, so rows[4] is row 5, and World/03 is farm 2.
    tables.Edit("World/03/table_sheepfold_wasteland", [](auto& rows) { rows[4].erase("reward_index"); });
    // Three rows less one leaves the 2 that the message gives.
    tables.Edit("Game/Contents/table_event_time", [](auto& rows) { rows.erase(2); });

    const std::vector<std::string> named = {
        R"(Table Data/World/03/table_sheepfold_wasteland, row 5: field "reward_index" is missing)",
        "Table Data/Game/Contents/table_event_time has 2 rows, and the game needs at least 3"};
    // FindLoadFaults returns the full messages. Run gives only a general fault and one for the
    // farm, and leaves file, row and field to the log.
    const std::vector<std::string> loadFaults = TableCheck::FindLoadFaults();
    for (const std::string& fault : named)
        EXPECT_THAT(loadFaults, Contains(HasSubstr(fault)));
    const std::vector<std::string> faults = TableCheck::Run().faults;
    EXPECT_THAT(faults, Contains(HasSubstr("Tables: one cannot be loaded; the log names its file, row and field")));
    EXPECT_THAT(faults, Contains(HasSubstr("Farm 2: a table cannot be loaded")));
    for (const std::string& fault : named)
        EXPECT_THAT(log.Errors(), Contains(HasSubstr(fault)));
}

namespace {

/// Changes one value of a real table, which must hold it.
void Edit(const DownloadedTables& tables, const std::string& path, const std::string& from, const std::string& to)
{
    std::stringstream text;
    text << std::ifstream(tables.FileOf(path)).rdbuf();
    std::string json = text.str();
    // Only the first match is changed, so the text looked for must be long enough to pick out the
    // right row.
    const std::size_t at = json.find(from);
    // A failed ASSERT leaves only this helper. The calling test is marked as failed but goes on
    // with the table unchanged.
    ASSERT_NE(at, std::string::npos) << path << " holds no " << from;
    tables.Write(path, json.replace(at, from.size(), to));
}

} // namespace

TEST(TableCheck, FindsEveryDurationThatItsDisplayWouldCutShort)
{
    const LogCapture log;
    const DownloadedTables tables;
    // 24 hours is exactly one day, as are the 1440 minutes below, so reaching the limit is already
    // a fault.
    Edit(tables, "Game/Contents/table_expedition", R"("time_hour": 2)", R"("time_hour": 24)");
    Edit(tables, "Game/Contents/table_warehouse_upgrade", R"("Time": 15,)", R"("Time": 1440,)");
    // The musician's fever in seconds, and the order's minutes.
    Edit(tables, "Game/Contents/table_event_content", R"("standard_multiply": 120)", R"("standard_multiply": 3000)");
    // This starts from the file as the edit above left it, so both changes hold. The second field
    // is part of the search to find the order's row, and 60 minutes is exactly the hour that it
    // must stay under.
    Edit(tables, "Game/Contents/table_event_content", R"("standard_multiply": 4, "multiply_min": 180)",
         R"("standard_multiply": 60, "multiply_min": 180)");

    const std::vector<std::string> faults = TableCheck::Run().faults;
    for (const char* fault : {"Expedition 0: its waits must be less than a day", "upgrade of less than a day",
                              "EventMusician: its fever must last less than an hour",
                              "EventEmergency: its order must allow less than an hour"})
        EXPECT_THAT(faults, Contains(HasSubstr(fault)));
}
