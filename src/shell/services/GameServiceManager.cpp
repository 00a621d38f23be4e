/*
 * Handles sign-in, one cloud saved game, achievements and leaderboards through the platform's game
 * services. A successful login opens the saved game, and the handle this yields is what saving and
 * loading work on. Opening also updates the known validity and time of the save and tells the
 * listeners. Answers may arrive later, so each step runs inside the callback of the one before.
 */
#include "shell/services/GameServiceManager.h"

#include "platform/Platform.h"
#include "shell/services/AdManager.h"

namespace {

constexpr const char* SavedGameName = "saveFile";
constexpr double CompletePercent = 100;

/// The platform's pages send the game to the background, and coming back from them should not cost an ad.
GameServices& LeaveForGameServices()
{
    AdManager::Instance()->SetPauseAds(false);
    return Platform::GetGameServices();
}

} // namespace

void GameServiceManager::Init()
{
    m_isLogin = false;
    Platform::GetGameServices().Activate();
    // Goes through the setter so that listeners also hear of the reset.
    SetSaveDataValid(false, DateTime::Now());
}

bool GameServiceManager::IsLogin() const
{
    // Both are needed: Logout clears only the local flag, and the platform's session can end by
    // itself.
    return m_isLogin && Platform::GetGameServices().IsAuthenticated();
}

void GameServiceManager::Login(Callback<bool> actionLoginResult, Callback<> onCompleteSaveFile)
{
    // Copies the callbacks, since the answer may come after Login has returned. The caller hears
    // the result before the listeners do, and both before the saved game is opened.
    const auto onAnswer = [this, actionLoginResult, onCompleteSaveFile](bool isSuccess) {
        m_isLogin = isSuccess;
        actionLoginResult(isSuccess);
        m_eventChangeLogin.Send(isSuccess);
        // Whether the opening succeeds is dropped here: onCompleteSaveFile only says that the
        // search is over.
        if (isSuccess)
            OpenSavedGame([onCompleteSaveFile] { onCompleteSaveFile(); });
        else
            onCompleteSaveFile();
    };
    LeaveForGameServices().Authenticate({this, onAnswer});
}

void GameServiceManager::Logout()
{
    // The platform's own sign-in goes on, and so does the handle of the game opened last.
    m_isLogin = false;
    m_isSavedGameOpen = false;
    SetSaveDataValid(false, DateTime::Now());
    m_eventChangeLogin.Send(false);
}

void GameServiceManager::SaveData(const Bytes& data, Callback<bool> actionSaveResult)
{
    if (!m_saveGameData) {
        actionSaveResult(false);
        return;
    }
    const auto onCommitted = [this, actionSaveResult](bool isSuccess) {
        // The game is saved whether or not its new time can be fetched.
        if (isSuccess)
            OpenSavedGame([actionSaveResult] { actionSaveResult(true); });
        else
            actionSaveResult(false);
    };
    const std::string description = DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss");
    Platform::GetGameServices().Commit(*m_saveGameData, description, data, {this, onCommitted});
}

void GameServiceManager::LoadData(Callback<bool, const Bytes&> actionLoadResult)
{
    // Not valid covers a game that was opened but never written, as well as a sign-out. The kept
    // handle, if there is one, is then read directly; a valid save is first opened again so that
    // the read uses a current handle.
    if (!m_saveDataValid.isValid) {
        ReadSavedGame(actionLoadResult);
        return;
    }
    OpenSavedGame([this, actionLoadResult](bool isOpen) {
        if (isOpen)
            ReadSavedGame(actionLoadResult);
        else
            actionLoadResult(false, {});
    });
}

void GameServiceManager::OpenSavedGame(Callback<bool> done)
{
    const auto onOpened = [this, done](const std::optional<SavedGame>& game) {
        // A failed opening keeps the handle of the game opened before.
        m_isSavedGameOpen = game.has_value();
        if (game) {
            m_saveGameData = game;
            // A zero time marks a game that was opened but never saved to. It counts as open yet
            // not valid, and carries the present time as its date.
            const bool wasWritten = !game->lastModified.IsZero();
            SetSaveDataValid(wasWritten, wasWritten ? game->lastModified : DateTime::Now());
        }
        done(game.has_value());
    };
    Platform::GetGameServices().OpenSavedGame(SavedGameName, {this, onOpened});
}

void GameServiceManager::ReadSavedGame(Callback<bool, const Bytes&> done)
{
    if (!m_saveGameData) {
        done(false, {});
        return;
    }
    Platform::GetGameServices().Read(*m_saveGameData, [done](const std::optional<Bytes>& data) {
        // An empty save counts as a failed read, so a caller told true has at least one byte.
        done(data && !data->empty(), data.value_or(Bytes{}));
    });
}

void GameServiceManager::SetSaveDataValid(bool isValid, DateTime dateTime)
{
    m_saveDataValid = {isValid, dateTime};
    m_eventChangeSaveFile.Send(m_saveDataValid);
}

void GameServiceManager::ReportAchievemnet(const std::string& id)
{
    Platform::GetGameServices().ReportProgress(id, CompletePercent);
}

void GameServiceManager::ShowAchievement()
{
    LeaveForGameServices().ShowAchievements();
}

void GameServiceManager::ReportLeaderboard(std::int64_t score, const std::string& id)
{
    // Asks the platform and not IsLogin, so scores still go out after a Logout here while the
    // platform's session lasts. Without a session the score is dropped.
    if (Platform::GetGameServices().IsAuthenticated())
        Platform::GetGameServices().ReportScore(score, id);
}

void GameServiceManager::ShowLeaderboard(const std::string& id)
{
    LeaveForGameServices().ShowLeaderboard(id);
}
