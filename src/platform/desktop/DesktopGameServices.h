#pragma once

#include "platform/GameServices.h"
#include "platform/desktop/ReportingStandIns.h"

#include <filesystem>

/// Signs anybody in, and keeps saved games as files under `cloud/` in the data folder.
class DesktopGameServices final : public GameServices, public ReportingStandIn {
public:
    DesktopGameServices(const EventLog& log, const std::filesystem::path& dataFolder)
        : ReportingStandIn(log, "signin"), m_folder(dataFolder / "cloud")
    {
    }

    /// Saved games have a mode of their own, apart from the sign-in's.
    StandIn& GetCloud() { return m_cloud; }

    void Activate() override { Report("activate"); }
    void Authenticate(Callback<bool> done) override;
    bool IsAuthenticated() const override { return m_isAuthenticated; }

    void OpenSavedGame(const std::string& name, Callback<const std::optional<SavedGame>&> done) override;
    void Commit(const SavedGame& game, const std::string& description, const Bytes& data, Callback<bool> done) override;
    void Read(const SavedGame& game, Callback<const std::optional<Bytes>&> done) override;

    void ReportProgress(const std::string& achievementId, double percent) override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId) override;
    void ShowAchievements() override { Report("show achievements"); }
    void ShowLeaderboard(const std::string& id) override;

private:
    struct Cloud : StandIn {
        using StandIn::Answer;
    };

    bool Exists(const std::string& name) const;
    /// Holds the time of the last commit on one line and its description on the next.
    std::filesystem::path NoteFile(const std::string& name) const { return m_folder / (name + ".txt"); }
    DateTime LastModified(const std::string& name) const;
    std::optional<Bytes> ReadBytes(const std::string& name) const;

    std::filesystem::path m_folder;
    Cloud m_cloud;
    bool m_isAuthenticated = false;
};
