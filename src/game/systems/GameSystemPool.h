#pragma once

#include "game/Game.h"
#include "game/systems/BaseGameSystem.h"

#include <vector>

class EffectAffection;
class EffectAffectionForUI;
class EffectCleaningRewardItem;
class EffectGoldWithParticle;
class EffectItemBoostForUI;
class EffectItemTimeTicketForUI;
class EffectPieceGemForUI;
class EffectProductionPointForUI;
class EffectSkill;
class EffectWool;
class PooledEffect;

/// Lends out ready-made instances of the effects that the farm shows often. Each goes home by itself when it is over.
class GameSystemPool : public BaseGameSystem {
public:
    void Initialize() override;
    void Release() override;

    // Each hands out an effect at the origin of `parent`, for the caller to start. Null after the release.

    EffectGoldWithParticle* GetEffectGold(Node* parent);
    EffectWool* GetEffectWool(Node* parent);
    EffectAffection* GetEffectAffection(Node* parent);
    EffectSkill* GetEffectSkill(Node* parent);
    EffectCleaningRewardItem* GetEffectCleaningRewardItem(Node* parent);
    EffectPieceGemForUI* GetEffectPieceGemForUI(Node* parent);
    EffectItemBoostForUI* GetEffectItemBoostForUI(Node* parent);
    EffectItemTimeTicketForUI* GetEffectItemTimeTicketForUI(Node* parent);
    EffectAffectionForUI* GetEffectAffectionForUI(Node* parent);
    EffectProductionPointForUI* GetEffectProductionPointForUI(Node* parent);

private:
    template <class T>
    T* CreateEffect();
    template <class T>
    void Prewarm(int count);
    template <class T>
    T* Lend(Node* parent);

    /// Inactive, so that what is at home does not show.
    Ref<Node> m_home;
    /// Those at home and those lent out. One may be destroyed with the screen that it was flying over.
    std::vector<Ref<PooledEffect>> m_effects;
};
