#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Wired.h"
#include "game/structures/FieldButtons.h"

class StructureSheepfold;

/// What a pen shows in one of its states. It lives until the pen enters the next.
class SheepfoldField : public Component {
public:
    virtual void Initialize(StructureSheepfold& sheepfold);

protected:
    Ref<StructureSheepfold> m_sheepfold;
};

/// The padlock on a pen whose turn has not come.
class SheepfoldFieldClose : public SheepfoldField {};

/// The sign on a pen that has just been cleaned.
class SheepfoldFieldUnlock : public SheepfoldField {};

/// Sells the pen, for gold or for gems.
class SheepfoldFieldLock : public SheepfoldField {
public:
    void Initialize(StructureSheepfold& sheepfold) override;

private:
    void OnPurchased();

    Wired<PurchasePanel> m_purchasePanel{this, "m_purchasePanel"};
};

/// Sweeps a bought pen, and shows what turns up.
class SheepfoldFieldCleaning : public SheepfoldField {
public:
    Routine EventCleaning();

private:
    void OnCreate() override;
    void CompleteCleaning() { m_isCleaningCompleted = true; }

    Wired<Animator> m_animatorCleaning{this, "m_animatorCleaning"};
    bool m_isCleaningCompleted = false;
};
