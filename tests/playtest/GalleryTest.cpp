/*
 * Checks how a scene's country and a chosen language act on the device's settings.
 */
#include "playtest/Gallery.h"
#include "playtest/Driver.h"
#include "shell/Managers.h"
#include "shell/translation/ManagerTranslate.h"

#include <gtest/gtest.h>

TEST(GalleryTest, AConsentSceneMovesTheDeviceAndKeepsItsLanguage)
{
    // The country replaces just the region: th_TH with KR becomes th_KR.
    const GalleryScene terms{.name = "UITerms", .country = "KR"};
    EXPECT_EQ(Gallery::OptionsFor(terms, {.locale = "th_TH"}).locale, "th_KR");
    EXPECT_EQ(Gallery::OptionsFor({.name = "UIShop"}, {.locale = "th_TH"}).locale, "th_TH");
}

TEST(GalleryTest, ALanguageChosenInTheSettingsOutranksTheDevices)
{
    Driver driver({.locale = "zh_TW", .language = "TC"});
    // The language is not settled at once, so frames run until it is.
    driver.Until("a language", [] { return Managers::Translate()->HasLanguage(); });
    EXPECT_EQ(Managers::Translate()->GetLanguageType(), LANGUAGE_TYPE::TC);
}
