/*
 * Plays short effects over the farm: each fills in its text or icon, starts an animator state and
 * sets a timer that sends it home. When the node is hidden, Begin sends it home at once and no
 * timer starts. Only the wool effect keeps a running total, which grows until a pause or a time
 * limit makes it leave.
 */
#include "game/effects/WorldEffects.h"

#include "core/UtilBigInteger.h"
#include "engine/base/Time.h"
#include "shell/resources/ResourceLoader.h"

REGISTER_COMPONENT(EffectWool);
REGISTER_COMPONENT(EffectGoldWithParticle);
REGISTER_COMPONENT(EffectSkill);
REGISTER_COMPONENT(EffectAffection);

bool WorldEffect::Begin(std::string_view state)
{
    if (!IsActiveInHierarchy()) {
        ResetPool();
        return false;
    }
    m_animator->Play(state);
    return true;
}

void WorldEffect::Show(std::string_view state, float seconds)
{
    if (Begin(state))
        After(seconds, {this, &WorldEffect::ResetPool});
}

void EffectWool::ShowWoolEffect(const BigInteger& wool)
{
    m_wool = wool;
    m_textWool->SetText(UtilBigInteger::BigIntegerToString(m_wool));
    m_quietSeconds = 0;
    // Takes Begin's result last, because a refused Begin runs ResetPool, which clears the flag
    // too.
    m_isGathering = Begin("Appear");
    if (m_isGathering)
        StartRoutine(Gather());
}

bool EffectWool::AddWool(const BigInteger& wool)
{
    if (!m_isGathering)
        return false;
    m_wool += wool;
    m_textWool->SetText(UtilBigInteger::BigIntegerToString(m_wool));
    m_quietSeconds = 0;
    m_animator->PlayOnLayer(Animator::Hash("Pop"), 1);
    return true;
}

void EffectWool::ResetPool()
{
    // Cleared on early ends as well, so that an effect at home refuses more wool.
    m_isGathering = false;
    WorldEffect::ResetPool();
}

/// Waits for a pause between shearings, or for long enough to be read, before it floats away.
Routine EffectWool::Gather()
{
    constexpr float QuietSeconds = 0.5f;
    constexpr float LongestSeconds = 1.2f;
    // With no further wool it leaves after about 0.5 seconds. With additions at 0.4 and 0.8
    // seconds the quiet time would run until 1.3, so the limit of 1.2 ends it first.
    for (float age = 0; age < LongestSeconds && m_quietSeconds < QuietSeconds; age += Time::DeltaTime()) {
        co_await NextFrame();
        m_quietSeconds += Time::DeltaTime();
    }
    // From here AddWool returns false, so the amount stays fixed while it floats away.
    m_isGathering = false;
    Show("Leave", m_animator->StateLength("Leave"));
}

void EffectGoldWithParticle::ShowGoldEffect(std::string gold)
{
    constexpr float HalfDigit = 5;
    constexpr float Gap = 15;
    // Keeps the icon left of the centred number: 4 characters give -5 * 4 - 15 = -35. The length
    // is read before the string is moved away.
    m_imageGold->GetNode()->SetLocalPosition(Vec2{-HalfDigit * static_cast<float>(gold.size()) - Gap, 0});
    m_textGold->SetText(std::move(gold));
    // The timer follows the animator's speed: a state of 1 second at speed 2 goes home after 0.5.
    Show("Effect", m_animator->StateLength("Effect") / m_animator->GetSpeed());
}

void EffectSkill::ShowSkillEffect(std::string_view iconSkillName, float delayTime)
{
    m_spriteSkillIcon->SetSprite(
        ResourceLoader::LoadIconSheepdogSkill(iconSkillName, ResourceLoader::SkillIconType::Buff));
    // Stays for delayTime, then one second more to disappear; Show checks again whether it is
    // still visible.
    if (Begin("Idle"))
        After(delayTime, {this, [this] { Show("Disappear", 1); }});
}

void EffectAffection::ShowAffectionEffectStraight(std::string affection)
{
    m_textHeart->SetText(std::move(affection));
    Show("Disappear_Straight", 1);
}
