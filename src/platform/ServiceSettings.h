#pragma once

#include <string>
#include <vector>

/// An ad unit's id on each platform.
struct AdsIds {
    std::string ios_ID;
    std::string aos_ID;

    const std::string& GetID() const;
};

struct AdsSetting {
    bool IsEnableLog = false;
    std::string mediationSdkKey;
    std::vector<AdsIds> bannerID;
    std::vector<AdsIds> interstitialID;
    std::vector<AdsIds> rewardID;
    std::vector<std::string> testDeviceIDs;
};

struct WebAddresses {
    std::string privacyPolicy;
    std::string termsOfService;
    std::string socialPage;
    std::string installLink;
    std::string appStorePage;
    /// For the developers' table download: the list of files, and what their addresses start with.
    std::string tableList;
    std::string tableRoot;
};

/// The build's service ids and web addresses, from the asset ServiceSettings.json.
struct ServiceSettings {
    std::string applicationId;
    AdsSetting ads;
    WebAddresses addresses;

    /// Empty, with an error logged, when the asset is missing or malformed.
    static const ServiceSettings& Get();
};
