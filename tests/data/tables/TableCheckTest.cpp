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

    const std::vector<std::string> faults = TableCheck::Run().faults;
    for (const char* fault : {"there is no boost 7", "Farm 1, pen 29: costs", "Farm 1, pen 29: a sheep must give",
                              "Grade High: it needs", "Farm 4: a table is missing"})
        EXPECT_THAT(faults, Contains(HasSubstr(fault)));
}
