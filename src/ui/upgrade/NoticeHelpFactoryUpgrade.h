#pragma once

#include "engine/scene/Wired.h"
#include "engine/widgets/Toggle.h"

/// A hint that the factory is holding the farm back, which the player can turn off for good.
class NoticeHelpFactoryUpgrade : public Component {
private:
    void OnCreate() override;
    void OnClickOk();

    Wired<Button> m_buttonOk{this, "m_buttonOk"};
    Wired<Toggle> m_buttonNeverAgain{this, "m_buttonNeverAgain"};
};
