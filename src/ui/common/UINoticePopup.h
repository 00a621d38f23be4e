#pragma once

#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "shell/screens/BaseUI.h"

#include <string>

/// The game's one message box.
class UINoticePopup : public BaseUI {
public:
    enum class BUTTON_TYPE { OK, YES_NO };

    /// The texts are shown as they stand, so translate them first. An empty title or button text gets the usual one.
    /// The close button and the back key run `onConfirm` and then `onNo`.
    struct Notice {
        BUTTON_TYPE buttonType = BUTTON_TYPE::OK;
        std::string contents;
        std::string title;
        Callback<> onConfirm;
        std::string confirmText;
        Callback<> onYes;
        std::string yesText;
        Callback<> onNo;
        std::string noText;
        float padWidth = 530;
    };

    /// Opens the box, or refills the open one: `UINoticePopup::Show({.contents = Translate("Shop20")})`.
    static UINoticePopup* Show(Notice notice);

    void SetData(Notice notice);

private:
    void OnCreate() override;
    void Escape() override;
    void Answer(Callback<> first, Callback<> second = {});
    void Dismiss() { Answer(m_notice.onConfirm, m_notice.onNo); }

    Wired<Node> m_rectPad{this, "m_rectPad"};
    Wired<Text> m_textTitle{this, "m_textTitle"};
    Wired<Text> m_textExplain{this, "m_textExplain"};
    Wired<Button> m_btnClose{this, "m_btnClose"};
    Wired<Button> m_btnConfirm{this, "m_btnConfirm"};
    Wired<Text> m_textConfirm{this, "m_textConfirm"};
    Wired<Button> m_btnYes{this, "m_btnYes"};
    Wired<Text> m_textYes{this, "m_textYes"};
    Wired<Button> m_btnNo{this, "m_btnNo"};
    Wired<Text> m_textNo{this, "m_textNo"};
    Notice m_notice;
    bool m_wasRefilled = false;
};
