#include "app/Application.h"
#include "app/CommandLine.h"
#include "engine/base/BuildInfo.h"

#include <iostream>

int main(int argc, char** argv)
{
    ApplicationOptions options;
    CLI::App app("Cloverfold, an idle sheep farm. Its language follows LC_ALL, LC_MESSAGES or LANG.", "cloverfold");
    app.set_version_flag("--version", std::string("Cloverfold ") + BuildInfo::Version);
    app.add_option("--data-dir", options.dataFolder, "Where the save is kept; by default in the XDG data folder")
        ->option_text("DIR");
    AddSizeOption(app, options.width, options.height);
    CLI11_PARSE(app, argc, argv);

    try {
        Application(options).Run();
    } catch (const std::runtime_error& failure) {
        std::cerr << "cloverfold: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
