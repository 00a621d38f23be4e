/*
 * Checks that the player hears of failing saves once, and once more when saving works again. A
 * LockedFile blocks the preferences file from its constructor to its destructor, so the block it
 * stands in decides which "away" fails to save.
 */
#include "data/ManagerData.h"
#include "platform/Platform.h"
#include "support/GameFixture.h"

#include <sqlite3.h>

namespace {

/// Another program that holds the preferences file for as long as it lives, so that a save cannot write to it.
class LockedFile {
public:
    explicit LockedFile(const std::filesystem::path& file)
    {
        sqlite3_open(file.c_str(), &m_database);
        // The transaction is never committed; closing the connection in the destructor rolls it
        // back and frees the file.
        sqlite3_exec(m_database, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    ~LockedFile() { sqlite3_close(m_database); }
    // A copy would close the same connection twice.
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;

private:
    sqlite3* m_database = nullptr;
};

using SavingNoticeTest = GameFixture<Start::Farm>;

TEST_F(SavingNoticeTest, ThePlayerIsToldOnceWhenSavingFailsAndOnceWhenItWorksAgain)
{
    Allow("Saving to");
    {
        const LockedFile lock(Platform::GetDataFolder() / "preferences.db");
        Save().AddGem(5);
        Play("away 5\n"
             "see \"Your progress cannot be saved right now\"\n"
             "wait 1\n"
             "tap m_btnConfirm\n"
             "away 5\n");
        // The second failed save belongs to the same outage and must not open another notice.
        EXPECT_FALSE(Sight::IsOpen("UINoticePopup"));
    }
    Play("away 5\n"
         "see \"Your progress is being saved again\"\n"
         "wait 1\n"
         "tap m_btnConfirm\n");
    const int gems = Save().GetGem();
    // The kill saves nothing, so the gems must come from the last "away".
    Kill();
    Play("until Scene_Game\n");
    EXPECT_EQ(Save().GetGem(), gems);
}

class SavingNoticeInKoreanTest : public GameFixture<Start::Farm> {
protected:
    SavingNoticeInKoreanTest() : GameFixture({.start = Start::Farm, .locale = "ko_KR"}) {}
};

TEST_F(SavingNoticeInKoreanTest, TheNoticeIsInThePlayersLanguage)
{
    Allow("Saving to");
    const LockedFile lock(Platform::GetDataFolder() / "preferences.db");
    Play("away 5\n"
         "see \"진행 상황을 저장할 수 없어요\"\n");
}

} // namespace
