/*
 * Feeds short JSON texts to ParseRows and the table loaders, and checks the rows and the logged
 * messages that come out. Row has a field of each kind under test, and its defaults show what a
 * text left alone. A LogCapture gathers the messages logged during its life, so where it is
 * declared decides which calls a check covers.
 */
#include "core/UtilJson.h"

#include "support/DownloadedTables.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

NAMED_ENUM(Breed, Plain, Curly, Golden = 7);

struct Row {
    int index = -1;
    float time = 0;
    bool isRare = false;
    std::string name;
    Breed breed = Breed::Plain;
    BigInteger cost;
    std::vector<int> pens;
    FIELDS(index, time, isRare, name, breed, cost, pens)
};

// With KeyByKeyRow as base the key must match exactly: "Index" does not fill index here, while Row
// accepts it in any letter case.
struct ExactRow : KeyByKeyRow {
    int index = -1;
    FIELDS(index)
};

} // namespace

TEST(UtilJson, FillsFieldsByNameInEveryWrittenForm)
{
    // The second row holds the loose forms: a number as text with spaces around it, 1.5e1 for 15,
    // an enum by its number, and an unknown key whose nested index must not reach the row. The
    // null in the third leaves the default -1.
    const auto rows = UtilJson::ParseRows<Row>(R"([
        {"index": 3, "time": 0.25, "isRare": true, "name": "Dolly", "breed": "Golden", "pens": [1, 2]},
        {"Index": " 12 ", "TIME": "1.5e1", "breed": 1, "cost": "-5", "unknown": {"index": [9]}},
        {"index": null}])",
                                               "sheep");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 3u);
    const Row& first = (*rows)[0];
    const Row& second = (*rows)[1];
    EXPECT_EQ(std::tie(first.index, first.time, first.isRare, first.name, first.breed),
              std::tuple(3, 0.25f, true, "Dolly", Breed::Golden));
    EXPECT_THAT(first.pens, ElementsAre(1, 2));
    EXPECT_EQ(std::tie(second.index, second.time, second.breed, second.cost), std::tuple(12, 15.f, Breed::Curly, -5));
    EXPECT_EQ((*rows)[2].index, -1);

    EXPECT_EQ(UtilJson::ParseRows<ExactRow>(R"([{"Index": 12}])", "sheep").value().front().index, -1);
}

TEST(UtilJson, KeepsEveryDigitOfLongAmounts)
{
    // The 40 and 4000 digits fit no built-in integer, and a double would round them, so the amount
    // has to travel as text from the file to BigInteger.
    for (const std::string& digits :
         {std::string("18446744073709551615"), std::string("1234567890123456789012345678901234567891"),
          std::string(4000, '7')}) {
        const auto rows = UtilJson::ParseRows<Row>(R"([{"cost": )" + digits + "}]", "prices");
        ASSERT_TRUE(rows);
        EXPECT_EQ(rows->front().cost.ToString(), digits);
    }
}

TEST(UtilJson, NamesTheFileAndRowOfWhatIsMalformed)
{
    // The number is the row, counted from 1, that the error must name. A text that is empty or no
    // list counts as row 1, and 3000000000 fails because an int ends at 2147483647.
    const std::pair<std::string_view, int> cases[] = {
        {"", 1},
        {R"({"index": 1})", 1},
        {"[{}, 5]", 2},
        {"[{}, [{}]]", 2},
        {R"([{}, {}, {"index": )", 3},
        {R"([{}, {"index": 1.5}])", 2},
        {R"([{"index": 3000000000}])", 1},
        {R"([{"time": "nan"}])", 1},
        {R"([{"cost": 1e30}])", 1},
        {R"([{"breed": "Bald"}])", 1},
        {R"([{"name": {}}])", 1},
        {R"([{"pens": [1, [2]]}])", 1},
    };
    for (const auto& [text, row] : cases) {
        const LogCapture log;
        EXPECT_FALSE(UtilJson::ParseRows<Row>(text, "Data/sheep")) << text;
        EXPECT_THAT(log.Errors(), ElementsAre(AllOf(HasSubstr(fmt::format("Data/sheep, row {}:", row)),
                                                    HasSubstr("not read until that row is corrected"))))
            << text;
    }
}

TEST(UtilJson, ACompleteReadingNamesEachFieldThatARowLeavesWithoutAValue)
{
    // Every field of Row except pens, so that a case can close the object with pens missing, null
    // or empty.
    const std::string whole = R"("index": 1, "time": 2, "isRare": false, "name": "Dolly", "breed": 0, "cost": 3)";
    const std::pair<std::string, std::string> cases[] = {
        {"{" + whole + "}", R"(row 2: field "pens" is missing)"},
        {"{" + whole + R"(, "pens": null})", R"(row 2: field "pens" is null)"},
        {"{" + whole + R"(, "pens": []})", R"(row 2: field "pens" is an empty list)"},
        {R"({"Index": 1, "time": 2, "isRare": false, "name": "Dolly", "breed": 0, "pens": [1]})",
         R"(row 2: field "cost" is missing)"},
    };
    for (const auto& [row, named] : cases) {
        // The complete row in front makes the tested one row 2.
        const std::string text = "[{" + whole + R"(, "pens": [4]}, )" + row + "]";
        const LogCapture log;
        EXPECT_EQ(UtilJson::ParseRows<Row>(text, "Data/sheep").value().size(), 2u) << "a lenient reading keeps it";
        EXPECT_FALSE(UtilJson::ParseRows<Row>(text, "Data/sheep", RowCheck::Complete)) << row;
        EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Table Data/sheep, " + named))) << row;
    }
    const LogCapture log;
    EXPECT_FALSE(UtilJson::ParseRows<ExactRow>(R"([{"Index": 12}])", "sheep", RowCheck::Complete));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr(R"(row 1: field "index" is missing)")));
}

TEST(UtilJson, ReadsOnlyFromTheSelectedSource)
{
    // Declared before the tables, so it holds the messages of both halves in order: first the load
    // without any tables, then the one after the removal.
    const LogCapture log;
    EXPECT_FALSE(UtilJson::LoadJsonFile<Row>("Data", "Game/flock"));

    const DownloadedTables tables;
    tables.Write("Game/flock", R"([{"index": 4}])");
    EXPECT_EQ(UtilJson::LoadJsonFile<Row>("Data", "Game/flock").value().front().index, 4);
    tables.Remove("Game/Map/table_world");
    // A missing file gives an empty string here, not a nullopt, so only the log tells the two
    // apart.
    EXPECT_EQ(UtilJson::LoadJsonFileToString("Data", "Game/Map/table_world"), "");

    EXPECT_THAT(log.Errors(), ElementsAre("No Table Path = Data/Game/flock",
                                          "No File = " + tables.FileOf("Game/Map/table_world").string()));
    EXPECT_THAT(log.Warnings(),
                ElementsAre(AllOf(HasSubstr("no table Data/Game/flock"), HasSubstr("content/tables")),
                            AllOf(HasSubstr("lack Data/Game/Map/table_world"), HasSubstr("download them again"))));
}
