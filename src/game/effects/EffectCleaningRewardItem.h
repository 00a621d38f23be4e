#pragma once

#include "data/save/SaveEnums.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "game/effects/PooledEffect.h"

#include <string>

/// A find that floats over a cleaned pen until it is collected. Its states are "Appear" and "Idle".
class EffectCleaningRewardItem : public PooledEffect {
public:
    bool CheckUsing() const { return m_isUsing; }
    bool IsFree() const override { return !m_isUsing; }

    /// The badge stays hidden until ShowEffect, or until its pen is shown again and it plays `initAnimation`.
    void SetData(SheepfoldCleaningRewardType rewardType, int itemIndex, int rewardCount, std::string initAnimation);
    void ShowEffect(std::string animation);
    void HideEffect() { ResetPool(); }
    void ResetPool() override;

private:
    void OnEnable() override;

    Wired<Animator> m_animatorItemReward{this, "m_root"};
    Wired<Node> m_objPieceGem{this, "m_objPieceGem"};
    Wired<Text> m_textCount{this, "m_textCount"};
    Wired<Image> m_imageBoost{this, "m_imageBoost"};
    Wired<Node> m_objTimeTicket{this, "m_objTimeTicket"};
    Wired<Text> m_textTime{this, "m_textTime"};
    std::string m_lastAnimation;
    bool m_isUsing = false;
};
