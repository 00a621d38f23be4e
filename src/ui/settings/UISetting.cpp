/*
 * Drives the settings popup and the tiles in it. Configure reads from a tile's attributes which
 * case it stands for, and the switches on m_type then pick the service to ask or to change.
 * Configure has to run before OnCreate, which chooses its event subscriptions by that type. Clicks
 * and service events both end in CallbackChangeValue, which reads the state again and sets the
 * toggle to it.
 */
#include "ui/settings/UISetting.h"

#include "engine/base/BuildInfo.h"
#include "engine/scene/Attributes.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "shell/Managers.h"
#include "shell/services/GameServiceManager.h"
#include "shell/services/PushMessagingManager.h"
#include "shell/services/ShareManager.h"
#include "shell/services/WebPages.h"
#include "shell/sound/ManagerSound.h"
#include "shell/translation/ManagerTranslate.h"
#include "ui/settings/UILoading.h"

REGISTER_COMPONENT(UISettingCheckButton);
REGISTER_COMPONENT(UISettingClickButton);
REGISTER_COMPONENT(UISetting);

namespace {

// Login starts only if the waiting screen has opened, because its answer is bound to that screen.
// No timeout callback is given, so a sign-in that takes too long just loses the screen, without a
// message.
void SignInOrOut()
{
    GameServiceManager& services = *GameServiceManager::Instance();
    if (services.IsLogin())
        services.Logout();
    else if (UILoading* waiting = UILoading::Show())
        services.Login({waiting, &UILoading::CloseSelf});
}

} // namespace

void UISettingCheckButton::Configure(const Attributes& attributes)
{
    using enum BUTTON_TYPE;
    attributes.ReadChoice("type", m_type, {{"SFX", SFX}, {"BGM", BGM}, {"GPGS_LOGIN", GPGS_LOGIN}, {"PUSH", PUSH}});
}

void UISettingCheckButton::OnCreate()
{
    m_btn->OnValueChanged.Add({this, &UISettingCheckButton::OnClick});
    if (m_type == BUTTON_TYPE::GPGS_LOGIN)
        GameServiceManager::Instance()->AddEventChangeLogin({this, &UISettingCheckButton::CallbackChangeValue});
    if (m_type == BUTTON_TYPE::PUSH)
        PushMessagingManager::Instance()->AddSubEvent({this, &UISettingCheckButton::CallbackChangeValue});
    CallbackChangeValue();
}

bool UISettingCheckButton::GetValue() const
{
    switch (m_type) {
    case BUTTON_TYPE::SFX:
        return !Managers::Sound()->GetMuteSFX();
    case BUTTON_TYPE::BGM:
        return !Managers::Sound()->GetMuteBGM();
    case BUTTON_TYPE::GPGS_LOGIN:
        return GameServiceManager::Instance()->IsLogin();
    case BUTTON_TYPE::PUSH:
        return PushMessagingManager::Instance()->GetSubState();
    }
    // Reached only by a value outside the enum, since the four cases return.
    return true;
}

void UISettingCheckButton::OnClick()
{
    PlayButtonSound();
    // Taken from the service before anything changes. The sound setters expect a mute flag, the
    // opposite of on, so wasOn fits as it is: with effects on, wasOn is true and they get muted.
    const bool wasOn = GetValue();
    switch (m_type) {
    case BUTTON_TYPE::SFX:
        Managers::Sound()->ChangeSoundOptionSFXMute(wasOn);
        break;
    case BUTTON_TYPE::BGM:
        Managers::Sound()->ChangeSoundOptionBGMMute(wasOn);
        break;
    case BUTTON_TYPE::GPGS_LOGIN:
        SignInOrOut();
        break;
    case BUTTON_TYPE::PUSH:
        PushMessagingManager::Instance()->ChangeSub();
        break;
    }
    // A sign-in may still be under way here. The toggle then goes back to off, and the login event
    // corrects it later.
    CallbackChangeValue();
}

void UISettingClickButton::Configure(const Attributes& attributes)
{
    using enum TYPE;
    attributes.ReadChoice("type", m_type,
                          {{"LANGUAGE", LANGUAGE}, {"FACEBOOK", FACEBOOK}, {"SHARE", SHARE}, {"RATE", RATE}});
}

void UISettingClickButton::OnClick()
{
    switch (m_type) {
    case TYPE::LANGUAGE:
        Managers::Translate()->ChangeNextLanguage();
        break;
    case TYPE::FACEBOOK:
        WebPages::OpenSocialPage();
        break;
    case TYPE::SHARE:
        ShareManager::Instance()->ShareText("", WebPages::GetInstallLink());
        break;
    case TYPE::RATE:
        WebPages::OpenStorePage();
        break;
    }
}

void UISetting::OnCreate()
{
    BindButton(m_btnClose, {this, &UISetting::CloseSelf});
    BindButton(m_btnPrivateTerm, WebPages::OpenPrivacyPolicy);
    BindButton(m_btnUseTerm, WebPages::OpenTermsOfService);
    const char* platform = Platform::GetDevice().IsAndroid() ? "Android" : "iOS";
    m_textVersion->SetText(Format("{0} version {1}", platform, BuildInfo::Version));
}
