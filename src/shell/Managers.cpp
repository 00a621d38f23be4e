/*
 * Starts, loads and releases the managers and hands out access to them. The accessors go through
 * UnlessQuit, so the quit flag decides whether a lookup may happen at all. Loading begins with the
 * data, while release has an order of its own and touches only managers that already exist.
 */
#include "shell/Managers.h"

#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"
#include "engine/base/Time.h"
#include "shell/scenes/ManagerScene.h"
#include "shell/screens/ManagerUI.h"
#include "shell/sound/ManagerSound.h"
#include "shell/translation/ManagerTranslate.h"

REGISTER_COMPONENT(Managers);

namespace {

template <class T>
T* UnlessQuit()
{
    return Managers::GetApplicationQuit() ? nullptr : T::Instance();
}

template <class T>
Routine Load(float progress)
{
    // Progress is set before the wait, so 0.2 stands while the data loads and 1 comes only after
    // the last manager.
    Managers::SetLoadPersent(progress);
    co_await T::Instance()->LoadAsync();
    co_await NextFrame();
}

template <class T>
void ReleaseIfPresent()
{
    if (T* manager = T::Existing())
        manager->Release();
}

} // namespace

ManagerScene* Managers::Scene()
{
    return UnlessQuit<ManagerScene>();
}

ManagerUI* Managers::UI()
{
    return UnlessQuit<ManagerUI>();
}

ManagerTranslate* Managers::Translate()
{
    return UnlessQuit<ManagerTranslate>();
}

ManagerData* Managers::Data()
{
    return UnlessQuit<ManagerData>();
}

ManagerSound* Managers::Sound()
{
    return UnlessQuit<ManagerSound>();
}

void Managers::Initialize()
{
    if (m_isInit)
        return;
    // The flag must be cleared first: while it is set the lookups below return null.
    SetApplicationQuit(false);
    BaseManager::Initialize();

    // A lookup creates and initialises, so the calls only confirm it. Sound comes last, because it reads its options
    // from the data.
    Scene()->Initialize();
    UI()->Initialize();
    Translate()->Initialize();
    Data()->Initialize();
    Sound()->Initialize();
}

Routine Managers::LoadAsync()
{
    co_await Load<ManagerData>(0.2f);
    co_await Load<ManagerTranslate>(0.4f);
    co_await Load<ManagerUI>(0.6f);
    co_await Load<ManagerScene>(0.8f);
    co_await Load<ManagerSound>(0.9f);
    SetLoadPersent(1);
}

void Managers::Release()
{
    ReleaseIfPresent<ManagerUI>();
    ReleaseIfPresent<ManagerScene>();
    ReleaseIfPresent<ManagerSound>();
    ReleaseIfPresent<ManagerData>();
    ReleaseIfPresent<ManagerTranslate>();
    BaseManager::Release();
}

void Managers::SetSystemPause(bool isPause)
{
    // Only a running scale is remembered. Pausing twice at scale 2 stores 2 once, skips the 0, and
    // resuming brings back 2.
    if (Time::Scale() > 0)
        m_TimeScale = Time::Scale();
    Time::SetScale(isPause ? 0 : m_TimeScale);

    const auto& options = Data()->SaveDataInfo().GameSound();
    if (!options.GetMuteBGM())
        Sound()->SetBGMMute(isPause);
    if (!options.GetMuteSFX())
        Sound()->SetSFXMute(isPause);
}
