/*
 * Loads the translation table, keeps the player's language and looks texts up by key. LoadAsync
 * reads the table first and then picks a language through ChangeLanguage, which stores the choice,
 * switches the fonts and tells the listeners. Spacing around numbers is settled once, while the
 * table is read, whereas Arabic is reshaped at each lookup in FindText. ReadTable and FindText are
 * static and share no state with the manager, so a caller can use them with a table of its own.
 */
#include "shell/translation/ManagerTranslate.h"

#include <regex>

#include "core/UtilJson.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/text/Text.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "shell/Managers.h"
#include "shell/services/NativeManager.h"
#include "shell/translation/FontManager.h"

namespace {

constexpr const char* TableFolder = "Data";
constexpr const char* TablePath = "Game/Contents/table_translate";
/// Unlike the save's keys, this one is not in upper case.

struct TableTranslation {
    std::string item, KR, US, JP, FR, RU, PT, DE, ES, TH, IT, ID, SC, TC, AR, MS, TR;

    FIELDS(item, KR, US, JP, FR, RU, PT, DE, ES, TH, IT, ID, SC, TC, AR, MS, TR)

    std::array<std::string, LanguageCount> ByLanguage() const
    {
        // FindText indexes this list by LANGUAGE_TYPE, so both must keep one order: KR stands at
        // KO's place and ID at IN's. A name left out here would shift the ones after it and leave
        // the last text empty.
        return {KR, US, JP, FR, RU, PT, DE, ES, TH, IT, ID, SC, TC, AR, MS, TR};
    }
};

/// A number with its sign and unit ("-{0}%", "x{0}", "-30") reads from the left inside right-to-left text, so each is
/// set apart in an isolate that takes its direction from what it holds: "-30" keeps its minus in front.
std::string IsolateNumbers(const std::string& text)
{
    // A tag such as "<color=#FF0000>" is passed over whole.
    static const std::regex number(
        R"((<[^<>]*>)|(?:[+\-x]|\xE2\x88\x92|\xC3\x97)?(?:\{\d+(?::[^{}]*)?\}|\d[\d.,:]*)%?)");
    constexpr std::string_view FirstStrongIsolate = "\u2068", PopIsolate = "\u2069";
    std::string isolated;
    auto rest = text.begin();
    // In "<b>x{0}</b> 5%" the matches are "<b>", "x{0}", "</b>" and "5%". The tags are copied as
    // they are, and the other two are wrapped.
    for (std::sregex_iterator match(text.begin(), text.end(), number), end; match != end; ++match) {
        isolated.append(rest, (*match)[0].first);
        if ((*match)[1].matched)
            isolated += match->str();
        else
            isolated += fmt::format("{}{}{}", FirstStrongIsolate, match->str(), PopIsolate);
        rest = (*match)[0].second;
    }
    // What follows the last match. Without a match, `rest` is still at the beginning and the whole
    // text comes back unchanged.
    return isolated.append(rest, text.end());
}

/// Labels join Arabic letters as they draw them, so all that is left to do here is to drop the vowel marks and keep
/// numbers in their order.
std::string ShapeArabic(std::string_view text)
{
    constexpr char32_t Fathatan = 0x064B, Sukun = 0x0652;
    std::u32string characters = Utf8::Decode(text);
    // The marks are compared as whole code points, which is why the text is decoded first: in
    // UTF-8 each of them takes two bytes. Both ends of the range are dropped too.
    std::erase_if(characters, [](char32_t character) { return character >= Fathatan && character <= Sukun; });
    return IsolateNumbers(Utf8::Encode(characters));
}

} // namespace

std::string KeepNumbersWithWords(const std::string& text)
{
    // One digit before the space is enough: in "30 sheep" the match is "0 ", and only its space is
    // replaced. A placeholder is matched whole, with its format if it has one.
    static const std::regex number(R"((\{\d+(?::[^{}]*)?\}|\d) )");
    // Where the percent sign comes first, as in Turkish "-%35", a word joiner holds it to the sign.
    static const std::regex signedPercent(R"(([+\-])%)");
    return std::regex_replace(std::regex_replace(text, number, "$1\u00A0"), signedPercent, "$1\u2060%");
}

std::string Translate(std::string_view key)
{
    const ManagerTranslate* translate = Managers::Translate();
    return translate ? translate->GetTranslateText(key) : std::string();
}

Routine ManagerTranslate::LoadAsync()
{
    if (m_isLoaded)
        co_return;
    // ChangeLanguage refuses to work until m_isLoaded is set, so the base routine has to run
    // before it.
    co_await BaseManager::LoadAsync();
    m_dicTranslateData = ReadTable();
    co_await NextFrame();
    const LANGUAGE_TYPE wanted = ParseEnum<LANGUAGE_TYPE>(GetDefaultLanguageType()).value_or(LANGUAGE_TYPE::EN);
    // MAX is a name in the enum as well and could be parsed, hence the second check after
    // ParseEnum.
    ChangeLanguage(IsLanguage(wanted) ? wanted : LANGUAGE_TYPE::EN);
    co_await NextFrame();
}

TranslateTable ManagerTranslate::ReadTable()
{
    TranslateTable table;
    if (const auto rows = UtilJson::LoadJsonFile<TableTranslation>(TableFolder, TablePath))
        for (const TableTranslation& row : *rows) {
            // A reference into the table, so the loop below changes the stored texts and not a
            // copy. A later row with the same item replaces the earlier one.
            auto& texts = table[row.item] = row.ByLanguage();
            for (std::string& text : texts)
                text = KeepNumbersWithWords(text);
        }
    return table;
}

std::string ManagerTranslate::GetTranslateText(std::string_view key) const
{
    if (key.empty())
        return {};
    // Before a language is chosen the placeholder text comes back without an error in the log,
    // unlike a key that FindText misses.
    return m_hasLanguage ? FindText(m_dicTranslateData, key, m_languageType) : Format("No Key_{0}", key);
}

std::string ManagerTranslate::FindText(const TranslateTable& table, std::string_view key, LANGUAGE_TYPE language)
{
    const auto entry = table.find(key);
    if (entry == table.end()) {
        Log::Error("The text [{}] is missing: add it under content/translations", key);
        return Format("No Key_{0}", key);
    }
    const std::string& text = entry->second[static_cast<int>(language)];
    // Shaped on the way out, so the table keeps the Arabic texts with their vowel marks.
    return language == LANGUAGE_TYPE::AR ? ShapeArabic(text) : text;
}

void ManagerTranslate::SetLabel(Text* label, std::string text)
{
    if (label)
        label->SetText(std::move(text));
}

std::string ManagerTranslate::GetDefaultLanguageType()
{
    return Platform::GetPreferences().GetString(LanguageKey, NativeManager::GetLanguageCode());
}

void ManagerTranslate::ChangeLanguage(LANGUAGE_TYPE language)
{
    if (!m_isLoaded || !IsLanguage(language)) {
        Log::Error("No Language Data = {}", language);
        if (!m_isLoaded)
            Log::Warning("The translations are not loaded yet: choose a language after the translation manager's "
                         "loading routine has run");
        else
            Log::Warning("{} has no texts: add its column to the files under content/translations, or choose a "
                         "language that they have",
                         language);
        return;
    }
    m_languageType = language;
    m_hasLanguage = true;
    // Stored by its enum name, which LoadAsync parses at the next start.
    Platform::GetPreferences().SetString(LanguageKey, EnumName(language));
    FontManager::ChangeFont(language);
    // Sent last, so that listeners who fetch their texts again already get the new language and
    // its fonts.
    m_eventChangeLanguage.Send();
}

void ManagerTranslate::ChangeNextLanguage()
{
    // TR is 15, and (15 + 1) % 16 is 0, which is KO.
    ChangeLanguage(static_cast<LANGUAGE_TYPE>((static_cast<int>(m_languageType) + 1) % LanguageCount));
}

std::string ManagerTranslate::FixRichCodeForArabic(std::string text)
{
    constexpr std::string_view Mirrored = "}{0", Mended = "{0}";
    // "}{0 sheep" becomes "{0} sheep". The search goes on behind the mended part, so it is not
    // examined again.
    for (auto at = text.find(Mirrored); at != std::string::npos; at = text.find(Mirrored, at + Mended.size()))
        text.replace(at, Mirrored.size(), Mended);
    return text;
}
