#include "game/effects/WorldEffects.h"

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

void EffectWool::ShowWoolEffect(std::string wool)
{
    m_textWool->SetText(std::move(wool));
    Show("Effect", 1);
}

void EffectGoldWithParticle::ShowGoldEffect(std::string gold)
{
    constexpr float HalfDigit = 5;
    constexpr float Gap = 15;
    m_imageGold->GetNode()->SetLocalPosition(Vec2{-HalfDigit * static_cast<float>(gold.size()) - Gap, 0});
    m_textGold->SetText(std::move(gold));
    Show("Effect", m_animator->StateLength("Effect") / m_animator->GetSpeed());
}

void EffectSkill::ShowSkillEffect(std::string_view iconSkillName, float delayTime)
{
    m_spriteSkillIcon->SetSprite(
        ResourceLoader::LoadIconSheepdogSkill(iconSkillName, ResourceLoader::SkillIconType::Buff));
    if (Begin("Idle"))
        After(delayTime, {this, [this] { Show("Disappear", 1); }});
}

void EffectAffection::ShowAffectionEffectStraight(std::string affection)
{
    m_textHeart->SetText(std::move(affection));
    Show("Disappear_Straight", 1);
}
