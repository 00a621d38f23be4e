/*
 * Shows a skin as a picture with stars, and supplies the texts and icon that vary with its kind.
 */
#include "ui/collection/SkinView.h"

#include "data/save/SaveEnums.h"
#include "game/contents/ContentSkin.h"
#include "shell/translation/ManagerTranslate.h"

#include <array>

REGISTER_COMPONENT(SkinView);

const SkinKind& SkinKind::Of(SKIN_TYPE type)
{
    // The rows are found by the numeric value of SKIN_TYPE, so their order has to follow the enum;
    // at() throws for a value past the last row.
    static constexpr std::array Kinds{SkinKind{"Werehouse04", "Werehouse15", "SheepPen03", "Icons/Common/wool"},
                                      SkinKind{"Werehouse02", "Werehouse13", "Factory03", "Icons/Common/cart"},
                                      SkinKind{"Werehouse03", "Werehouse14", "Factory07", "Icons/Common/ship"}};
    return Kinds.at(static_cast<std::size_t>(type));
}

std::string FormatSkinName(const TableSkin& skin, int level)
{
    // The level is printed first although it is the second argument.
    return Format("LV{1} {0}", Translate(skin.name), level);
}

void SkinView::Show(SKIN_TYPE type, const TableSkin& skin, bool isOwned)
{
    const Color light = isOwned ? Color::White() : Color{0.4f, 0.4f, 0.4f, 1};
    m_imgItem->SetSprite(ContentSkin::GetSkinIcon(type, skin));
    m_imgItem->SetColor(light);
    m_imgStage->SetColor(light);
    m_stars->SetData(skin.grade);
}
