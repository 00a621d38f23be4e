#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Wired.h"
#include "engine/text/Text.h"
#include "ui/common/StarSlotList.h"

/// What one reset of a farm brings and what stays: shown before it as an offer, and after it as the result.
class ResetSummary : public Component {
public:
    /// `resetIndex` is 0 for the farm's first reset.
    void SetData(int mapIndex, int resetIndex, int stars);

private:
    void SetBonus(int resetIndex);
    void SetKeep(int mapIndex);

    Wired<Text> m_textMapName{this, "m_textMapName"};
    Wired<Image> m_imgMapIcon{this, "m_imgMapIcon"};
    Wired<StarSlotList> m_starSlotList{this, "m_starSlotList"};
    Wired<Text> m_textProfitCurrent{this, "m_textProfitCurrent"};
    Wired<Text> m_textProfitNext{this, "m_textProfitNext"};
    Wired<Text> m_textBonusGem{this, "m_textBonusGem"};
    Wired<Text> m_textBonusResearch{this, "m_textBonusResearch"};
    Wired<Text> m_textBonusGold{this, "m_textBonusGold"};
    Wired<Node> m_objKeep{this, "m_objKeep"};
    Wired<Node> m_objWildSheep{this, "m_objWildSheep"};
    Wired<Node> m_transRootSheep{this, "m_transRootSheep"};
    Wired<Text> m_textWildSheep{this, "m_textWildSheep"};
    Wired<Node> m_objWildAnimal{this, "m_objWildAnimal"};
    Wired<Node> m_transRootAnimal{this, "m_transRootAnimal"};
    Wired<Text> m_textWildAnimal{this, "m_textWildAnimal"};
};
