/*
 * Turns the command line into one run of the playtest tool. The game options are shared by every
 * mode; a subcommand picks a check, gallery, campaign, soak or bench, and without one a script is
 * played. Modes that find faults hand them to a common report, which prints them and sets the exit
 * code.
 */
#include "app/CommandLine.h"
#include "playtest/Bench.h"
#include "playtest/Campaign.h"
#include "playtest/Check.h"
#include "playtest/Gallery.h"
#include "playtest/Script.h"
#include "playtest/Soak.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// The setters keep a reference to the options and run during parsing, so the options must outlive
// the parse.
void AddGameOptions(CLI::App& app, DriverOptions& options)
{
    const std::map<std::string, Start> starts{
        {"new", Start::New}, {"farm", Start::Farm}, {"midgame", Start::Midgame}, {"full", Start::Full}};
    // The map is captured by copy, since it is gone from this function by the time the setter
    // runs. The membership check turns unknown names away before the lookup.
    const auto setStart = [&options, starts](const std::string& name) { options.start = starts.at(name); };
    // Farms count from 1 on the command line and from 0 in the options: --farm 3 stores 2.
    const auto setFarm = [&options](int number) { options.farm = number - 1; };
    const auto setNow = [&options](const std::string& text) {
        const std::optional<DateTime> now = DateTime::Parse(text);
        // This is thrown while CLI11 parses, so it ends as a usage message like any other bad
        // option.
        if (!now)
            throw CLI::ValidationError("--now", "write it as 2026-03-01T09:00:00");
        options.now = *now;
    };

    app.add_option_function<std::string>("--start", setStart, "The save to begin with")->check(CLI::IsMember(starts));
    app.add_option_function<int>("--farm", setFarm, "The farm of a prepared save")->check(CLI::Range(1, 5));
    app.add_option("--data-dir", options.dataFolder, "Where the save is kept; by default a temporary folder");
    app.add_option("--locale", options.locale, "The device's language and country")->capture_default_str();
    app.add_option("--language", options.language, "A language chosen in the settings, such as SC or TC");
    AddSizeOption(app, options.width, options.height);
    app.add_option("--seed", options.seed, "Seeds the game's chance")->capture_default_str();
    app.add_option_function<std::string>("--now", setNow, "The device's clock at the start");
}

void PlayScript(const DriverOptions& options, const std::string& path)
{
    Driver driver(options);
    std::ifstream file(path);
    // With no path the file stream stays unopened and unused, and the script is read from standard
    // input under the name "input".
    Script(driver, std::cout).Run(path.empty() ? std::cin : file, path.empty() ? "input" : path);
    driver.Quit();
}

// Faults go to standard error, one a line, apart from the figures that runs print to standard
// output. A single fault makes the exit code a failure.
int Report(const std::vector<std::string>& faults)
{
    for (const std::string& fault : faults)
        std::cerr << fault << '\n';
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// "1,4" as {1, 4}.
std::vector<int> ReadMarks(const std::string& list)
{
    std::vector<int> marks;
    std::istringstream in(list);
    for (std::string mark; std::getline(in, mark, ',');)
        marks.push_back(std::stoi(mark));
    return marks;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("Plays Cloverfold with no window, on virtual clocks. See docs/testing.md.", "playtest");
    // Lets game options follow a subcommand's name, as in "soak --seed 5". Subcommands inherit
    // this when they are added, so it must be set before them.
    app.fallthrough();
    DriverOptions options;
    AddGameOptions(app, options);
    bool isVerbose = false;
    app.add_flag("--verbose", isVerbose, "Shows the game's whole log");
    std::string script;
    app.add_option("script", script, "The script to play; by default standard input")->check(CLI::ExistingFile);

    const CLI::App* check = app.add_subcommand("check", "Loads every asset and follows every reference");

    CLI::App* gallery = app.add_subcommand("gallery", "Writes a picture of every screen");
    std::filesystem::path folder;
    // Both gallery and bench fill this list through their own --only.
    std::vector<std::string> only;
    gallery->add_option("folder", folder, "Where the pictures go")->required();
    gallery->add_option("--only", only, "Only the scenes whose names begin so")->delimiter(',');

    CLI::App* bench = app.add_subcommand("bench", "Measures speed and memory");
    bench->add_option("--only", only, "Only these: opening, drawing, scrolling, flinging, stepping, saving, heap")
        ->delimiter(',');
    std::vector<std::string> scenes;
    bench->add_option("--scenes", scenes, "Opens only the scenes whose names begin so")->delimiter(',');

    CLI::App* campaign =
        app.add_subcommand("campaign", "Plays a new game without ads or purchases, and checks its pace");
    CampaignOptions campaignOptions;
    campaign->add_option("--farms", campaignOptions.farms, "How many farms to finish")->check(CLI::Range(1, 5));
    campaign->add_option("--played-minutes", campaignOptions.playedMinutes, "Stops after this much play");
    campaign->add_flag("--resets", campaignOptions.takesResets,
                       "Resets a farm when a visit begins with the gold for it");
    campaign->add_option("--most-resets", campaignOptions.mostResets, "With --resets, the most that each farm takes")
        ->check(CLI::Range(0, 5));
    std::string failingMarks;
    campaign->add_option("--fail-on", failingMarks, "The marks that fail the run, such as 1,4; the rest are printed");

    CLI::App* soak =
        app.add_subcommand("soak", "Kills the game around purchases and save points, and counts the losses");
    int kills = 200;
    soak->add_option("--kills", kills, "How many times to kill it")->capture_default_str();

    // Returns from main on a bad option or a call for help, so nothing below runs on half-read
    // options.
    CLI11_PARSE(app, argc, argv);
    Log::SetShownLevel(isVerbose ? Log::Level::Debug : Log::Level::Warning);

    try {
        if (check->parsed())
            return Report(CheckAssets(options));
        if (gallery->parsed())
            return Report(Gallery::Write(folder, options, only));
        if (campaign->parsed()) {
            // Without --fail-on the marks keep the value that CampaignOptions gives them.
            if (!failingMarks.empty())
                campaignOptions.failingMarks = ReadMarks(failingMarks);
            return Report(RunCampaign(options, campaignOptions, std::cout));
        }
        if (soak->parsed())
            return Report(RunSoak(options, kills, std::cout));
        // Neither a bench nor a script returns a list of faults. Unless one throws, main runs off
        // its end, which counts as success.
        if (bench->parsed())
            RunBench(options, only, scenes, std::cout);
        else
            PlayScript(options, script);
    } catch (const std::runtime_error& failure) {
        // A runtime error that stops a run is reported as its one fault, so the exit code shows it
        // too.
        return Report({failure.what()});
    }
}
