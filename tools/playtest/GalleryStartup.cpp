#include "playtest/Gallery.h"
#include "shell/Managers.h"
#include "shell/scenes/LoadingScreen.h"
#include "shell/scenes/ManagerScene.h"

GALLERY_SCENE(UITitle, .start = Start::New, .settleSeconds = 1.3)
{
    GiveConsent();
    driver.Until("UITitle");
}

GALLERY_SCENE(UITipLoading, .settleSeconds = 1.8)
{
    Managers::Scene()->OpenTipLoading()->StartLoading(3, {});
}
