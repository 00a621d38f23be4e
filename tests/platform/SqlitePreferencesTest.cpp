#include "platform/desktop/SqlitePreferences.h"

#include "platform/Files.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <csignal>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using testing::HasSubstr;

namespace {

constexpr std::size_t SaveBytes = 200'000;

class SqlitePreferencesTest : public testing::Test {
protected:
    std::unique_ptr<SqlitePreferences> Open() { return SqlitePreferences::Open(m_folder.Path(), m_error); }

    static void SetBothGroups(Preferences& store, char letter)
    {
        store.SetString("global", std::string(SaveBytes, letter));
        store.SetString("local", std::string(SaveBytes, letter));
    }

    /// Flushes in a child process, which the system kills as soon as it writes past `limit` bytes of any file.
    /// Returns whether it was killed.
    bool FlushUntilKilled(rlim_t limit)
    {
        const pid_t child = fork();
        if (child == 0) {
            const auto store = Open();
            SetBothGroups(*store, 'n');
            store->SetString("more", std::string(SaveBytes, 'n'));
            std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
            const rlimit bounds{limit, limit};
            setrlimit(RLIMIT_FSIZE, &bounds);
            _exit(store->Flush() ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFSIGNALED(status);
    }

    TempFolder m_folder;
    std::string m_error;
};

TEST_F(SqlitePreferencesTest, KeepsWhatWasFlushedAndNothingElse)
{
    const std::string awkward("양'); DROP TABLE preferences;--\0\xff", 35);
    auto store = Open();
    store->SetString(awkward, awkward);
    store->SetString("digits", "007");
    store->SetString("empty", "");
    store->SetInt("number", -5);
    store->SetInt("deleted", 1);
    ASSERT_TRUE(store->Flush());
    store->DeleteKey("deleted");
    ASSERT_TRUE(store->Flush());
    store->SetInt("unflushed", 1);

    store.reset();
    store = Open();
    EXPECT_EQ(store->GetString(awkward), awkward);
    EXPECT_EQ(store->GetString("digits"), "007");
    EXPECT_EQ(store->GetString("empty", "fallback"), "");
    EXPECT_EQ(store->GetInt("number"), -5);
    EXPECT_EQ(store->GetInt("digits", 3), 3);
    EXPECT_FALSE(store->HasKey("deleted"));
    EXPECT_FALSE(store->HasKey("unflushed"));

    store->DeleteAll();
    store->Flush();
    store.reset();
    EXPECT_FALSE(Open()->HasKey("number"));
}

TEST_F(SqlitePreferencesTest, AKillDuringAFlushLeavesTheOldValues)
{
    {
        const auto store = Open();
        SetBothGroups(*store, 'o');
        ASSERT_TRUE(store->Flush());
    }
    // The small limits strike while the journal is written, the large ones while the database itself is.
    for (const rlim_t limit : {100, 150'000, 350'000, 480'000, 560'000}) {
        ASSERT_TRUE(FlushUntilKilled(limit)) << limit;
        const auto store = Open();
        ASSERT_TRUE(store) << m_error;
        EXPECT_TRUE(store->GetString("global") == std::string(SaveBytes, 'o')) << limit;
        EXPECT_TRUE(store->GetString("local") == std::string(SaveBytes, 'o')) << limit;
        EXPECT_FALSE(store->HasKey("more"));
    }
    ASSERT_FALSE(FlushUntilKilled(RLIM_INFINITY));
    EXPECT_TRUE(Open()->HasKey("more"));
}

TEST_F(SqlitePreferencesTest, AFullDiskIsLoggedAndKeepsTheOldValuesUntilAFlushSucceeds)
{
    auto store = Open();
    store->SetString("global", "old");
    ASSERT_TRUE(store->Flush());
    SetBothGroups(*store, 'n');

    LogCapture log;
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{SaveBytes, usual.rlim_max};
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool isFlushed = store->Flush();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_FALSE(isFlushed);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(HasSubstr("preferences.db")));
    const TempFolder copy;
    std::filesystem::copy(m_folder.Path(), copy.Path());
    EXPECT_EQ(SqlitePreferences::Open(copy.Path(), m_error)->GetString("global"), "old");

    EXPECT_TRUE(store->Flush());
    store.reset();
    EXPECT_EQ(Open()->GetString("global").size(), SaveBytes);
}

/// Makes the folder read-only for this process alone: by permissions, or, for root, whom they do not stop, by a
/// read-only mount that only this process sees.
bool MakeReadOnly(const std::filesystem::path& folder)
{
    if (geteuid() != 0)
        return chmod(folder.c_str(), 0555) == 0 && chmod((folder / "preferences.db").c_str(), 0444) == 0;
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

TEST_F(SqlitePreferencesTest, AReadOnlyFolderIsLoggedAndKeepsTheOldValues)
{
    {
        const auto store = Open();
        store->SetString("global", "old");
        ASSERT_TRUE(store->Flush());
    }
    enum Outcome { Kept = 10, Flushed, Silent, CannotMakeReadOnly };
    const pid_t child = fork();
    if (child == 0) {
        const auto store = Open();
        store->SetString("global", "new");
        if (!store || !MakeReadOnly(m_folder.Path()))
            _exit(CannotMakeReadOnly);
        const LogCapture log;
        if (store->Flush())
            _exit(Flushed);
        const auto errors = log.Errors();
        _exit(errors.size() == 1 && errors[0].find("preferences.db") != std::string::npos ? Kept : Silent);
    }
    int status = 0;
    waitpid(child, &status, 0);
    chmod(m_folder.Path().c_str(), 0755);
    chmod((m_folder.Path() / "preferences.db").c_str(), 0644);
    if (WIFEXITED(status) && WEXITSTATUS(status) == CannotMakeReadOnly)
        GTEST_SKIP() << "this system lets the test make no folder read-only";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), Kept);
    EXPECT_EQ(Open()->GetString("global"), "old");
}

TEST_F(SqlitePreferencesTest, SetsAsideWhatIsNoDatabase)
{
    const LogCapture log;
    for (const std::string kept : {"preferences.db.damaged", "preferences.db.damaged-2"}) {
        m_folder.Write("preferences.db", "This is no database, and it will become " + kept);
        const auto store = Open();
        ASSERT_TRUE(store) << m_error;
        store->SetInt("number", 1);
        EXPECT_TRUE(store->Flush());
        EXPECT_THAT(Files::Read(m_folder.Path() / kept).value_or(""), testing::EndsWith(kept));
    }
    EXPECT_EQ(log.Warnings().size(), 2u);
}

TEST_F(SqlitePreferencesTest, SetsAsideADatabaseDamagedWithin)
{
    {
        const auto store = Open();
        SetBothGroups(*store, 'o');
        ASSERT_TRUE(store->Flush());
    }
    // Its header stands, but the pages after the first are scrawled over.
    std::string bytes = Files::Read(m_folder.Path() / "preferences.db").value_or("");
    constexpr std::size_t PageBytes = 4096;
    ASSERT_GT(bytes.size(), 4 * PageBytes);
    std::fill(bytes.begin() + PageBytes, bytes.begin() + 3 * PageBytes, '\xFF');
    m_folder.Write("preferences.db", bytes);

    const LogCapture log;
    const auto store = Open();
    ASSERT_TRUE(store) << m_error;
    EXPECT_FALSE(store->HasKey("global"));
    EXPECT_TRUE(std::filesystem::exists(m_folder.Path() / "preferences.db.damaged"));
    EXPECT_THAT(log.Warnings(), testing::ElementsAre(HasSubstr("is damaged")));
}

TEST_F(SqlitePreferencesTest, SetsAsideADatabaseOfAnotherShapeAndKeepsOnlyTheNewestSetAside)
{
    const char* shapes[] = {
        "CREATE TABLE preferences(name TEXT, value, extra)",
        "CREATE TABLE preferences(key TEXT PRIMARY KEY)",
        "CREATE TABLE scores(player TEXT, points INT)",
    };
    const LogCapture log;
    for (int round = 0; round < SqlitePreferences::SetAsideKept + 1; ++round) {
        const char* shape = shapes[round % std::size(shapes)];
        std::filesystem::remove(m_folder.Path() / "preferences.db");
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open((m_folder.Path() / "preferences.db").c_str(), &database), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(database, shape, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);

        const auto store = Open();
        ASSERT_TRUE(store) << shape << ": " << m_error;
        EXPECT_FALSE(store->HasKey("key"));
        store->SetString("global", "new");
        EXPECT_TRUE(store->Flush()) << shape;
    }
    EXPECT_THAT(log.Warnings(), testing::Each(HasSubstr("another program's tables")));
    EXPECT_EQ(Open()->GetString("global"), "new");
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path()))
        kept += entry.path().filename().string().starts_with("preferences.db.damaged");
    EXPECT_EQ(kept, SqlitePreferences::SetAsideKept);
    EXPECT_TRUE(std::filesystem::exists(m_folder.Path() / "preferences.db.damaged-6"));
}

TEST_F(SqlitePreferencesTest, AFlushWritesOnlyWhatChanged)
{
    auto store = Open();
    store->SetString("kept", std::string(SaveBytes, 'k'));
    store->SetString("changed", "old");
    ASSERT_TRUE(store->Flush());
    store->SetString("changed", "new");
    // A value that is not flushed again must not be written again: this one would no longer fit.
    const rlimit bounds{SaveBytes / 2, SaveBytes / 2};
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    setrlimit(RLIMIT_FSIZE, &bounds);
    std::signal(SIGXFSZ, SIG_IGN);
    const bool isFlushed = store->Flush();
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_TRUE(isFlushed);
    store.reset();
    store = Open();
    EXPECT_EQ(store->GetString("changed"), "new");
    EXPECT_EQ(store->GetString("kept").size(), SaveBytes);
}

TEST_F(SqlitePreferencesTest, AFileThatWentAwayGetsEverythingAgain)
{
    auto store = Open();
    store->SetString("kept", "old");
    ASSERT_TRUE(store->Flush());
    std::filesystem::remove(m_folder.Path() / "preferences.db");
    store->SetString("changed", "new");
    ASSERT_TRUE(store->Flush());
    store.reset();
    EXPECT_EQ(Open()->GetString("kept"), "old");
}

TEST_F(SqlitePreferencesTest, RefusesASecondCopyAndAFolderItCannotUse)
{
    auto first = Open();
    EXPECT_FALSE(Open());
    EXPECT_THAT(m_error, HasSubstr("Another copy"));
    first.reset();
    EXPECT_TRUE(Open());

    EXPECT_FALSE(SqlitePreferences::Open(m_folder.Write("file", "") / "below", m_error));
    EXPECT_THAT(m_error, HasSubstr("--data-dir"));
}

} // namespace
