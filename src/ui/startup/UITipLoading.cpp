/*
 * Hides a change of farm and spreads the reading of its tables over the time the screen is up.
 * OnCreate picks a tip and a sheep, OnEnable resets the gauge and picks the colours, and
 * StartLoading starts ProcessLoop, which reads each group at its share of the duration and then
 * calls back. The cancel key is off from creation until the screen is disabled.
 */
#include "ui/startup/UITipLoading.h"

#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"
#include "data/tables/DataGroupContents.h"
#include "data/tables/DataGroupFactory.h"
#include "data/tables/DataGroupSheep.h"
#include "data/tables/DataGroupSheepfold.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/screens/ManagerUI.h"
#include "shell/sound/ManagerSound.h"

#include <array>

REGISTER_COMPONENT(UITipLoading);

namespace {

struct ColorSet {
    Color background;
    Color pattern;
};

// The two colours of a set are picked together, so a pattern appears only on its own background.
constexpr std::array<ColorSet, 4> ColorSets{{
    {Color::FromRgb(0x236DA6), Color::FromRgb(0x237DAC)},
    {Color::FromRgb(0x358213), Color::FromRgb(0x4C9119)},
    {Color::FromRgb(0xC18C19), Color::FromRgb(0xCAA220)},
    {Color::FromRgb(0x623786), Color::FromRgb(0x7A4195)},
}};

/// The shares of the duration at which the tables are read, one group a frame.
constexpr float SheepfoldShare = 0.4f;
constexpr float FactoryShare = 0.8f;

} // namespace

void UITipLoading::OnCreate()
{
    Managers::UI()->SetUseCancelKey(false);
    Managers::Sound()->StopBGM();

    const ManagerData& data = *Managers::Data();
    if (const auto& tips = data.ContentsInfo().GetLoadingTipOrderInfo(); !tips.empty())
        SetTextKey(m_textTip, Random::Pick(tips).tip_keyword);

    const int collected = std::ssize(data.SaveDataInfo().GetAllMapsCollectionSheepList());
    // The number drawn is used directly as a SheepType, so a larger collection opens up more
    // kinds. The cap keeps a long list from going past Sheep_50.
    const int kind = std::min(Random::Range(0, collected), static_cast<int>(SheepType::Sheep_50));
    m_animatorSheepUnit = ResourceLoader::LoadUISheepAnimation(static_cast<SheepType>(kind), m_transformRoot);
}

void UITipLoading::OnEnable()
{
    m_imageLoadingGauge->SetValue(0);
    const ColorSet& colors = Random::Pick(ColorSets);
    m_imageBackground->SetColor(colors.background);
    m_imageBackgroundPattern->SetColor(colors.pattern);
}

void UITipLoading::OnDisable()
{
    // Tested because a screen can also be disabled while the game shuts down, when the manager may
    // be gone.
    if (ManagerUI* manager = Managers::UI())
        manager->SetUseCancelKey(true);
}

void UITipLoading::StartLoading(float duration, Callback<> callback)
{
    // Without a sheep the loading goes on all the same.
    if (m_animatorSheepUnit)
        m_animatorSheepUnit->Play("Move_Cut");
    m_animatorBackground->Play("Idle");
    StartRoutine(ProcessLoop(duration, std::move(callback)));
}

Routine UITipLoading::ProcessLoop(float duration, Callback<> callback)
{
    ManagerData& data = *Managers::Data();
    const int mapIndex = data.SaveDataInfo().GetCurrentMapIndex();
    // A group that holds the farm already reads nothing, so each may be asked on every frame from its moment on.
    for (float share = 0; share <= 1;) {
        co_await NextFrame();
        // Keeps the share from before this frame as well as the new one. With a duration of 2
        // seconds, a frame of 0.1 seconds adds 0.05.
        const float previous = std::exchange(share, share + Time::DeltaTime() / duration);
        m_imageLoadingGauge->SetValue(Clamp01(share));

        // A group whose moment has not come counts as loaded. The sheep test the previous share,
        // which puts them one frame behind the sheepfolds: going from 0.38 to 0.43 reads the
        // sheepfolds only, and the next frame, with 0.43 as its previous share, adds the sheep.
        const bool isLoaded = (share < SheepfoldShare || data.SheepfoldInfo().LoadWorldGameData(mapIndex)) &&
                              (previous < SheepfoldShare || data.SheepInfo().LoadWorldGameData(mapIndex)) &&
                              (share < FactoryShare || data.FactoryInfo().LoadWorldGameData(mapIndex));
        // A failed read ends the wait early, and the callback below still runs.
        if (!isLoaded)
            break;
    }

    // One long frame can pass over a group's moment. A failure is the scene change's to deal with.
    data.LoadCurrentWorldGameData(mapIndex);
    callback();
}
