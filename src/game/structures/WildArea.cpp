/*
 * Opens a notice popup about taming wild sheep when the sign's info button is pressed.
 */
#include "core/BaseBehaviour.h"
#include "engine/scene/Wired.h"
#include "engine/widgets/Button.h"
#include "shell/translation/ManagerTranslate.h"
#include "ui/common/UINoticePopup.h"

/// The signpost at the clearing where wild visitors stop.
class WildArea : public BaseBehaviour {
    void OnCreate() override
    {
        BindButton(m_buttonWildAreaInfo, [] {
            // The texts are translated at the press and not when the button is bound, so they
            // follow the language set by then.
            UINoticePopup::Show(
                {.contents = Translate("WildSheep_taming11"), .title = Translate("WildSheep_taming10")});
        });
    }

    Wired<Button> m_buttonWildAreaInfo{this, "m_buttonWildAreaInfo"};
};

REGISTER_COMPONENT(WildArea);
