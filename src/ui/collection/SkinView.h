#pragma once

#include "data/tables/ContentsRows.h"
#include "engine/render/Image.h"
#include "engine/scene/Wired.h"
#include "ui/common/StarSlotList.h"

#include <string>

enum class SKIN_TYPE : int;

/// The translation keys and the icon that go with a kind of skin.
struct SkinKind {
    const char* title;
    const char* listCaption;
    const char* effectName;
    const char* effectIcon;

    static const SkinKind& Of(SKIN_TYPE type);
};

/// "LV3 Clover", translated.
std::string FormatSkinName(const TableSkin& skin, int level);

/// A skin's picture over its stars.
class SkinView : public Component {
public:
    /// One that is not owned stands in the dark.
    void Show(SKIN_TYPE type, const TableSkin& skin, bool isOwned = true);

private:
    Wired<Image> m_imgStage{this, "m_imgStage"};
    Wired<Image> m_imgItem{this, "m_imgItem"};
    Wired<StarSlotList> m_stars{this, "m_stars"};
};
