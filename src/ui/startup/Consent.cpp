/*
 * Decides whether a region's consent is still due, and records that it was passed. It is due while
 * the region's stored flag is zero and the device's country code matches. Pass writes the same key
 * that the checks read.
 */
#include "ui/startup/Consent.h"

#include "core/UtilSaveLoad.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "shell/Managers.h"
#include "shell/scenes/ManagerScene.h"
#include "shell/services/NativeManager.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Codes are compared as exact upper-case text, so a country that is not listed gets no European
// panel.
constexpr auto EuropeanCountries = std::to_array<std::string_view>(
    {"GR", "NL", "DK", "DE", "LV", "RO", "LU", "LT", "MT", "BE", "BG", "SE", "ES", "SK",
     "SI", "IE", "EE", "GB", "AT", "IT", "CZ", "HR", "CY", "PT", "PL", "FR", "FI", "HU"});

std::string KeyOf(Consent::Region region)
{
    return UtilSaveLoad::GetSaveKey(region == Consent::Region::Korea ? "Term_KR" : "Term_EU");
}

bool IsPassed(Consent::Region region)
{
    return Platform::GetPreferences().GetInt(KeyOf(region)) != 0;
}

} // namespace

bool Consent::CheckKrTerm()
{
    return !IsPassed(Region::Korea) && NativeManager::GetCountryCode() == "KR";
}

bool Consent::CheckEUTerm()
{
    return !IsPassed(Region::Europe) && std::ranges::count(EuropeanCountries, NativeManager::GetCountryCode()) > 0;
}

void Consent::Pass(Region region)
{
    // Stored before the scene changes, so the next check for this region already finds it passed.
    Platform::GetPreferences().SetInt(KeyOf(region), 1);
    Managers::Scene()->LoadScene(SceneType::Scene_Title);
}
