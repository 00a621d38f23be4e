#include "data/tables/TableCheck.h"

#include "support/DownloadedTables.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(TableCheck, TheGamesTablesAreSound)
{
    const LogCapture log;
    const TableCheck check = TableCheck::Run();
    EXPECT_THAT(check.faults, IsEmpty());
    EXPECT_THAT(log.Errors(), IsEmpty());
    EXPECT_THAT(check.translationKeys, Contains("Sheep_name50"));
    EXPECT_THAT(check.picturePaths, Contains("Icons/Research/research_08"));
}

TEST(TableCheck, FindsBrokenReferencesAndLimits)
{
    const LogCapture log;
    const DownloadedTables tables;
    tables.Write("Game/Contents/table_shop_boost", R"([{"item": 7}])");
    tables.Write("World/02/table_sheepfold_upgrade_30", R"([{"cost": 9, "product_wool": 3}, {"cost": 8}])");
    tables.Write("Game/Unit/table_unitability_effect", "[]");
    tables.Remove("World/05/table_sheep_cost");
    // The second farm's first pen brings the first farm's sheep again, and the first farm's art is the second's.
    tables.Edit("Game/Sheep/table_sheep_order", [](auto& rows) { rows[10]["sheep_index"] = 0; });
    tables.Edit("Game/Map/table_map_cost", [](auto& rows) { rows[0]["reward_art"] = 1; });
    tables.Edit("Game/Item/table_item_boost", [](auto& rows) {
        rows[0]["multiple"] = 3;
        rows[1]["index"] = 8;
    });
    tables.Edit("Game/Item/table_item_timeticket", [](auto& rows) { rows[4]["time"] = 300; });
    tables.Edit("Game/Contents/table_event_content", [](auto& rows) { rows[2]["open_map_index"] = 5; });

    const std::vector<std::string> faults = TableCheck::Run().faults;
    for (const char* fault : {"there is no boost 7", "Farm 1, pen 29: costs", "Farm 1, pen 29: a sheep must give",
                              "Grade High: it needs", "Farm 4: a table is missing", "Sheep order: the first pen",
                              "Farm 0: it needs the art of its own number", "Boost 0: its number",
                              "Boost 8: its number", "Time tickets: each must skip", "Event EventMole: it must open"})
        EXPECT_THAT(faults, Contains(HasSubstr(fault)));
}
