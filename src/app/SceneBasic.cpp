/*
 * Starts the services, then the managers and their wiring, then loads the first scene and counts
 * the time played into the save. On pause and on quit the running session is told first and the
 * data saved afterwards, so that what the session changes can still be saved. Quit ends by setting
 * a flag that keeps a second quit from doing the work again.
 */
#include "app/SceneBasic.h"

#include "app/Wiring.h"
#include "core/UtilSaveLoad.h"
#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"
#include "engine/base/Log.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "shell/Managers.h"
#include "shell/services/AdManager.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/services/AttributionManager.h"
#include "shell/services/GameServiceManager.h"
#include "shell/services/NativeManager.h"
#include "shell/services/ServicesAppManager.h"
#include "shell/services/SocialManager.h"
#include "shell/translation/ManagerTranslate.h"

void SceneBasic::OnCreate()
{
    SocialManager::Init();
    AttributionManager::Instance();
    AnalyticsManager::Instance()->Init();
    AdManager::Instance()->Init();
    GameServiceManager::Instance()->Init();
    NativeManager::Init();

    Managers::Instance()->Initialize();
    // Has to follow Initialize, because it reaches into the UI and scene managers.
    WireRooms();

    ServicesAppManager::Init();
    // No calendar needs preparing for Arabic or Thai: dates and numbers never follow the system locale here.
    Log::Debug("[TwoLetterLanguage] {0}", EnumName(Managers::Translate()->GetLanguageType()));
    if (Platform::GetPreferences().GetInt(UtilSaveLoad::GetSaveKey("IsLogin")) == 1)
        GameServiceManager::Instance()->Login();
}

void SceneBasic::OnStart()
{
    StartRoutine(CountPlayTime());
    Managers::Scene()->LoadScene(m_firstScene);
}

Routine SceneBasic::CountPlayTime()
{
    // The loop has no exit of its own. A second counts once it has fully passed, so a started one
    // is lost at the end.
    while (true) {
        co_await RealSeconds(1);
        Managers::Data()->SaveDataInfo().AddPlayTime(1);
    }
}

void SceneBasic::OnApplicationPause(bool isPaused)
{
    // Null when no session is running; the data is saved all the same.
    GameSession* session = Managers::Scene()->GetGameSession();
    if (isPaused) {
        Log::Info("[AllSaveData] On Pause State");
        if (session)
            session->OnSessionPause();
        Managers::Data()->DataSaveAll();
        AdManager::Instance()->SetPauseTime();
    } else {
        if (session)
            session->OnSessionResume();
        AdManager::Instance()->ShowPauseInterstitial();
    }
}

void SceneBasic::OnApplicationQuit()
{
    if (Managers::GetApplicationQuit())
        return;
    if (GameSession* session = Managers::Scene()->GetGameSession())
        session->OnSessionQuit();

    Log::Info("[AllSaveData] On Game Application Quit");
    Managers::Data()->DataSaveAll();
    // Comes after the save, which still goes through the data manager.
    Managers::Instance()->Release();
    Managers::SetApplicationQuit(true);
}
