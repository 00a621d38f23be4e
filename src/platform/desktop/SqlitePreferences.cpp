/*
 * Keeps preferences in memory and saves them to one SQLite table. Open locks the data folder, then
 * loads the whole table; from then on getters read the map, and setters change it and note the
 * key. Flush writes the noted keys in one transaction and forgets them only once that has
 * succeeded. A damaged or foreign file is moved aside and the game starts empty, while a file that
 * merely cannot be read stops the start. Database wraps a connection for the length of one load or
 * one save.
 */
#include "platform/desktop/SqlitePreferences.h"

#include "engine/base/Log.h"
#include "platform/Files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int BusyTimeoutMilliseconds = 1000;

/// A connection that remembers its first failure and does nothing after it. Closing rolls back what is uncommitted.
class Database {
public:
    explicit Database(const std::filesystem::path& file)
    {
        // SQLite reads nothing from the file yet, so damage shows only at the first query.
        Check(sqlite3_open(file.c_str(), &m_connection));
        sqlite3_busy_timeout(m_connection, BusyTimeoutMilliseconds);
    }

    ~Database() { sqlite3_close(m_connection); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    int GetStatus() const { return m_status; }
    const char* GetError() const { return sqlite3_errstr(m_status); }

    /// A database whose tables are not the preferences table is some other program's: nothing in it is read.
    bool HasOtherShape()
    {
        const Statement columns = Prepare("SELECT name FROM pragma_table_info('preferences')");
        std::vector<std::string> names;
        while (Step(columns))
            names.push_back(Text(columns, 0));
        if (!names.empty())
            return names != std::vector<std::string>{"key", "value"};
        // Without a preferences table, anything in the schema belongs to another program; an empty
        // database is accepted.
        return Step(Prepare("SELECT 1 FROM sqlite_master"));
    }

    SqlitePreferences::Values ReadAll()
    {
        SqlitePreferences::Values values;
        // Selecting from a missing table would be an error and make Load refuse the file, so an
        // empty database returns here with no values.
        if (!Step(Prepare("SELECT 1 FROM sqlite_master WHERE name = 'preferences'")))
            return values;
        const Statement select = Prepare("SELECT key, value FROM preferences");
        while (Step(select)) {
            // The value column has no declared type, so SQLite keeps what it was given: the string
            // "12" comes back as text and the number 12 as an integer.
            if (sqlite3_column_type(select.get(), 1) == SQLITE_INTEGER)
                values[Text(select, 0)] = sqlite3_column_int(select.get(), 1);
            else
                values[Text(select, 0)] = Text(select, 1);
        }
        return values;
    }

    /// Writes only the keys that changed, so that a large value that stays costs a save nothing.
    void Update(const SqlitePreferences::Values& values, const std::set<std::string, std::less<>>& changedKeys,
                bool isCleared)
    {
        // Takes the write lock at the start, so that a wait for another program, up to the busy
        // timeout, comes before any change.
        Step(Prepare("BEGIN IMMEDIATE"));
        Step(Prepare("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)"));
        if (isCleared)
            Step(Prepare("DELETE FROM preferences"));
        for (const std::string& key : changedKeys) {
            // A changed key that is no longer in the map was deleted, so its row goes too.
            const auto entry = values.find(key);
            const Statement change = Prepare(entry == values.end() ? "DELETE FROM preferences WHERE key = ?"
                                                                   : "INSERT OR REPLACE INTO preferences VALUES(?, ?)");
            Bind(change, 1, key);
            if (entry != values.end())
                std::visit([&](const auto& held) { Bind(change, 2, held); }, entry->second);
            Step(change);
        }
        // Not reached by SQLite after an earlier failure, since Step then does nothing; closing
        // the connection undoes the whole save.
        Step(Prepare("COMMIT"));
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    void Check(int result)
    {
        // SQLITE_ROW and SQLITE_DONE are how a step normally ends. Keeping the first failure
        // preserves the cause, not its consequences.
        if (m_status == SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
            m_status = result;
    }

    Statement Prepare(const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        if (m_status == SQLITE_OK)
            Check(sqlite3_prepare_v2(m_connection, sql, -1, &statement, nullptr));
        // Null after a failure; Bind and Step both cope with that, so callers need not check.
        return {statement, sqlite3_finalize};
    }

    void Bind(const Statement& statement, int position, int number)
    {
        if (statement)
            Check(sqlite3_bind_int(statement.get(), position, number));
    }

    void Bind(const Statement& statement, int position, const std::string& text)
    {
        // SQLITE_STATIC makes no copy, so the text must stay unchanged until the statement is
        // done. Update binds strings from its arguments, which outlive each statement.
        if (statement)
            Check(sqlite3_bind_text64(statement.get(), position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    /// Returns whether the statement gave a row.
    bool Step(const Statement& statement)
    {
        if (m_status != SQLITE_OK)
            return false;
        const int result = sqlite3_step(statement.get());
        Check(result);
        return result == SQLITE_ROW;
    }

    static std::string Text(const Statement& row, int column)
    {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), column));
        // The length comes from SQLite, not from a terminator, so zero bytes inside a text are
        // kept. A null pointer stands for an empty or NULL value.
        return bytes ? std::string(bytes, sqlite3_column_bytes(row.get(), column)) : std::string();
    }

    sqlite3* m_connection = nullptr;
    int m_status = SQLITE_OK;
};

/// Moves a file that cannot be used to a name that no earlier one has. The few newest such files are kept. Returns what
/// went wrong, or nothing.
std::string SetAside(const std::filesystem::path& file, std::string_view why)
{
    std::error_code failure;
    const std::filesystem::path target = Files::NextInSeries(file.parent_path(), file.filename().string() + ".damaged",
                                                             "", SqlitePreferences::SetAsideKept);
    std::filesystem::rename(file, target, failure);
    if (failure)
        return fmt::format("{} {} and cannot be moved away: {}.", file.string(), why, failure.message());
    Log::Warning("{} {}. It was kept as {}, and the game starts afresh", file.string(), why, target.string());
    return {};
}

} // namespace

std::unique_ptr<SqlitePreferences> SqlitePreferences::Open(const std::filesystem::path& folder, std::string& error)
{
    auto store = std::make_unique<SqlitePreferences>(OnlyByOpen{}, folder);
    // The folder is claimed before the file is touched, since Load may move it away. On an error
    // the store is destroyed here, which gives up the lock.
    error = store->ClaimFolder();
    if (error.empty())
        error = store->Load();
    return error.empty() ? std::move(store) : nullptr;
}

SqlitePreferences::SqlitePreferences(OnlyByOpen, const std::filesystem::path& folder)
    : m_file(std::filesystem::absolute(folder / "preferences.db"))
{
}

SqlitePreferences::~SqlitePreferences()
{
    // Negative when the folder could not be opened. Closing the descriptor releases the lock.
    if (m_folderLock >= 0)
        close(m_folderLock);
}

std::string SqlitePreferences::ClaimFolder()
{
    const std::filesystem::path folder = m_file.parent_path();
    std::error_code failure;
    // A failure here is not final, as the folder may still open; it is kept to explain why the
    // opening below fails.
    std::filesystem::create_directories(folder, failure);
    // The system drops this lock when the process ends, however it ends.
    m_folderLock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folderLock < 0)
        return fmt::format("The data folder {} cannot be used: {}. Choose another with --data-dir.", folder.string(),
                           failure ? failure.message() : std::strerror(errno));
    // LOCK_NB returns at once instead of waiting for the other copy to end. Any other failure,
    // such as a file system without locks, does not stop the game.
    if (flock(m_folderLock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return fmt::format("Another copy of the game is using {}. Close it, or choose another folder with --data-dir.",
                           folder.string());
    return {};
}

std::string SqlitePreferences::Load()
{
    std::error_code failure;
    // No file means a first start. If even that cannot be told, the database is tried, so that its
    // error is reported.
    if (!std::filesystem::exists(m_file, failure) && !failure)
        return {};

    Database database(m_file);
    // A query that fails halfway can also look like another shape, so the verdict counts only
    // while the status is good; otherwise the switch below decides.
    if (database.HasOtherShape() && database.GetStatus() == SQLITE_OK)
        return SetAside(m_file, "holds another program's tables, not the game's preferences");
    Values stored = database.ReadAll();
    switch (database.GetStatus()) {
    case SQLITE_OK:
        m_values = std::move(stored);
        return {};
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return SetAside(m_file, "is damaged");
    default:
        // Starting afresh here would write a new game over a save that may be sound.
        return fmt::format("{} cannot be read: {}. Check its permissions, and that no other program has it open.",
                           m_file.string(), database.GetError());
    }
}

// Null for a missing key and for a value of the other type: after SetInt("a", 3), GetString("a",
// "x") gives "x".
template <class T>
const T* SqlitePreferences::Find(std::string_view key) const
{
    const auto entry = m_values.find(key);
    return entry == m_values.end() ? nullptr : std::get_if<T>(&entry->second);
}

bool SqlitePreferences::HasKey(std::string_view key) const
{
    return m_values.contains(key);
}

std::string SqlitePreferences::GetString(std::string_view key, std::string_view fallback) const
{
    const auto* text = Find<std::string>(key);
    return text ? *text : std::string(fallback);
}

int SqlitePreferences::GetInt(std::string_view key, int fallback) const
{
    const auto* number = Find<int>(key);
    return number ? *number : fallback;
}

void SqlitePreferences::SetString(std::string_view key, std::string_view value)
{
    // Only memory changes here; the noted key tells the next Flush what to write.
    m_values[std::string(key)] = std::string(value);
    m_changedKeys.emplace(key);
}

void SqlitePreferences::SetInt(std::string_view key, int value)
{
    m_values[std::string(key)] = value;
    m_changedKeys.emplace(key);
}

void SqlitePreferences::DeleteKey(std::string_view key)
{
    // Deleting a key that is not there leaves Flush nothing to do.
    if (m_values.erase(std::string(key)) > 0)
        m_changedKeys.emplace(key);
}

void SqlitePreferences::DeleteAll()
{
    m_values.clear();
    // Clearing the table covers the earlier changes. Keys set from now on are noted afresh, and
    // Update writes them after emptying the table.
    m_changedKeys.clear();
    m_isCleared = true;
}

bool SqlitePreferences::Flush()
{
    if (m_changedKeys.empty() && !m_isCleared)
        return true;
    // A file that has gone, or was never written, gets everything: only changes would leave it incomplete.
    std::error_code failure;
    // With 40 values in memory and one changed, a missing file gets all 40. This check must come
    // before the database is opened, because opening can create the file.
    if (!std::filesystem::exists(m_file, failure)) {
        m_isCleared = true;
        for (const auto& [key, value] : m_values)
            m_changedKeys.insert(key);
    }
    Database database(m_file);
    database.Update(m_values, m_changedKeys, m_isCleared);
    // The noted keys stay after a failure, so the next Flush tries them again along with any newer
    // ones.
    if (database.GetStatus() != SQLITE_OK) {
        Log::Error("Saving to {} failed: {}. The last save is kept; check that the disk has room and can be written",
                   m_file.string(), database.GetError());
        return false;
    }
    m_changedKeys.clear();
    m_isCleared = false;
    return true;
}
