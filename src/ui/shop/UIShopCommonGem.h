#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Wired.h"
#include "engine/text/Text.h"

/// The picture of one of the shop's gem packs, with its twinkling stars. Its part is `GemPack`.
class UIShopCommonGem : public Component {
public:
    void SetData(int gemIndex, int gemCount, bool isShowGemCount);
    /// Where a fly-in starts.
    Vec2 GetIconPosition() const { return m_imgGemIcon->GetNode()->GetPosition(); }

private:
    Routine SetTwinkle(int tier);

    Wired<Image> m_imgGemIcon{this, "m_imgGemIcon"};
    Wired<Node> m_objGemCount{this, "m_objGemCount"};
    Wired<Text> m_textGemCount{this, "m_textGemCount"};
    WiredList<Node> m_arrayTwinkles{this, "m_arrayTwinkles"};
    RoutineHandle m_twinkling;
};
