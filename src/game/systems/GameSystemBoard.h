/*
 * Declares the scene parts and handlers behind the sign. The wired nodes, texts and animator are
 * what the board shows, and the handlers take a button click, a change in boost items and the
 * ticks of a boost timer. The public getters hand out nodes, so other code can place effects at
 * the board without holding the fields.
 */
#pragma once

#include "data/save/SaveEnums.h"
#include "engine/animation/Animator.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Wired.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "game/Game.h"
#include "game/systems/BaseGameSystem.h"
#include "game/systems/NoticeEnums.h"

/// The sign on the shore that shows the multipliers in force. Ships sell their wool as they pass it.
class GameSystemBoard : public BaseGameSystem {
public:
    void Initialize() override;

    /// Where a sale happens.
    Node* GetTransformEffect() const { return m_transformEffect; }
    Node* GetBoostParent() const { return m_transformBoostParent; }
    Node* GetTransReset() const { return m_transformReset; }

    void SetBoostSlot();
    void SetResetBoard();
    void SetADBoostBoard();
    void SetUnlimitedBoard();
    bool CheckActivateBoost() const;
    /// Makes the multiplier jump, when a boost is running.
    void ShowBoostScaleEffect();

private:
    void OnClickBoostInfo();
    // The parameters mirror what GameSystemDataItems sends with NoticeChangeItemBoost: a count,
    // then false when boosts are taken out of storage and true in the other cases.
    void OnChangeItemBoost(int value, bool isAlert);
    void OnBoostTimer(BoostMultiplyType boostType, TimerState timeState, TimeSpan remaining);

    Wired<Node> m_transformEffect{this, "m_transformEffect"};
    Wired<Button> m_buttonBoostInfo{this, "m_buttonBoostInfo"};
    Wired<Animator> m_animatorBoost{this, "m_animatorBoost"};
    // Shares its key with m_animatorBoost, so one scene entry serves both fields: as an Animator
    // there, as a plain Node here.
    Wired<Node> m_transformBoostParent{this, "m_animatorBoost"};
    Wired<Text> m_textTotalBoostMultiply{this, "m_textTotalBoostMultiply"};
    Wired<Text> m_textTotalBoostTime{this, "m_textTotalBoostTime"};
    WiredList<Node> m_transformBoosts{this, "m_transformBoosts"};
    Wired<Node> m_transformADBoost{this, "m_transformADBoost"};
    Wired<Node> m_transformReset{this, "m_transformReset"};
    Wired<Text> m_textResetMultiply{this, "m_textResetMultiply"};
    Wired<Node> m_transformUnlimited{this, "m_transformUnlimited"};

    std::optional<BoostMultiplyType> m_soonestBoost;
    bool m_isFirstNotice = false;
};
