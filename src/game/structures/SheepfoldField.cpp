/*
 * Runs the overlays that sell a pen and clean it. SheepfoldFieldLock fills the purchase panel with
 * the pen's prices and, once paid, moves the pen on to cleaning. SheepfoldFieldCleaning plays the
 * sweep, has the finds drawn meanwhile, and reveals them when its clip reports the end.
 */
#include "game/structures/SheepfoldField.h"

#include "engine/animation/Animator.h"
#include "game/Game.h"
#include "game/structures/FieldButtons.h"
#include "game/structures/SheepfoldCleaningRewards.h"
#include "game/structures/StructureSheepfold.h"
#include "game/systems/GameSystemDataProgress.h"
#include "shell/Managers.h"
#include "shell/sound/ManagerSound.h"

REGISTER_COMPONENT(SheepfoldFieldClose);
REGISTER_COMPONENT(SheepfoldFieldUnlock);
REGISTER_COMPONENT(SheepfoldFieldLock);
REGISTER_COMPONENT(SheepfoldFieldCleaning);

namespace {
constexpr double CleaningStampSeconds = 4.5;
constexpr float CleaningSpeed = 1.5f;
constexpr int SweepCount = 3;
constexpr float SweepSeconds = 0.8f;
constexpr float SweepVolume = 0.5f;
constexpr float GleamDelay = 2.8f;
} // namespace

void SheepfoldField::Initialize(StructureSheepfold& sheepfold)
{
    m_sheepfold = &sheepfold;
}

void SheepfoldFieldLock::Initialize(StructureSheepfold& sheepfold)
{
    SheepfoldField::Initialize(sheepfold);
    m_purchasePanel->Show({.gold = sheepfold.GetCostBuyForGold(),
                           .gems = sheepfold.GetCostBuyForGem(),
                           .purpose = ITEM_ID::FarmClear,
                           .onPurchased = {this, &SheepfoldFieldLock::OnPurchased}});
}

void SheepfoldFieldLock::OnPurchased()
{
    Game::Progress().AddQuestValue(QuestType::Purchase_Sheepfold, 1);
    m_sheepfold->GetData()->SetConstructionTimeStamp(CleaningStampSeconds);
    // Recorded here because entering the state does not write it. A restart then resumes the
    // cleaning instead of selling the pen again.
    m_sheepfold->GetData()->m_eventState = EventSheepfoldState::Cleaning;
    // Left until last, since this overlay's life ends when the pen enters its next state.
    m_sheepfold->EventState(EventSheepfoldState::Cleaning);
}

void SheepfoldFieldCleaning::OnCreate()
{
    ExposeToClips("CompleteCleaning", {this, &SheepfoldFieldCleaning::CompleteCleaning});
}

Routine SheepfoldFieldCleaning::EventCleaning()
{
    m_animatorCleaning->SetSpeed(CleaningSpeed);
    m_animatorCleaning->Play("Cleaning");
    m_animatorCleaning->Play("Timer");
    Managers::Sound()->PlaySFXLoop(SoundSFXType::Cleaning, SweepCount, SweepSeconds, SweepVolume);
    Managers::Sound()->PlaySFXDelay(SoundSFXType::Cleaning_bling, GleamDelay);
    // Drawn before the wait, so the finds are already in the record if the game closes during the
    // sweep.
    m_sheepfold->GetCleaningRewards().Prepare();
    // The flag is set by the clip's CompleteCleaning event, so the clip and not a timer decides
    // when the wait ends.
    while (!m_isCleaningCompleted)
        co_await NextFrame();
    co_await m_sheepfold->GetCleaningRewards().Reveal();
}
