/*
 * Keeps saved games as files in m_folder, each with a note beside it for its date and description.
 * Saved games answer through m_cloud and sign-in through the class's own Answer. OpenSavedGame
 * yields a handle only after a successful sign-in, and Commit and Read then find the file by the
 * name in that handle. Achievements, scores and leaderboards only become reports.
 */
#include "platform/desktop/DesktopGameServices.h"

#include "platform/Files.h"

#include <nlohmann/json.hpp>

void DesktopGameServices::Authenticate(Callback<bool> done)
{
    Answer([this, done](bool isSuccess) {
        // Set before the answer goes out, so that `done` can already open a saved game. A later
        // failed sign-in clears it again.
        m_isAuthenticated = isSuccess;
        done(isSuccess);
    });
}

void DesktopGameServices::OpenSavedGame(const std::string& name, Callback<const std::optional<SavedGame>&> done)
{
    m_cloud.Answer([this, name, done](bool isSuccess) {
        // Sign-in is judged when the answer comes, not when the call was made.
        done(isSuccess && m_isAuthenticated ? std::optional(SavedGame{name, LastModified(name)}) : std::nullopt);
    });
}

void DesktopGameServices::Commit(const SavedGame& game, const std::string& description, const Bytes& data,
                                 Callback<bool> done)
{
    // The answer may come after the caller's data is gone, so the lambda takes copies of the name,
    // description and bytes.
    m_cloud.Answer(
        [this, name = game.name, description, bytes = std::string(data.begin(), data.end()), done](bool isSuccess) {
            const bool isWritten = isSuccess && Files::Replace(m_folder / name, bytes);
            // The note follows only once the data is written, so its date never runs ahead of the
            // saved bytes. Its first line is the date, and LastModified reads no further. The
            // answer depends on the data alone.
            if (isWritten)
                Files::Replace(NoteFile(name), DateTime::DeviceNow().ToString() + '\n' + description + '\n');
            done(isWritten);
        });
}

void DesktopGameServices::Read(const SavedGame& game, Callback<const std::optional<Bytes>&> done)
{
    m_cloud.Answer(
        [this, name = game.name, done](bool isSuccess) { done(isSuccess ? ReadBytes(name) : std::nullopt); });
}

bool DesktopGameServices::Exists(const std::string& name) const
{
    // With an error code the check does not throw, and a failed check counts as not there.
    std::error_code ignored;
    return std::filesystem::exists(m_folder / name, ignored);
}

DateTime DesktopGameServices::LastModified(const std::string& name) const
{
    if (!Exists(name))
        return {};
    const std::string note = Files::Read(NoteFile(name)).value_or("");
    // A game whose note is missing or unreadable counts as modified now, because the zero date
    // would say that it was never written.
    return DateTime::Parse(note.substr(0, note.find('\n'))).value_or(DateTime::DeviceNow());
}

std::optional<GameServices::Bytes> DesktopGameServices::ReadBytes(const std::string& name) const
{
    if (!Exists(name))
        return Bytes{};
    if (const std::optional<std::string> bytes = Files::Read(m_folder / name))
        return Bytes(bytes->begin(), bytes->end());
    // The file is there but could not be read. That must not look like the empty bytes of a new
    // game, or the caller could take it for one.
    return std::nullopt;
}

void DesktopGameServices::ReportProgress(const std::string& achievementId, double percent)
{
    // Each value is passed on as it comes: no highest percent is kept here, so a lower one after a
    // higher one is reported too.
    Report("achievement", {{"id", achievementId}, {"percent", percent}});
}

void DesktopGameServices::ReportScore(std::int64_t score, const std::string& leaderboardId)
{
    Report("score", {{"id", leaderboardId}, {"score", score}});
}

void DesktopGameServices::ShowLeaderboard(const std::string& id)
{
    Report("show leaderboard", {{"id", id}});
}
