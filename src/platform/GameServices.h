#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Signal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The handle of an opened saved game.
struct SavedGame {
    std::string name;
    /// Local time; the zero date for one that was never written.
    DateTime lastModified;
};

/// The game-services platform: sign-in, saved games, achievements and leaderboards. A failure answers with nothing.
class GameServices {
public:
    using Bytes = std::vector<std::uint8_t>;

    virtual ~GameServices() = default;

    virtual void Activate() = 0;
    virtual void Authenticate(Callback<bool> done) = 0;
    virtual bool IsAuthenticated() const = 0;

    /// Reads from the cache or the network. Of conflicting versions, the one played longest wins.
    virtual void OpenSavedGame(const std::string& name, Callback<const std::optional<SavedGame>&> done) = 0;
    virtual void Commit(const SavedGame& game, const std::string& description, const Bytes& data,
                        Callback<bool> done) = 0;
    /// A saved game that was never written reads as no bytes.
    virtual void Read(const SavedGame& game, Callback<const std::optional<Bytes>&> done) = 0;

    virtual void ReportProgress(const std::string& achievementId, double percent) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId) = 0;
    virtual void ShowAchievements() = 0;
    /// An empty id shows the list of them.
    virtual void ShowLeaderboard(const std::string& id) = 0;
};
