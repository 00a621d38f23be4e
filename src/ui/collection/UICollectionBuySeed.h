/*
 * Declares the seed popup, whose RefreshUI redraws state that it reads from the game systems and
 * keeps no copy of.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "shell/screens/BaseUI.h"

/// Sells boxes of seeds for the current farm's collection pen.
class UICollectionBuySeed : public BaseUI {
private:
    enum class SeedBuyState { Ok, FullSeed, NotEnoughGem };

    void OnCreate() override;
    void Escape() override;
    void RefreshUI();
    static SeedBuyState CheckBuySeedState();
    void OnClickBuySeed();
    void BuySeed();

    Wired<Button> m_buttonClose{this, "m_buttonClose"};
    Wired<Text> m_textSeedBoxCount{this, "m_textSeedBoxCount"};
    Wired<Animator> m_animatorBuySeed{this, "m_animatorBuySeed"};
    Wired<Button> m_buttonBuySeed{this, "m_buttonBuySeed"};
    // Wired to the same node name as m_buttonBuySeed: the button takes the taps, while this image
    // of it changes between violet and grey.
    Wired<Image> m_imageButtonBuySeedPanel{this, "m_buttonBuySeed"};
    Wired<Text> m_textButtonBuySeedCost{this, "m_textButtonBuySeedCost"};
};
