#pragma once

#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "shell/screens/BaseUI.h"
#include "ui/rewards/UIOpenMapParticle.h"

/// The tutorial's last step: claiming its gems completes it.
class UITutorialReward : public BaseUI {
public:
    /// Has the main screen raise the badges that stayed down during the tutorial.
    static void SendAlertEvent();

private:
    void OnCreate() override;
    void Open() override { m_effectFireWork->ShowParicle(); }
    void Escape() override { OnClickOk(); }
    void OnClickOk();

    Wired<Text> m_textRewardCount{this, "m_textRewardCount"};
    Wired<Node> m_rectTransformGem{this, "m_rectTransformGem"};
    Wired<Button> m_buttonOk{this, "m_buttonOk"};
    Wired<UIOpenMapParticle> m_effectFireWork{this, "m_effectFireWork"};
    int m_rewardCount = 0;
};
