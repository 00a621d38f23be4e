#include "app/Application.h"
#include "engine/render/ErrorBox.h"
#include "support/GameFixture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

/// What a player who started the game from a menu would see: the box's text, and what went to standard error.
struct Told {
    std::string box;
    std::string standardError;
};

Told ReportOf(const std::function<void()>& start)
{
    Told told;
    try {
        start();
        ADD_FAILURE() << "the game started";
    } catch (const std::runtime_error& failure) {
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
    const Told told = ReportOf(
        [&] { Application second(ApplicationOptions{.dataFolder = Options().dataFolder, .isHeadless = true}); });
    EXPECT_THAT(told.box, HasSubstr("Cloverfold: Another copy of the game is using"));
    EXPECT_THAT(told.standardError, HasSubstr("cloverfold: Another copy of the game is using"));
}

TEST(StartupFailure, AFolderThatCannotBeUsedIsToldInABoxAndOnStandardError)
{
    const TempFolder files;
    const std::filesystem::path notAFolder = files.Write("data", "a file where the data folder should be");
    const Told told =
        ReportOf([&] { Application game(ApplicationOptions{.dataFolder = notAFolder / "below", .isHeadless = true}); });
    EXPECT_THAT(told.box, HasSubstr("cannot be used"));
    EXPECT_THAT(told.standardError, HasSubstr("cloverfold: The data folder"));
}

} // namespace
