#include "playtest/Gallery.h"
#include "shell/Managers.h"
#include "shell/scenes/LoadingScreen.h"
#include "shell/scenes/ManagerScene.h"

namespace {

void PlayUntil(Driver& driver, std::string_view screen)
{
    GiveConsent();
    driver.Until(screen);
}

} // namespace

GALLERY_SCENE(UIIntro, .start = Start::New, .settleSeconds = 2)
{
    driver.Until("UIIntro");
}

GALLERY_SCENE(UITerms, .start = Start::New, .country = "GB", .settleSeconds = 2)
{
    driver.Until("UITerms");
}

GALLERY_SCENE(UITerms_withdraw, .start = Start::New, .country = "DE", .settleSeconds = 2)
{
    driver.Until("UITerms");
    driver.Tap("m_btnOK");
}

GALLERY_SCENE(UITerms_korean, .start = Start::New, .country = "KR", .settleSeconds = 2)
{
    driver.Until("UITerms");
}

GALLERY_SCENE(UITitle, .start = Start::New, .settleSeconds = 1.5)
{
    PlayUntil(driver, "UITitle");
}

GALLERY_SCENE(UIIntroCartoon, .start = Start::New, .settleSeconds = 9.3)
{
    PlayUntil(driver, "UIIntroCartoon");
}

GALLERY_SCENE(UIIntroCartoon_dialogue, .start = Start::New, .settleSeconds = 20)
{
    PlayUntil(driver, "UIIntroCartoon");
}

GALLERY_SCENE(UITipLoading, .settleSeconds = 1.8)
{
    Managers::Scene()->OpenTipLoading()->StartLoading(3, {});
}
