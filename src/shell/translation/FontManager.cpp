/*
 * Turns a language into its tag for the text engine, and ignores a value outside the enum's range.
 */
#include "shell/translation/FontManager.h"

#include "engine/text/Text.h"

#include <array>

void FontManager::ChangeFont(LANGUAGE_TYPE language)
{
    // Indexed by the enum's value, so the order must follow LANGUAGE_TYPE.
    static constexpr std::array<const char*, LanguageCount> Tags = {
        "ko", "en", "ja", "fr", "ru", "pt", "de", "es", "th", "it", "id", "zh-cn", "zh-tw", "ar", "ms", "tr"};
    if (IsLanguage(language))
        Text::SetLanguage(Tags[static_cast<int>(language)]);
}
