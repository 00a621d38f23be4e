#include "devtools/DeveloperTools.h"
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
