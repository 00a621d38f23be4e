/*
 * Reports the app's activation when the social service is already initialised, and otherwise
 * initialises it.
 */
#include "shell/services/SocialManager.h"

#include "platform/Platform.h"
#include "platform/SocialService.h"

void SocialManager::Init()
{
    SocialService& social = Platform::GetSocial();
    if (social.IsInitialized())
        social.ActivateApp();
    else
        social.Initialize();
}
