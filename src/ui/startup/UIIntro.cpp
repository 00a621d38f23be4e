/*
 * Shows the logo, settles the notification permission and chooses the next scene. All of it runs
 * in order in the one routine ShowLogo, which OnStart begins.
 */
#include "ui/startup/UIIntro.h"

#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "shell/Managers.h"
#include "shell/scenes/ManagerScene.h"
#include "shell/sound/ManagerSound.h"
#include "ui/startup/Consent.h"

REGISTER_COMPONENT(UIIntro);

namespace {

constexpr double LingerSeconds = 2;
/// Unlike the save's keys, this one has no prefix.
constexpr const char* PermissionAskedKey = "PushPermission";

} // namespace

void UIIntro::OnStart()
{
    StartRoutine(ShowLogo());
}

Routine UIIntro::ShowLogo()
{
    m_animatorLogo->Play("Logo");
    PlaySound(SoundSFXType::BrindlowJingle);
    // The length is read after Play, so that it can be the logo's. A clip of 3 seconds holds the
    // screen for 5.
    co_await Seconds(m_animatorLogo->CurrentLength() + LingerSeconds);

    CheckPermission();
    const bool needsConsent = Consent::CheckKrTerm() || Consent::CheckEUTerm();
    Managers::Scene()->LoadScene(needsConsent ? SceneType::Scene_Terms : SceneType::Scene_Title);
}

void UIIntro::CheckPermission()
{
    Preferences& preferences = Platform::GetPreferences();
    if (Platform::GetDevice().HasNotificationPermission() || preferences.GetInt(PermissionAskedKey) != 0)
        return;
    // Stored before the request, so a player who refuses, or closes the game at the prompt, is not
    // asked again.
    preferences.SetInt(PermissionAskedKey, 1);
    Platform::GetDevice().RequestNotificationPermission();
}
