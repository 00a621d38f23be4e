/*
 * Photographs registered scenes, one game per scene, and gathers what is wrong with them as lines
 * of text. Scenes register themselves in a shared map; Write walks it, and Photograph sets each
 * chosen scene up, lets it settle, saves the picture and then checks labels and tap targets. A
 * failing scene becomes a fault, so the others still run.
 */
#include "playtest/Gallery.h"

#include "engine/base/BuildInfo.h"
#include "engine/resources/Resources.h"
#include "engine/text/Text.h"
#include "playtest/Clearance.h"
#include "playtest/LabelCheck.h"
#include "playtest/Script.h"
#include "playtest/Sight.h"
#include "shell/screens/BaseUI.h"

#include <algorithm>
#include <map>
#include <ranges>

namespace {

constexpr int FarmCount = 5;

std::map<std::string, GalleryScene> FarmScenes()
{
    std::map<std::string, GalleryScene> scenes;
    for (int farm = 0; farm < FarmCount; ++farm) {
        // Names count from one and farms from zero: farm 0 is "farm-1".
        const std::string name = fmt::format("farm-{}", farm + 1);
        scenes[name] = {.name = name, .setUp = [](Driver&) {}, .farm = farm, .settleSeconds = 8};
    }
    return scenes;
}

std::map<std::string, GalleryScene>& AllScenes()
{
    // Built on first use, because GALLERY_SCENE registers during static initialization, whose
    // order between source files is not fixed.
    static std::map<std::string, GalleryScene> scenes = FarmScenes();
    return scenes;
}

void FindBadLabels(const GalleryScene& scene, std::vector<std::string>& faults)
{
    // Read once and shared by all scenes of the run.
    static const std::vector<std::string> phrases = LabelCheck::ReadPhrases(
        std::filesystem::path(BuildInfo::SourceFolder) / "content" / "translations" / "phrases.words");
    for (const Text* label : Sight::Labels()) {
        for (const std::string& fault : LabelCheck::Faults(*label, phrases))
            faults.push_back(
                fmt::format("{}: \"{}\" {} ({})", scene.name, Sight::Read(*label), fault, label->GetNode()->GetPath()));
    }
}

void Photograph(const GalleryScene& scene, const std::filesystem::path& folder, const DriverOptions& options,
                std::vector<std::string>& faults)
{
    try {
        Driver driver(Gallery::OptionsFor(scene, options));
        scene.setUp(driver);
        driver.Wait(scene.settleSeconds);
        driver.Screenshot(folder / (scene.name + ".png"));
        FindBadLabels(scene, faults);
        for (const std::string& fault : Clearance::FindCoveredTarget())
            faults.push_back(scene.name + ": " + fault);
        // The sweep is handed the driver, so it comes after the checks that read the screen as
        // photographed.
        for (const std::string& fault : Clearance::SweepFarm(driver))
            faults.push_back(scene.name + ": " + fault);
    } catch (const PlaytestFailure& failure) {
        faults.push_back(scene.name + ": " + failure.what());
    }
}

void FindScreensWithoutScene(std::vector<std::string>& faults)
{
    for (const std::filesystem::path path : Resources::List("UI", ".xml")) {
        const std::string name = path.filename();
        const ComponentRegistry::Factory factory = ComponentRegistry::Find(name);
        // An instance is made just to learn whether the class is a screen. The scene must bear the
        // exact name; one with a suffix does not count.
        if (factory && dynamic_cast<BaseUI*>(factory().get()) && !AllScenes().contains(name))
            faults.push_back(name + " has no GALLERY_SCENE");
    }
}

} // namespace

DriverOptions Gallery::OptionsFor(const GalleryScene& scene, DriverOptions options)
{
    options.start = scene.start;
    options.farm = scene.farm;
    if (!scene.country.empty())
        options.locale = options.locale.substr(0, options.locale.find('_')) + '_' + scene.country;
    return options;
}

bool Gallery::Register(GalleryScene scene)
{
    const std::string name = scene.name;
    // The name is copied first because the scene is moved. A name already taken keeps its first
    // scene and returns false.
    return AllScenes().emplace(name, std::move(scene)).second;
}

std::vector<GalleryScene> Gallery::Scenes()
{
    const auto scenes = std::views::values(AllScenes());
    return {scenes.begin(), scenes.end()};
}

std::vector<std::string> Gallery::Write(const std::filesystem::path& folder, const DriverOptions& options,
                                        const std::vector<std::string>& only)
{
    std::vector<std::string> faults;
    bool foundAny = false;
    for (const auto& [name, scene] : AllScenes()) {
        // Matches by prefix, so "UIShop" also takes "UIShop_sale".
        if (only.empty() || std::ranges::any_of(only, [&](const auto& start) { return name.starts_with(start); })) {
            foundAny = true;
            Photograph(scene, folder, options, faults);
        }
    }
    if (!foundAny)
        faults.emplace_back("no scene has such a name");
    // A partial run does not look for screens without a scene.
    if (only.empty())
        FindScreensWithoutScene(faults);
    return faults;
}

PLAYTEST_COMMAND(open)
{
    const auto scene = AllScenes().find(words.Text());
    if (scene == AllScenes().end())
        throw PlaytestFailure("there is no GALLERY_SCENE of that name");
    // Runs in the game at hand, so the scene's own start, farm and country do not apply.
    scene->second.setUp(driver);
    driver.Wait(scene->second.settleSeconds);
}
