#pragma once

#include "core/BaseManager.h"
#include "engine/base/Format.h"
#include "shell/translation/Language.h"

#include <array>
#include <map>
#include <string>
#include <string_view>

class Text;

/// By key, its texts in the order of LANGUAGE_TYPE.
using TranslateTable = std::map<std::string, std::array<std::string, LanguageCount>, std::less<>>;

/// The key's text in the current language; empty once the application has quit.
/// For a label that should follow language changes by itself, see SetTextKey in shell/screens/Bindings.h.
std::string Translate(std::string_view key);

/// The text with a no-break space after each number and argument, so that "4 min." or "30 sheep" never part
/// across two lines, and with a sign held to the percent sign that follows it.
std::string KeepNumbersWithWords(const std::string& text);

/// The same, filled with its arguments: `Translate("Normal13", minutes)`.
template <class First, class... Rest>
std::string Translate(std::string_view key, const First& first, const Rest&... rest)
{
    return Format(Translate(key), first, rest...);
}

/// Holds every text in every language, and knows which one the player reads.
class ManagerTranslate : public BaseManager<ManagerTranslate> {
public:
    /// The preference that holds the language chosen in the settings, by name.
    static constexpr const char* LanguageKey = "TQ_DN_Translate";

    /// Reads the table, then chooses the stored language, else the device's, else English.
    Routine LoadAsync() override;
    /// False until LoadAsync has chosen one. No key has a text before that.
    bool HasLanguage() const { return m_hasLanguage; }

    /// A key without a text gives "No Key_" and the key, and is logged as an error.
    std::string GetTranslateText(std::string_view key) const;
    bool HasKey(std::string_view key) const { return m_dicTranslateData.contains(key); }
    /// Every key with its texts, in the order of LANGUAGE_TYPE, as the table holds them.
    const TranslateTable& GetTranslateTable() const { return m_dicTranslateData; }

    void SetTranslateText(Text* label, std::string_view key) const { SetLabel(label, GetTranslateText(key)); }
    template <class... Values>
    void SetTranslateTextFormat(Text* label, std::string_view key, const Values&... values) const
    {
        SetLabel(label, Format(GetTranslateText(key), values...));
    }
    /// The key's text is the format's {0}, and the values follow it.
    template <class... Values>
    void SetTranslateTextCustomFormat(Text* label, std::string_view format, std::string_view key,
                                      const Values&... values) const
    {
        SetLabel(label, Format(format, GetTranslateText(key), values...));
    }

    LANGUAGE_TYPE GetLanguageType() const { return m_languageType; }
    /// The stored language's name, or the device's language code when none is stored.
    static std::string GetDefaultLanguageType();
    void ChangeLanguage(LANGUAGE_TYPE language);
    /// After the last comes the first again.
    void ChangeNextLanguage();
    void AddEventChangeLanguage(Callback<> listener) { m_eventChangeLanguage.Add(std::move(listener)); }
    void RemoveEventChangeLanguage(const Callback<>& listener) { m_eventChangeLanguage.Remove(listener); }

    /// Mends a first placeholder whose brace was mirrored by right-to-left editing.
    static std::string FixRichCodeForArabic(std::string text);

    /// The table of the tables in use, read afresh, for a screen that comes before the manager has loaded it.
    static TranslateTable ReadTable();
    /// The key's text in that language. A key without one gives "No Key_" and the key, and is logged as an error.
    static std::string FindText(const TranslateTable& table, std::string_view key, LANGUAGE_TYPE language);

private:
    static void SetLabel(Text* label, std::string text);

    TranslateTable m_dicTranslateData;
    Signal<> m_eventChangeLanguage;
    LANGUAGE_TYPE m_languageType = LANGUAGE_TYPE::KO;
    bool m_hasLanguage = false;
};
