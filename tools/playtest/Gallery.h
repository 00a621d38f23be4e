#pragma once

#include "playtest/Driver.h"

#include <filesystem>
#include <string>
#include <vector>

/// One picture of the gallery: a screen as a player would meet it.
struct GalleryScene {
    /// The screen's class, with a suffix after "_" for further pictures of the same screen.
    std::string name;
    std::function<void(Driver&)> setUp;
    Start start = Start::Midgame;
    int farm = 0;
    /// Overrides the country of the gallery's locale and keeps its language, for what shows in some countries only.
    std::string country;
    /// How long the game plays between the set-up and the picture.
    double settleSeconds = 1;
};

namespace Gallery {

/// The game that a scene is photographed in: its start, farm and country over the gallery's own.
DriverOptions OptionsFor(const GalleryScene& scene, DriverOptions options);
bool Register(GalleryScene scene);
std::vector<GalleryScene> Scenes();
/// Plays each scene in a game of its own and writes `folder`/<name>.png. With `only`, it takes the scenes whose names
/// begin with one of those. Returns the faults: failed scenes, bad labels, and screens that have no scene.
std::vector<std::string> Write(const std::filesystem::path& folder, const DriverOptions& options,
                               const std::vector<std::string>& only);

} // namespace Gallery

/// Adds a scene, in any file of this folder: `GALLERY_SCENE(UIShop) { OpenUI<UIShop>(); }`. The body sees `driver`.
/// Further fields follow the name: `GALLERY_SCENE(UIWorldMap_reset, .start = Start::Full)`.
#define GALLERY_SCENE(Name, ...)                                                                                       \
    static void SetUp_##Name(Driver&);                                                                                 \
    [[maybe_unused]] static const bool isScene_##Name =                                                                \
        Gallery::Register({.name = #Name, .setUp = SetUp_##Name __VA_OPT__(, ) __VA_ARGS__});                          \
    static void SetUp_##Name([[maybe_unused]] Driver& driver)
