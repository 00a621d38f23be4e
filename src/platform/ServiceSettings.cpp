/*
 * Turns the JSON asset into ServiceSettings. Load runs at the first call of Get, and its result,
 * even an empty one, serves the rest of the run. GetID then picks an id by the platform that the
 * current Device names.
 */
#include "platform/ServiceSettings.h"

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "platform/Device.h"
#include "platform/Platform.h"

#include <nlohmann/json.hpp>

// The JSON keys are the field names. Every listed key is required: a single missing one throws,
// and Load then gives up the whole settings.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AdsIds, ios_ID, aos_ID)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AdsSetting, IsEnableLog, mediationSdkKey, bannerID, interstitialID, rewardID,
                                   testDeviceIDs)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(WebAddresses, privacyPolicy, termsOfService, socialPage, installLink, appStorePage,
                                   tableList, tableRoot)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ServiceSettings, applicationId, ads, addresses)

namespace {

ServiceSettings Load()
{
    try {
        // The conversion to ServiceSettings also happens inside the try, so a missing key or a
        // wrong type is caught like bad syntax.
        return nlohmann::json::parse(Resources::ReadText("ServiceSettings", ".json").value_or(""));
    } catch (const nlohmann::json::exception& failure) {
        Log::Error("ServiceSettings.json cannot be read: {}", failure.what());
        return {};
    }
}

} // namespace

const std::string& AdsIds::GetID() const
{
    return Platform::GetDevice().IsAndroid() ? aos_ID : ios_ID;
}

const ServiceSettings& ServiceSettings::Get()
{
    static const ServiceSettings settings = Load();
    return settings;
}
