#pragma once

#include <filesystem>

class AdService;
class AnalyticsService;
class AttributionService;
class Device;
class GameServices;
class HttpClient;
class NativeBridge;
class Preferences;
class PushService;
class ShareSheet;
class SocialService;
class StoreService;

/// The one place that hands out the world outside the game: `Platform::GetPreferences().GetInt("Push", 1)`.
/// The application installs a DesktopPlatform before anything else starts; a test holds a TestPlatform.
class Platform {
public:
    /// What a platform provides. Whoever installs the services owns them.
    struct Services {
        std::filesystem::path dataFolder;
        Preferences* preferences = nullptr;
        Device* device = nullptr;
        NativeBridge* nativeBridge = nullptr;
        HttpClient* http = nullptr;
        AdService* ads = nullptr;
        StoreService* store = nullptr;
        GameServices* gameServices = nullptr;
        AnalyticsService* analytics = nullptr;
        AttributionService* attribution = nullptr;
        PushService* push = nullptr;
        SocialService* social = nullptr;
        ShareSheet* shareSheet = nullptr;
    };

    /// Makes the services the current ones for as long as it lives.
    explicit Platform(Services services);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    /// Where the game keeps its files: preferences, downloaded tables, receipts.
    static const std::filesystem::path& GetDataFolder();
    static Preferences& GetPreferences();
    static Device& GetDevice();
    static NativeBridge& GetNativeBridge();
    static HttpClient& GetHttp();
    static AdService& GetAds();
    static StoreService& GetStore();
    static GameServices& GetGameServices();
    static AnalyticsService& GetAnalytics();
    static AttributionService& GetAttribution();
    static PushService& GetPush();
    static SocialService& GetSocial();
    static ShareSheet& GetShareSheet();

private:
    Services m_services;
    const Services* m_previous;
};
