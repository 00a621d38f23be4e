/*
 * Turns the command line into application options, builds the application, opens the developer
 * tools and runs the game until it quits. A standard exception from building or running ends in an
 * error box and a failing exit code.
 */
#include "app/Application.h"
#include "app/CommandLine.h"
#include "devtools/DeveloperTools.h"
#include "engine/base/BuildInfo.h"
#include "engine/render/ErrorBox.h"
#include "platform/desktop/DesktopPlatform.h"

namespace {

void AddDeveloperOptions(CLI::App& app, DeveloperTools& tools)
{
    CLI::Option_group* group = app.add_option_group("Developer tools");
    group->add_flag("--tables", tools.tables, "Begin with the table download");
    group->add_flag("--cheats", tools.cheats, "Show a button that opens the cheat panel");
    group->add_flag("--fps", tools.frameCounter, "Show the frame counter");
    group->add_flag("--free-camera", tools.freeCamera, "Move over the farm with the free camera");
}

} // namespace

int main(int argc, char** argv)
{
    ApplicationOptions options;
    options.rasterFolder = DesktopPlatform::GetCacheFolder() / "pictures";
    options.spreadsOpenings = true;
    CLI::App app("Cloverfold, an idle sheep farm. Its language follows LC_ALL, LC_MESSAGES or LANG.", "cloverfold");
    app.set_version_flag("--version", std::string("Cloverfold ") + BuildInfo::Version);
    app.add_option("--data-dir", options.dataFolder, "Where the save is kept; by default in the XDG data folder")
        ->option_text("DIR");
    AddSizeOption(app, options.width, options.height);
    DeveloperTools tools;
    // When this is false the options are not registered, so the parser rejects them and the tools
    // keep their defaults.
    if (CLOVERFOLD_DEVELOPER)
        AddDeveloperOptions(app, tools);
    // Returns from main for --help, --version and bad arguments, before a window is made.
    CLI11_PARSE(app, argc, argv);
    // Has to follow the parsing, which sets the flag.
    if (tools.tables)
        options.firstScene = ApplicationOptions::NoScene;

    try {
        Application application(options);
        // The constructor has made the engine and the root scene by now, and Run does not return
        // until the game quits.
        tools.Open();
        application.Run();
    } catch (const std::exception& failure) {
        // Started from a desktop menu, the player has no terminal: the box is what they see.
        ErrorBox::Report("cloverfold", failure.what());
        return EXIT_FAILURE;
    }
}
