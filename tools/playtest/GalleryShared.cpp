/*
 * Shows shared popups, and the effects that fly over the game. The popups are opened as they are,
 * while the effects are caught in motion by a settle time under a second. None of the scenes
 * prepares save data.
 */
#include "playtest/Gallery.h"
#include "shell/screens/ManagerUI.h"
#include "shell/translation/ManagerTranslate.h"
#include "ui/common/UIBlack.h"
#include "ui/common/UIEffectWealth.h"
#include "ui/common/UINoticePopup.h"
#include "ui/settings/UIReview.h"

GALLERY_SCENE(UINoticePopup)
{
    UINoticePopup::Show({.buttonType = UINoticePopup::BUTTON_TYPE::YES_NO, .contents = Translate("Settings11")});
}

GALLERY_SCENE(UIGameQuit)
{
    driver.Back();
}

GALLERY_SCENE(UIReview)
{
    OpenUI<UIReview>();
}

GALLERY_SCENE(UIBlack)
{
    OpenUI<UIBlack>({.layer = DisplayLayerType::Top, .useAnimation = false});
}

GALLERY_SCENE(UIEffectWealth, .settleSeconds = 0.85)
{
    UIEffectWealth::ShowGoldEffect(1000, {.count = 30, .spread = Spread::Wide(), .text = "1.00K"});
    // The last three effects start side by side, at x -2, 0 and 2, so that they stay apart in one
    // picture.
    UIEffectWealth::ShowGemEffect(20, {.count = 10, .start = {-2, -3}});
    UIEffectWealth::ShowEffectItemBoost(0, 1, "icon_1", {.start = {0, -3}});
    UIEffectWealth::ShowEffectItemTimeTicket(1, 1, 60, {.start = {2, -3}});
}

GALLERY_SCENE(UIEffectGetWildUnit, .settleSeconds = 0.6)
{
    UIEffectGetWildUnit::ShowEffectWildUnit(WildAnimalType::Wild_Sheep, 1000, {0, 0}, {3, -5});
}
