#pragma once

#include "core/BigInteger.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "game/effects/PooledEffect.h"

#include <string>
#include <string_view>

/// An effect that plays on the farm, over whatever caused it. It goes home early when that is hidden or destroyed.
class WorldEffect : public PooledEffect {
protected:
    /// Plays a state, and goes home after that many seconds.
    void Show(std::string_view state, float seconds);
    /// False, and home at once, when nobody could see it.
    bool Begin(std::string_view state);

    Wired<Animator> m_animator{this, "m_root"};

private:
    void OnDisable() override { ResetPool(); }
};

/// What a pen's shearings gave, over its shears. Shearings that follow each other closely add to the amount shown,
/// which pops at each, so that a busy pen shows one running total rather than a column of numbers.
class EffectWool : public WorldEffect {
public:
    /// Pops up with a first amount and gathers those that follow, then floats away.
    void ShowWoolEffect(const BigInteger& wool);
    /// Adds to the amount while it still gathers; false once it floats away or is not showing.
    bool AddWool(const BigInteger& wool);
    void ResetPool() override;

private:
    Routine Gather();

    Wired<Text> m_textWool{this, "m_textWool"};
    BigInteger m_wool;
    float m_quietSeconds = 0;
    bool m_isGathering = false;
};

/// What a sale earned, in a burst of coins.
class EffectGoldWithParticle : public WorldEffect {
public:
    void ShowGoldEffect(std::string gold);

private:
    Wired<Image> m_imageGold{this, "m_imageGold"};
    Wired<Text> m_textGold{this, "m_textGold"};
};

/// The icon of a sheepdog's skill, over a sheep that it works on.
class EffectSkill : public WorldEffect {
public:
    void ShowSkillEffect(std::string_view iconSkillName, float delayTime);

private:
    Wired<Image> m_spriteSkillIcon{this, "m_spriteSkillIcon"};
};

/// A heart over a visitor that was tapped.
class EffectAffection : public WorldEffect {
public:
    void ShowAffectionEffectStraight(std::string affection = {});

private:
    Wired<Text> m_textHeart{this, "m_textHeart"};
};
