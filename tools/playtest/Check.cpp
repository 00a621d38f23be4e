#include "playtest/Check.h"

#include "data/tables/TableCheck.h"
#include "engine/animation/Clip.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/BuildInfo.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "playtest/Driver.h"
#include "shell/Managers.h"
#include "shell/sound/ManagerSound.h"
#include "shell/translation/ManagerTranslate.h"

#include <fstream>
#include <regex>

namespace {

void CheckFiles()
{
    for (const std::string& path : Resources::List("", ".svg"))
        Sprite::Load(path).Check();
    for (const std::string& path : Resources::List("", ".anim"))
        Clip::LoadFile(path);
    for (const std::string& path : Resources::List("", ".xml")) {
        // A part may be incomplete by itself, and is checked wherever it is used.
        if (!path.starts_with("Parts/"))
            Templates::Check(path);
    }
    for (const std::string& path : Resources::List("", ".ogg")) {
        if (AudioClip::Load(path).Length() <= 0)
            Log::Error("The sound {} is empty", path);
    }
}

void CheckKey(const std::string& key, std::string_view user)
{
    if (!Managers::Translate()->HasKey(key))
        Log::Error("{} names the text [{}], which is not under content/translations", user, key);
}

void CheckTables()
{
    const TableCheck tables = TableCheck::Run();
    for (const std::string& fault : tables.faults)
        Log::Error("{}", fault);
    for (const std::string& key : tables.translationKeys)
        CheckKey(key, "A table");
    for (const std::string& path : tables.picturePaths) {
        if (!Sprite::Load(path))
            Log::Error("A table names the picture {}, which does not exist", path);
    }
}

/// Finds the keys that the code writes out in a call, also on paths that no test takes.
void CheckKeysInSources()
{
    const std::regex call(R"re((?:\bTranslate\(|\bSetTextKey\([^,"]+, )"(\w+)"[,)])re");
    const std::filesystem::path sources = std::filesystem::path(BuildInfo::SourceFolder) / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        if (entry.path().extension() != ".cpp")
            continue;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            if (line.find('"') == std::string::npos)
                continue;
            for (std::sregex_iterator match(line.begin(), line.end(), call), end; match != end; ++match)
                CheckKey((*match)[1], entry.path().filename().string());
        }
    }
}

template <NamedEnum Sound>
void CheckSoundsExist()
{
    for (const Sound sound : EnumValues<Sound>()) {
        if (!Managers::Sound()->GetAudioClip(sound))
            Log::Error("{}::{} has no sound file", EnumTypeName<Sound>(), sound);
    }
}

} // namespace

std::vector<std::string> CheckAssets(DriverOptions options)
{
    options.start = Start::New;
    try {
        Driver driver(options);
        GiveConsent();
        driver.Until("the loading", [] { return Managers::GetLoadPersent() >= 1; });

        CheckFiles();
        CheckTables();
        CheckKeysInSources();
        CheckSoundsExist<SoundSFXType>();
        CheckSoundsExist<SoundBGMType>();
        driver.CheckLog();
    } catch (const PlaytestFailure& failure) {
        return {failure.what()};
    }
    return {};
}
