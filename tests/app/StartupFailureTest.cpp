/*
 * Starts the game where it cannot run and checks that the player is told why, both in a box and on
 * standard error. ReportOf catches the exception from the start and hands its message to
 * ErrorBox::Report with a callback in place of a real box. The last test covers a start that must
 * succeed: a preferences file with foreign tables is set aside.
 */
#include "app/Application.h"
#include "engine/render/ErrorBox.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <cstdlib>

using testing::HasSubstr;

namespace {

/// What a player who started the game from a menu would see: the box's text, and what went to standard error.
struct Told {
    std::string box;
    std::string standardError;
};

// The start has to throw a std::runtime_error. If it succeeds, the test fails and both texts stay
// empty; an exception of another type passes through to the test framework.
Told ReportOf(const std::function<void()>& start)
{
    Told told;
    try {
        start();
        ADD_FAILURE() << "the game started";
    } catch (const std::runtime_error& failure) {
        // Capturing begins after the throw, so output from the start itself is not mistaken for
        // the report.
        testing::internal::CaptureStderr();
        ErrorBox::Report("cloverfold", failure.what(), [&](std::string_view title, std::string_view message) {
            told.box = std::string(title) + ": " + std::string(message);
            return true;
        });
        told.standardError = testing::internal::GetCapturedStderr();
    }
    return told;
}

using StartupFailureTest = GameFixture<Start::New>;

TEST_F(StartupFailureTest, ASecondCopyOnTheSameFolderIsToldInABoxAndOnStandardError)
{
    // The fixture's own game already holds this folder.
    const Told told = ReportOf(
        [&] { Application second(ApplicationOptions{.dataFolder = Options().dataFolder, .isHeadless = true}); });
    EXPECT_THAT(told.box, HasSubstr("Cloverfold: Another copy of the game is using"));
    EXPECT_THAT(told.standardError, HasSubstr("cloverfold: Another copy of the game is using"));
}

TEST(StartupFailure, AFolderThatCannotBeUsedIsToldInABoxAndOnStandardError)
{
    const TempFolder files;
    // A regular file cannot have a folder below it, so creating the data folder fails whatever
    // rights the user has.
    const std::filesystem::path notAFolder = files.Write("data", "a file where the data folder should be");
    const Told told =
        ReportOf([&] { Application game(ApplicationOptions{.dataFolder = notAFolder / "below", .isHeadless = true}); });
    EXPECT_THAT(told.box, HasSubstr("cannot be used"));
    EXPECT_THAT(told.standardError, HasSubstr("cloverfold: The data folder"));
}

TEST(StartupFailure, NoDisplayIsToldInABoxAndOnStandardError)
{
    const TempFolder files;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
        unsetenv(variable);
    // Where no display is named, a desktop's own socket in the runtime folder would still be found.
    setenv("XDG_RUNTIME_DIR", files.Path().c_str(), 1);
    // The data folder is usable here, which leaves the missing display as the reason for the
    // failure.
    const Told told = ReportOf(
        [&] { Application game(ApplicationOptions{.dataFolder = files.Path() / "data", .isHeadless = false}); });
    EXPECT_THAT(told.box, HasSubstr("Cloverfold: There is no display to open a window on"));
    EXPECT_THAT(told.standardError, HasSubstr("cloverfold: There is no display to open a window on"));
}

TEST(StartupFailure, PreferencesOfAnotherShapeAreSetAsideAndTheGameStartsAfresh)
{
    const TempFolder files;
    const std::filesystem::path file = files.Path() / "preferences.db";
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    // The result is a valid database that opens without error, so only a look at its tables can
    // show that it is not the game's.
    ASSERT_EQ(sqlite3_exec(database, "CREATE TABLE scores(player TEXT, points INT)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);

    // Must exist before the game does, since the warning is logged while the game starts.
    const LogCapture log;
    const Application game(ApplicationOptions{.dataFolder = files.Path(), .isHeadless = true});
    EXPECT_THAT(log.Warnings(), testing::Contains(HasSubstr(
                                    "holds another program's tables, not the game's preferences. It was kept as")));
    EXPECT_TRUE(std::filesystem::exists(files.Path() / "preferences.db.damaged"));
    // Setting the file aside counts as a warning, not an error, because the game goes on.
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

} // namespace
