#pragma once

#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "shell/screens/BaseUI.h"

/// Announces gems bought with the store's loyalty points. They are pending until it is dismissed.
class UINoticePlaypoint : public BaseUI {
public:
    void SetData(int gem, Callback<> onComplete);

private:
    void OnCreate() override;
    void Escape() override;
    void Collect();

    Wired<Button> m_btnClose{this, "m_btnClose"};
    Wired<Button> m_btnConfirm{this, "m_btnConfirm"};
    Wired<Text> m_textGemCount{this, "m_textGemCount"};
    Callback<> m_onComplete;
    int m_gem = 0;
};
