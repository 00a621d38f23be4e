#include "game/structures/SheepfoldNormal.h"

#include "data/tables/UnitRows.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/render/Image.h"
#include "game/Game.h"
#include "game/effects/WorldEffects.h"
#include "game/systems/GameSystemPool.h"
#include "game/units/UnitSheep.h"
#include "game/units/UnitWorker.h"

namespace {
constexpr int WoolPileSteps = 4;
/// What an unseen pen allows for the shearing, in seconds.
constexpr float ScreenOffCuttingTime = 0.5f;
} // namespace

void SheepfoldNormal::InitializeWoolPile()
{
    m_woolStep = GetStorageWool().IsZero() ? 0 : Random::Range(1, 3);
    ShowWoolPile(m_woolStep);
}

void SheepfoldNormal::EventProductionWool(Vec3 position, const UnitSheep& sheep)
{
    // A sheep announces the start of its shearing with no position, and the end with its own.
    if (position == Vec3{0}) {
        Animator* shears = m_animatorsCutting[sheep.Index() % m_animatorsCutting.Count()];
        if (shears->IsActiveInHierarchy())
            shears->Play("Normal");
        return;
    }

    const BigInteger wool = GetProductionWool(sheep.GetUnitType() != GameUnitType::Sheep);
    StoreWool(wool);
    if (!IsOnScreen())
        return;
    m_animatorStorage->Play("Bounce");
    ShowWoolRising(wool);
}

/// Over the shears, clear of the pen's signs and buttons, in one running total while the shearings come thick.
void SheepfoldNormal::ShowWoolRising(const BigInteger& wool)
{
    for (EffectWool* effect : m_transformEffect->GetComponentsInChildren<EffectWool>()) {
        if (effect->AddWool(wool))
            return;
    }
    if (EffectWool* effect = Game::Pool().GetEffectWool(m_transformEffect))
        effect->ShowWoolEffect(wool);
}

void SheepfoldNormal::EventPickUpWool(UnitWorker& worker)
{
    const BigInteger before = GetStorageWool();
    const BigInteger taken = std::min(before, worker.GetEmptySpace());
    const bool hasWoolLeft = !AddStorageWool(-taken).IsZero();
    if (taken * 2 > before && --m_woolStep < 0)
        m_woolStep = hasWoolLeft ? 1 : 0;
    ShowWoolPile(hasWoolLeft ? m_woolStep : 0);
    worker.RecieveWool(taken);
}

/// Stands in for the sheep while they are out of sight: half a round of shearings every half round.
Routine SheepfoldNormal::ScreenOffProduction()
{
    BigInteger wool = GetProductionWool(false) * GetSheepCount();
    if (m_data->m_specialUnitType != GameUnitType::None)
        wool += GetProductionWool(true);
    wool /= 2;

    while (true) {
        const TableSheepUpgrade& times = GetDataSheepStatus();
        const float round = times.eating_time * (1 - m_skillEatDecrease) + times.move_time * (1 - m_skillMoveDecrease) +
                            ScreenOffCuttingTime;
        co_await Seconds(round / 2);
        StoreWool(wool);
    }
}

void SheepfoldNormal::StoreWool(const BigInteger& amount)
{
    AddStorageWool(amount);
    m_woolStep = std::min(m_woolStep + 1, WoolPileSteps);
    ShowWoolPile(m_woolStep);
}

void SheepfoldNormal::ShowWoolPile(int step)
{
    if (std::exchange(m_shownWoolStep, step) != step)
        m_imageStoragetWool->SetSprite(step > 0 ? Sprite::Load(Format("Farm/Common/wool_{0}", step)) : Sprite());
}

void SheepfoldNormal::HideWoolEffects()
{
    for (EffectWool* effect : m_transformEffect->GetComponentsInChildren<EffectWool>())
        effect->ResetPool();
}
