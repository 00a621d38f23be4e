#pragma once

#include "engine/text/Text.h"
#include "engine/widgets/Toggle.h"
#include "shell/screens/BaseUI.h"

/// Shows the consent panel of the device's country.
class UITerms : public BaseUI {
    void OnEnable() override;

    Wired<Node> m_objKorean{this, "m_objKorean"};
    Wired<Node> m_objEurope{this, "m_objEurope"};
};

/// Two documents with a check box each. Ticking both moves on.
class UITermsKR : public BaseBehaviour {
    void OnCreate() override;
    void OnToggle();

    Wired<Text> m_textPersonal{this, "m_textPersonal"};
    Wired<Text> m_textUsed{this, "m_textUsed"};
    Wired<Toggle> m_togglePersonal{this, "m_togglePersonal"};
    Wired<Toggle> m_toggleUsed{this, "m_toggleUsed"};
};

/// A consent page, and a second page for the player who goes on without accepting.
class UITermEU : public BaseBehaviour {
    void OnCreate() override;
    void OnEnable() override { ShowWithdraw(false); }
    void OnClickOK();
    void ShowWithdraw(bool isShown);

    Wired<Node> m_objTerm{this, "m_objTerm"};
    Wired<Node> m_objWithdraw{this, "m_objWithdraw"};
    Wired<Toggle> m_toggleAccept{this, "m_toggleAccept"};
    Wired<Button> m_btnPolicy{this, "m_btnPolicy"};
    Wired<Button> m_btnOK{this, "m_btnOK"};
    Wired<Button> m_btnWithdrawYes{this, "m_btnWithdrawYes"};
    Wired<Button> m_btnWithdrawNo{this, "m_btnWithdrawNo"};
};
