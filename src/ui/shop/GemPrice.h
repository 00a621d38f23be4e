#pragma once

#include "engine/scene/Wired.h"
#include "engine/text/Text.h"

/// A price tag in gems, which is grey whenever the player has too few.
class GemPrice : public Component {
public:
    void SetCost(int cost);
    bool IsAffordable() const;

private:
    void OnCreate() override;
    void OnChangeGem();

    Wired<Node> m_objEnablePad{this, "m_objEnablePad"};
    Wired<Node> m_objDisablePad{this, "m_objDisablePad"};
    Wired<Text> m_textPrice{this, "m_textPrice"};
    int m_cost = 0;
};
