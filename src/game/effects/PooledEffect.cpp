/*
 * Stops routines and tweens before the node goes home or is destroyed, so that none still drives
 * it afterwards.
 */
#include "game/effects/PooledEffect.h"

#include "engine/animation/Tween.h"

void PooledEffect::ResetPool()
{
    StopAllRoutines();
    Tween::KillAll(GetNode());
    Tween::KillAll(m_root);
    if (!m_poolParent)
        Release();
    else if (GetNode()->GetParent() != m_poolParent)
        GetNode()->SetParent(m_poolParent);
}
