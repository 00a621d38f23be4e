/*
 * Builds ten types of effect ahead of time under an inactive home node and lends them out by type.
 * A getter goes through Lend, which picks a free instance or makes another, then hangs it under
 * the caller's node. The list m_effects keeps an entry while its effect is out, so the same list
 * serves both the search for a free one and the final release. Initialize must run before anything
 * is borrowed, because Lend gives null while there is no home.
 */
#include "game/systems/GameSystemPool.h"

#include "engine/resources/Templates.h"
#include "game/effects/EffectCleaningRewardItem.h"
#include "game/effects/EffectsForUI.h"
#include "game/effects/WorldEffects.h"
#include "shell/resources/ResourceLoader.h"

template <class T>
T* GameSystemPool::CreateEffect()
{
    T* effect = Templates::Instantiate<T>(ResourceLoader::LoadGameEffect<T>(), m_home);
    if (effect) {
        effect->Initialize(m_home);
        m_effects.emplace_back(effect);
    }
    return effect;
}

template <class T>
void GameSystemPool::Prewarm(int count)
{
    for (int made = 0; made < count; ++made)
        CreateEffect<T>();
}

template <class T>
T* GameSystemPool::Lend(Node* parent)
{
    if (!m_home)
        return nullptr;
    // An entry whose effect has been destroyed reads as null. These go first, since the search
    // below dereferences what it finds.
    std::erase(m_effects, nullptr);
    // The type must match exactly, which is what makes the static_cast below valid; an effect of a
    // derived class is not taken for its base. A free one on a doomed node is passed over.
    const auto free = std::ranges::find_if(m_effects, [](const PooledEffect* effect) {
        return typeid(*effect) == typeid(T) && effect->IsFree() && !effect->GetNode()->IsDoomed();
    });
    // With no free instance the pool grows: a 21st wool effect, asked for while the 20 prewarmed
    // ones are out, is created here and stays listed for later loans.
    T* effect = free != m_effects.end() ? static_cast<T*>(free->Get()) : CreateEffect<T>();
    if (!effect)
        return nullptr;
    Node* node = effect->GetNode();
    // The parent comes first because the position and scale that follow are relative to it. Both
    // are reset, as an earlier loan may have left other values.
    node->SetParent(parent);
    node->SetLocalPosition(Vec3{0});
    node->SetScale(1);
    effect->GetRoot()->SetActive(true);
    return effect;
}

void GameSystemPool::Initialize()
{
    m_home = Node::Create("Home", GetNode());
    m_home->SetActive(false);
    Prewarm<EffectGoldWithParticle>(4);
    Prewarm<EffectWool>(20);
    Prewarm<EffectAffection>(20);
    Prewarm<EffectSkill>(10);
    Prewarm<EffectCleaningRewardItem>(10);
    Prewarm<EffectPieceGemForUI>(5);
    Prewarm<EffectItemBoostForUI>(2);
    Prewarm<EffectItemTimeTicketForUI>(2);
    Prewarm<EffectAffectionForUI>(5);
    Prewarm<EffectProductionPointForUI>(2);
}

void GameSystemPool::Release()
{
    // From here on Lend returns null, even if an effect asks for another while it is being
    // released. The list is emptied before the loop for the same reason: the loop walks its own
    // copy.
    m_home = nullptr;
    for (PooledEffect* effect : std::exchange(m_effects, {}))
        if (effect)
            effect->Release();
}

EffectGoldWithParticle* GameSystemPool::GetEffectGold(Node* parent)
{
    return Lend<EffectGoldWithParticle>(parent);
}

EffectWool* GameSystemPool::GetEffectWool(Node* parent)
{
    return Lend<EffectWool>(parent);
}

EffectAffection* GameSystemPool::GetEffectAffection(Node* parent)
{
    return Lend<EffectAffection>(parent);
}

EffectSkill* GameSystemPool::GetEffectSkill(Node* parent)
{
    return Lend<EffectSkill>(parent);
}

EffectCleaningRewardItem* GameSystemPool::GetEffectCleaningRewardItem(Node* parent)
{
    return Lend<EffectCleaningRewardItem>(parent);
}

EffectPieceGemForUI* GameSystemPool::GetEffectPieceGemForUI(Node* parent)
{
    return Lend<EffectPieceGemForUI>(parent);
}

EffectItemBoostForUI* GameSystemPool::GetEffectItemBoostForUI(Node* parent)
{
    return Lend<EffectItemBoostForUI>(parent);
}

EffectItemTimeTicketForUI* GameSystemPool::GetEffectItemTimeTicketForUI(Node* parent)
{
    return Lend<EffectItemTimeTicketForUI>(parent);
}

EffectAffectionForUI* GameSystemPool::GetEffectAffectionForUI(Node* parent)
{
    return Lend<EffectAffectionForUI>(parent);
}

EffectProductionPointForUI* GameSystemPool::GetEffectProductionPointForUI(Node* parent)
{
    return Lend<EffectProductionPointForUI>(parent);
}
