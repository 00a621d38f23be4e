#include "playtest/Check.h"

#include "engine/animation/Clip.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "playtest/Driver.h"
#include "shell/Managers.h"
#include "shell/sound/ManagerSound.h"
#include "shell/translation/ManagerTranslate.h"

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
        CheckSoundsExist<SoundSFXType>();
        CheckSoundsExist<SoundBGMType>();
        driver.CheckLog();
    } catch (const PlaytestFailure& failure) {
        return {failure.what()};
    }
    return {};
}
