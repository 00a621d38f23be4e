/*
 * Loads the game's data behind a gauge, sets up the store and moves on to the cartoon or the game.
 * LoadData is the main path, and LoadingAnimation runs beside it; they share m_targetPersent,
 * which the one raises and the other creeps towards. The store comes after the load because it
 * needs the tables and the save. A failed load stops at a notice whose button quits the game.
 */
#include "ui/startup/UITitle.h"

#include "data/LocalDataGroup.h"
#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"
#include "data/tables/DataGroupContents.h"
#include "engine/base/Time.h"
#include "platform/Platform.h"
#include "shell/Managers.h"
#include "shell/scenes/ManagerScene.h"
#include "shell/services/InAppManager.h"
#include "shell/translation/ManagerTranslate.h"
#include "ui/common/UINoticePopup.h"

REGISTER_COMPONENT(UITitle);

namespace {

/// The gauge does not measure anything: it creeps up to this share while loading, and on to the end afterwards.
constexpr float ShareWhileLoading = 0.65f;
// Reaching 0.65 takes 1.3 seconds and the remaining 0.35 another 0.7, which fits into the closing
// second.
constexpr float SharePerSecond = 0.5f;
constexpr double OpeningSeconds = 0.5;
constexpr double ClosingSeconds = 1;

void ShowLoadFailure()
{
    UINoticePopup::Notice notice{.onConfirm = [] { Engine::Get().RequestQuit(); }};
    if (Managers::Translate()->HasKey("LoadFailure")) {
        notice.contents = Translate("LoadFailure");
    } else {
        // The texts are a table too, and have been lost with the others.
        notice.title = "Notice";
        notice.contents =
            "Some of the game's files could not be read. Please install the game again. Your save is safe.";
        notice.confirmText = "OK";
    }
    UINoticePopup::Show(std::move(notice));
}

} // namespace

void UITitle::OnEnable()
{
    StartRoutine(LoadData());
}

Routine UITitle::LoadData()
{
    m_objLoading->SetActive(false);
    co_await Seconds(OpeningSeconds);

    m_objLoading->SetActive(true);
    m_sheep->Play("Move_Cut");
    m_targetPersent = ShareWhileLoading;
    routineLoading = StartRoutine(LoadingAnimation());
    // Gives the gauge and the sheep a frame to appear before the loading begins.
    co_await NextFrame();

    co_await Managers::Instance()->LoadAsync();
    co_await NextFrame();
    ManagerData& data = *Managers::Data();
    // The farm's tables are asked for only if the general load succeeded, since the save that
    // names the farm comes from it.
    if (data.HasLoadFailed() || !data.LoadCurrentWorldGameData(data.SaveDataInfo().GetCurrentMapIndex())) {
        ShowLoadFailure();
        co_return;
    }
    co_await NextFrame();

    m_targetPersent = 1;
    InitInappPurchase();
    co_await Seconds(ClosingSeconds);

    // Stopped before the gauge is filled, or a lagging animation could set it back on its next
    // step.
    routineLoading.Stop();
    SetGauge(1);
    co_await NextFrame();
    // Set when the cartoon's screen finishes, so a player who quit during it is sent there again.
    const bool hasSeenCartoon = data.SaveDataInfo().GetOpenContentState(OpenContentType::Intro);
    Managers::Scene()->LoadScene(hasSeenCartoon ? SceneType::Scene_Game : SceneType::Scene_IntroCartoon);
}

Routine UITitle::LoadingAnimation()
{
    // Has no end of its own and runs until it is stopped. The minimum holds the gauge at the
    // target while the loading takes longer.
    for (float shown = 0;; shown = std::min(shown + Time::DeltaTime() * SharePerSecond, m_targetPersent)) {
        SetGauge(shown);
        co_await NextFrame();
    }
}

void UITitle::SetGauge(float persent)
{
    m_textLoading->SetText(Format("{0:0}%", persent * 100));
    m_imgGauge->SetValue(persent);
    // Only x follows the gauge: on a bar 400 wide, a share of 0.65 puts the runner at 260.
    m_runner->SetAnchoredPosition({persent * m_objLoading->GetSize().x, m_runner->GetAnchoredPosition().y});
}

void UITitle::InitInappPurchase()
{
    ManagerData& data = *Managers::Data();
    InAppManager& store = *InAppManager::Instance();
    // Comes first, so that it cannot undo the registrations below.
    store.Release();
    for (const TableInapp& row : data.ContentsInfo().GetTableInapps())
        store.AddInappInitData(row.id, row.inapp_type);
    store.AddEventPurchaseCallback({&data.SaveDataInfo(), &DataGroupSave::PurchaseItem});
    store.SetPurchaseKeeper(
        [&save = data.SaveDataInfo()](const Product& product) { return save.IsPurchaseKept(product); });
    store.AddEventGetProductData({&data.LocalData(), &LocalDataGroup::SetInappItemInfo});

    // The handlers above are in place before Init can run, so what the store reports at its start
    // finds them. LoadData does not wait for this answer, and the next scene may open before it
    // arrives.
    Platform::GetStore().InitializeCore(
        {&store, [&store](bool hasStarted) {
             if (hasStarted)
                 store.Init();
             else
                 Log::Warning("The store's services did not start; the game goes on without purchases");
         }});
}
