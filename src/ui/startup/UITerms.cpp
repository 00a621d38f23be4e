/*
 * Shows the consent panel that is due and leaves the scene through Consent::Pass. UITerms only
 * chooses the panel; each panel gathers its own answer. The Korean one waits for two ticks, and
 * the European one can lead through a second page.
 */
#include "ui/startup/UITerms.h"

#include "engine/resources/Resources.h"
#include "shell/services/WebPages.h"
#include "ui/startup/Consent.h"

REGISTER_COMPONENT(UITerms);
REGISTER_COMPONENT(UITermsKR);
REGISTER_COMPONENT(UITermEU);

void UITerms::OnEnable()
{
    // At most one panel shows, since Korea's code is not in the European list.
    m_objKorean->SetActive(Consent::CheckKrTerm());
    m_objEurope->SetActive(Consent::CheckEUTerm());
}

void UITermsKR::OnCreate()
{
    // A text that cannot be read leaves its box empty.
    m_textPersonal->SetText(Resources::ReadText("Data/Game/Contents/personal", ".txt").value_or(""));
    m_textUsed->SetText(Resources::ReadText("Data/Game/Contents/term", ".txt").value_or(""));
    m_togglePersonal->OnValueChanged.Add({this, [this](bool) { OnToggle(); }});
    m_toggleUsed->OnValueChanged.Add({this, [this](bool) { OnToggle(); }});
}

void UITermsKR::OnToggle()
{
    PlayButtonSound();
    // Both boxes share this handler, so they can be ticked in either order, and unticking one only
    // makes the sound.
    if (m_togglePersonal->IsOn() && m_toggleUsed->IsOn())
        Consent::Pass(Consent::Region::Korea);
}

void UITermEU::OnCreate()
{
    BindButton(m_btnPolicy, [] { WebPages::OpenPrivacyPolicy(); });
    BindButton(m_btnOK, {this, &UITermEU::OnClickOK});
    BindButton(m_btnWithdrawYes, {this, [this] { ShowWithdraw(false); }});
    BindButton(m_btnWithdrawNo, [] { Consent::Pass(Consent::Region::Europe); });
}

void UITermEU::OnClickOK()
{
    if (m_toggleAccept->IsOn())
        Consent::Pass(Consent::Region::Europe);
    else
        ShowWithdraw(true);
}

void UITermEU::ShowWithdraw(bool isShown)
{
    m_objTerm->SetActive(!isShown);
    m_objWithdraw->SetActive(isShown);
}
