#pragma once

#include "engine/text/Text.h"
#include "engine/widgets/Toggle.h"
#include "shell/screens/BaseUI.h"

/// A tile of the settings with a switch. The switch always shows what the service reports, not what was asked of it.
class UISettingCheckButton : public Component {
public:
    enum class BUTTON_TYPE { SFX, BGM, GPGS_LOGIN, PUSH };

    void Configure(const Attributes& attributes) override;

private:
    void OnCreate() override;
    bool GetValue() const;
    void CallbackChangeValue() { m_btn->SetOnWithoutNotice(GetValue()); }
    void OnClick();

    Wired<Toggle> m_btn{this, "m_btn"};
    BUTTON_TYPE m_type = BUTTON_TYPE::SFX;
};

/// A row of the settings with a button.
class UISettingClickButton : public Component {
public:
    enum class TYPE { LANGUAGE, FACEBOOK, SHARE, RATE };

    void Configure(const Attributes& attributes) override;

private:
    void OnCreate() override { BindButton(m_btn, {this, &UISettingClickButton::OnClick}); }
    void OnClick();

    Wired<Button> m_btn{this, "m_btn"};
    TYPE m_type = TYPE::LANGUAGE;
};

/// The settings popup. Its rows and its cloud block look after themselves.
class UISetting : public BaseUI {
    void OnCreate() override;

    Wired<Button> m_btnClose{this, "m_btnClose"};
    Wired<Button> m_btnPrivateTerm{this, "m_btnPrivateTerm"};
    Wired<Button> m_btnUseTerm{this, "m_btnUseTerm"};
    Wired<Text> m_textVersion{this, "m_textVersion"};
};
