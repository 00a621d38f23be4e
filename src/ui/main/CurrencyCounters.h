#pragma once

#include "engine/scene/Wired.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"

/// Gold, gems and the income multiplier, kept up to date. The gems lead to their section of the shop.
class CurrencyCounters : public Component {
public:
    Node* GetGoldPosition() const { return m_imageGold; }
    Node* GetGemPosition() const { return m_imageGem; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void RefreshGold();
    void RefreshGems();
    void RefreshMultiplier();

    Wired<Node> m_imageGold{this, "m_imageGold"};
    Wired<Text> m_textGold{this, "m_textGold"};
    Wired<Node> m_imageGem{this, "m_imageGem"};
    Wired<Text> m_textGem{this, "m_textGem"};
    Wired<Button> m_btnGem{this, "m_btnGem"};
    Wired<Text> m_textTotalBoostMultiply{this, "m_textTotalBoostMultiply"};
};
