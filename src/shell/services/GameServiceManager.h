#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Signal.h"
#include "platform/GameServices.h"
#include "shell/services/Facade.h"

#include <cstdint>
#include <optional>
#include <string>

/// Sign-in and the one cloud saved game. Whenever the platform answers, so does each request here.
class GameServiceManager : public Facade<GameServiceManager> {
public:
    using Bytes = GameServices::Bytes;

    /// Whether a saved game is known to exist, and when it was last written.
    struct SaveDataValid {
        bool isValid = false;
        DateTime dateTime;
    };

    void Init();

    bool IsLogin() const;
    /// `onCompleteSaveFile` runs last, once the saved game was looked for or the sign-in failed.
    void Login(Callback<bool> actionLoginResult = {}, Callback<> onCompleteSaveFile = {});
    void Logout();
    void AddEventChangeLogin(Callback<bool> listener) { m_eventChangeLogin.Add(std::move(listener)); }
    void RemoveEventChangeLogin(const Callback<bool>& listener) { m_eventChangeLogin.Remove(listener); }

    /// Only then does GetSaveDataValid speak for the cloud. A failed opening and a sign-out both end it.
    /// Whether the last opening since signing in succeeded. The handle of an earlier one may be kept all the same, but
    /// it may be out of date, so the cloud save screen opens the game again before it overwrites or loads it.
    bool IsSavedGameOpen() const { return m_isSavedGameOpen; }
    SaveDataValid GetSaveDataValid() const { return m_saveDataValid; }
    void AddEventChangeSaveFile(Callback<SaveDataValid> listener) { m_eventChangeSaveFile.Add(std::move(listener)); }
    void RemoveEventChangeSaveFile(const Callback<SaveDataValid>& listener) { m_eventChangeSaveFile.Remove(listener); }
    /// Before a sign-in has opened the saved game, these two answer false at once.
    void SaveData(const Bytes& data, Callback<bool> actionSaveResult);
    void LoadData(Callback<bool, const Bytes&> actionLoadResult);

    void ReportAchievemnet(const std::string& id);
    void ShowAchievement();
    void ReportLeaderboard(std::int64_t score, const std::string& id);
    void ShowLeaderboard(const std::string& id = {});

private:
    void OpenSavedGame(Callback<bool> done);
    void ReadSavedGame(Callback<bool, const Bytes&> done);
    void SetSaveDataValid(bool isValid, DateTime dateTime);

    SaveDataValid m_saveDataValid;
    std::optional<SavedGame> m_saveGameData;
    bool m_isSavedGameOpen = false;
    Signal<SaveDataValid> m_eventChangeSaveFile;
    Signal<bool> m_eventChangeLogin;
    bool m_isLogin = false;
};
