/*
 * Starts the game and searches its resources, tables, translations and sources for mistakes that
 * playing might not reach. The Find functions return their faults as text, while the Check helpers
 * and CheckAssets write theirs to the log with Log::Error. CheckAssets holds it all together: it
 * waits for the loading, runs the checks, and calls the driver's CheckLog at the end. The helpers
 * for tables, keys and sounds use the game's managers, so they belong after that wait.
 */
#include "playtest/Check.h"

#include "data/tables/TableCheck.h"
#include "engine/animation/Clip.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/BuildInfo.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/resources/Xml.h"
#include "playtest/Driver.h"
#include "shell/Managers.h"
#include "shell/sound/ManagerSound.h"
#include "shell/translation/ManagerTranslate.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace {

/// What a style decides and a screen does not.
bool IsLookAttribute(const Attribute& attribute)
{
    // Sizes are known by the attribute's name, while a value that begins with '#' counts as a look
    // under whatever name it stands.
    static const std::set<std::string, std::less<>> sizes{"fontSize", "minFontSize", "textSize"};
    // A part's parameter ("$tint") is filled in by whoever uses the part.
    if (attribute.value.starts_with('$'))
        return false;
    return attribute.value.starts_with('#') || sizes.contains(attribute.name);
}

// Walks the whole tree, parents before children, and adds to the caller's list. The one-argument
// overload below supplies the list.
void FindOwnLooks(const XmlElement& element, std::vector<std::string>& faults)
{
    for (const Attribute& attribute : element.attributes) {
        if (IsLookAttribute(attribute))
            faults.push_back(fmt::format("{}:{}: <{}> picks its own {}=\"{}\": give it a style from Styles/ instead",
                                         element.source.file, element.source.line, element.tag, attribute.name,
                                         attribute.value));
    }
    for (const XmlElement& child : element.children)
        FindOwnLooks(child, faults);
}

/// Templates that only a developer sees, in English.
bool IsForDevelopers(std::string_view path)
{
    // Paths are compared without their extension, as the file check passes them.
    return path.starts_with("Developer/") || path.starts_with("UI/Samples/") || path == "UI/UICheat" ||
           path == "Scenes/Scene_DataLoad";
}

void FindWordsWithoutKey(const XmlElement& element, std::vector<std::string>& faults)
{
    // The reset list's "MAX" is written so in every language.
    static const std::set<std::string, std::less<>> sameEverywhere{"MAX"};
    // A missing attribute reads as empty text, so a missing key and key="" are treated alike
    // below. The view points into the element, which outlives it here.
    const auto valueOf = [&element](std::string_view name) {
        const auto found = std::ranges::find(element.attributes, name, &Attribute::name);
        return found == element.attributes.end() ? std::string_view() : std::string_view(found->value);
    };
    const std::string_view text = valueOf("text");
    // Two letters side by side make a word, so "x5" or "A" needs no key, while "Lv 5" does. The
    // casts matter because std::isalpha is undefined for negative char values, which bytes of
    // UTF-8 text can be.
    const auto isWord = [](char a, char b) {
        return std::isalpha(static_cast<unsigned char>(a)) && std::isalpha(static_cast<unsigned char>(b));
    };
    const bool hasWord = std::ranges::adjacent_find(text, isWord) != text.end();
    // The exception is matched against the whole text: "MAX" passes, but "MAX 5" still needs a
    // key.
    if (hasWord && !text.starts_with('$') && valueOf("key").empty() && !sameEverywhere.contains(text))
        faults.push_back(fmt::format("{}:{}: <{}> writes text=\"{}\", which reads so in every language: give it a key "
                                     "from content/translations instead",
                                     element.source.file, element.source.line, element.tag, text));
    for (const XmlElement& child : element.children)
        FindWordsWithoutKey(child, faults);
}

void CheckFiles()
{
    for (const std::string& path : Resources::List("", ".svg"))
        Sprite::Load(path).Check();
    // The clip itself is not needed; it is loaded for the sake of what loading finds.
    for (const std::string& path : Resources::List("", ".anim"))
        Clip::LoadFile(path);
    for (const std::string& path : Resources::List("", ".xml")) {
        // A part may be incomplete by itself, and is checked wherever it is used.
        if (!path.starts_with("Parts/"))
            Templates::Check(path);
        // Looks are searched under UI/ alone. A null pointer, from another folder or from a load
        // that gave nothing, skips the search.
        if (const auto screen = path.starts_with("UI/") ? XmlElement::Load(path, ".xml") : nullptr) {
            for (const std::string& fault : FindOwnLooks(*screen))
                Log::Error("{}", fault);
        }
        // Parts/ is included here, although it is skipped by the template check above: a word
        // written in a part needs a key as much as one in a screen.
        if (const auto root = IsForDevelopers(path) ? nullptr : XmlElement::Load(path, ".xml")) {
            for (const std::string& fault : FindWordsWithoutKey(*root))
                Log::Error("{}", fault);
        }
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
    // Takes the key from Translate("KEY") or SetTextKey(label, "KEY"). A comma or bracket must
    // follow the closing quote, so a key put together as "KEY_" + number is passed over. The raw
    // string needs its own delimiter, because the pattern contains )" and would otherwise end
    // there.
    const std::regex call(R"re((?:\bTranslate\(|\bSetTextKey\([^,"]+, )"(\w+)"[,)])re");
    const std::filesystem::path sources = std::filesystem::path(BuildInfo::SourceFolder) / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        if (entry.path().extension() != ".cpp")
            continue;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            // A line without a quote cannot match, and this test is much cheaper than the regular
            // expression.
            if (line.find('"') == std::string::npos)
                continue;
            for (std::sregex_iterator match(line.begin(), line.end(), call), end; match != end; ++match)
                CheckKey((*match)[1], entry.path().filename().string());
        }
    }
}

/// A source line's text as the table holds it: `\n` is a line break, `\s` a space and `\\` a backslash.
std::string Unescape(std::string_view text)
{
    static const std::map<char, char> escapes{{'n', '\n'}, {'s', ' '}, {'\\', '\\'}};
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        // The length is tested before the next character is read, so a backslash at the end stays
        // as it is. An unknown escape such as `\q` also keeps its backslash.
        const auto escape = text[i] == '\\' && i + 1 < text.size() ? escapes.find(text[i + 1]) : escapes.end();
        plain += escape == escapes.end() ? text[i] : escape->second;
        // Steps over the second character of an escape. Going left to right in pairs matters:
        // `\\n` becomes a backslash and the letter n, not a line break.
        i += escape != escapes.end();
    }
    return plain;
}

/// By key, the text of its `*` line, which every language without a line of its own shares.
std::map<std::string, std::string, std::less<>> ReadSharedTexts(const std::filesystem::path& folder)
{
    const std::regex keyLine(R"(\s*\[([^\[\]]+)\]\s*)");
    // The text is matched lazily so that trailing blanks, and the \r of Windows line ends, fall
    // outside the group.
    const std::regex sharedLine(R"(\s*\* +(.*?)[ \t\r]*)");
    std::map<std::string, std::string, std::less<>> shared;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".txt")
            continue;
        std::ifstream file(entry.path());
        // The key holds for the lines below it until the next key line, and starts empty in each
        // file.
        std::string key;
        std::smatch match;
        for (std::string line; std::getline(file, line);) {
            if (std::regex_match(line, match, keyLine))
                key = match[1];
            else if (std::regex_match(line, match, sharedLine))
                shared[key] = KeepNumbersWithWords(Unescape(match[1].str()));
        }
    }
    return shared;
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

// Reports each language whose text equals the English one, unless that sameness is declared by a
// `*` line. The table's texts are indexed by LANGUAGE_TYPE.
std::vector<std::string> FindCopiedEnglish(const TranslateTable& table, const std::filesystem::path& sources)
{
    // Placeholders are removed first, so that letters in their formats do not count as words:
    // "{0:N0}/{1}" leaves "/", which has nothing to translate.
    const std::regex argument(R"(\{\d+(?::[^{}]*)?\})");
    const auto shared = ReadSharedTexts(sources);
    std::vector<std::string> faults;
    for (const auto& [key, texts] : table) {
        const std::string& english = texts[static_cast<int>(LANGUAGE_TYPE::EN)];
        const std::string words = std::regex_replace(english, argument, "");
        // A shared line excuses the key only if it holds this very English text. If English has
        // its own line that differs, a language equal to it is still reported.
        const auto same = shared.find(key);
        if (std::ranges::none_of(words, [](unsigned char c) { return std::isalpha(c); }) ||
            (same != shared.end() && same->second == english))
            continue;
        for (int language = 0; language < LanguageCount; ++language) {
            if (language != static_cast<int>(LANGUAGE_TYPE::EN) && texts[language] == english)
                faults.push_back(
                    fmt::format("[{}] in {} is the English text copied: translate it, or put a text that is "
                                "truly the same on a * line",
                                key, static_cast<LANGUAGE_TYPE>(language)));
        }
    }
    return faults;
}

std::vector<std::string> FindOwnLooks(const XmlElement& screen)
{
    std::vector<std::string> faults;
    FindOwnLooks(screen, faults);
    return faults;
}

std::vector<std::string> FindWordsWithoutKey(const XmlElement& root)
{
    std::vector<std::string> faults;
    FindWordsWithoutKey(root, faults);
    return faults;
}

// The result is empty or holds one text, that of the PlaytestFailure that ended the run. The
// options are a copy, so choosing a new game here does not change the caller's.
std::vector<std::string> CheckAssets(DriverOptions options)
{
    options.start = Start::New;
    try {
        Driver driver(options);
        GiveConsent();
        // The tables, translations and sounds are asked of the managers below, so nothing is
        // checked until the loaded share reaches 1.
        driver.Until("the loading", [] { return Managers::GetLoadPersent() >= 1; });

        CheckFiles();
        CheckTables();
        CheckKeysInSources();
        for (const std::string& fault :
             FindCopiedEnglish(Managers::Translate()->GetTranslateTable(),
                               std::filesystem::path(BuildInfo::SourceFolder) / "content" / "translations"))
            Log::Error("{}", fault);
        CheckSoundsExist<SoundSFXType>();
        CheckSoundsExist<SoundBGMType>();
        // Has to come after the checks, whose findings are in the log and not in the returned
        // list.
        driver.CheckLog();
    } catch (const PlaytestFailure& failure) {
        return {failure.what()};
    }
    return {};
}
