#include "core/UtilJson.h"
#include "engine/base/BuildInfo.h"
#include "platform/Platform.h"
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

/// For one game, the tables are read from the data folder's download folder, which holds the texts and nothing else.
struct TablesThatCannotBeRead {
    TablesThatCannotBeRead()
    {
        const std::filesystem::path texts = "Data/Game/Contents/table_translate.json";
        std::filesystem::create_directories((Platform::GetDataFolder() / texts).parent_path());
        std::filesystem::copy_file(BuildInfo::GeneratedAssetFolder / texts, Platform::GetDataFolder() / texts,
                                   std::filesystem::copy_options::overwrite_existing);
        UtilJson::UseDownloadedData(Platform::GetDataFolder());
    }
    ~TablesThatCannotBeRead() { UtilJson::UseBuildData(); }
};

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

/// What a player is told when a table of the game is missing or lacks a value that the game reads.
GALLERY_SCENE(UITitle_tablesUnreadable, .start = Start::New, .settleSeconds = 1.5)
{
    PlayUntil(driver, "UITitle");
    driver.Allow("No File = ");
    Engine::Service<TablesThatCannotBeRead>();
    driver.Until("UINoticePopup");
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
