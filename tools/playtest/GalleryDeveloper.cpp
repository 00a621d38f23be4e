/*
 * Opens the developer tools by name, for the dev script command and for gallery scenes alike.
 * OpenTool turns the name into a set of flags, rejects a name that sets none, and steps the game
 * once after opening. Scenes that want the download to fail switch the http service first, because
 * OpenTool opens the tool at once.
 */
#include "devtools/DeveloperTools.h"
#include "engine/base/BuildInfo.h"
#include "platform/Files.h"
#include "platform/desktop/StandIn.h"
#include "playtest/Gallery.h"
#include "playtest/Script.h"

namespace {

void OpenTool(Driver& driver, std::string_view name)
{
    const DeveloperTools tools{.tables = name == "tables",
                               .cheats = name == "cheats",
                               .frameCounter = name == "fps",
                               .freeCamera = name == "camera"};
    if (!tools.tables && !tools.cheats && !tools.frameCounter && !tools.freeCamera)
        throw PlaytestFailure("{} is none of tables, cheats, fps and camera", name);
    // The restart comes before Open, so that the tables tool comes up with no scene beneath it.
    if (tools.tables)
        driver.RestartWithoutScene();
    tools.Open();
    driver.Step();
}

} // namespace

PLAYTEST_COMMAND(dev)
{
    OpenTool(driver, words.Text());
}

GALLERY_SCENE(UICheat)
{
    OpenTool(driver, "cheats");
    driver.Tap("m_buttonCheats");
}

GALLERY_SCENE(FPSChecker)
{
    OpenTool(driver, "cheats");
    OpenTool(driver, "fps");
}

GALLERY_SCENE(SceneDataLoad)
{
    driver.SetService("http", StandInMode::fail);
    OpenTool(driver, "tables");
}

/// The downloaded tables are the build's, but for a row of pen prices without its price.
GALLERY_SCENE(SceneDataLoad_refused)
{
    const std::filesystem::path tables = driver.Options().dataFolder / "Data";
    std::filesystem::copy(std::filesystem::path(BuildInfo::GeneratedAssetFolder) / "Data", tables,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    const std::filesystem::path pens = tables / "World/01/table_sheepfold_cost.json";
    std::string text = Files::Read(pens).value_or("");
    // Renames only the first quoted cost, quotes included, hence the 6; later rows keep theirs.
    // With no match, find returns npos and replace throws std::out_of_range, which ends the scene
    // here.
    text.replace(text.find(R"("cost")"), 6, R"("price")");
    Files::Replace(pens, text);

    driver.SetService("http", StandInMode::fail);
    OpenTool(driver, "tables");
    driver.Allow("table_sheepfold_cost, row 1");
    // After the list's answer, which has its own status.
    driver.Wait(1);
    driver.Tap("m_btnDownloadData");
}
