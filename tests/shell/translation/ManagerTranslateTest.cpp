/*
 * Tests the translation manager: the language it starts in, how it changes language, and how
 * numbers are tied to the words around them. The fixture supplies a small table with known texts,
 * and LoadAfresh releases the manager and loads it again, so that the start language is chosen
 * anew from the stored preference and the device's locale.
 */
#include "shell/translation/ManagerTranslate.h"

#include "shell/Managers.h"
#include "support/LogCapture.h"
#include "support/ServicesFixture.h"

namespace {

constexpr const char* LanguageKey = "TQ_DN_Translate";

class ManagerTranslateTest : public ServicesFixture {
protected:
    ManagerTranslateTest()
    {
        // The columns US and ID serve the languages EN and IN. Languages such as TR have no
        // column.
        AddAsset("Data/Game/Contents/table_translate.json",
                 R"([{"item": "Count", "KR": "{1}의 {0}", "US": "{0} of {1}", "ID": "{0} dari {1}", "AR": "خَرُوفٌ 12"},
                {"item": "Saved", "US": "{0} min", "AR": "<color=#3E9A2B>{0} دقيقة</color> x{1}"}])");
    }

    ManagerTranslate& LoadAfresh()
    {
        Managers::Translate()->Release();
        Step();
        // Looked up again after the release and a step, since a reference taken earlier could
        // point to the released manager.
        ManagerTranslate& translate = *Managers::Translate();
        translate.StartRoutine(translate.LoadAsync());
        Settle();
        return translate;
    }
};

TEST_F(ManagerTranslateTest, StartsInTheStoredLanguageElseTheDevicesElseEnglish)
{
    struct Case {
        std::string locale, stored, expected;
    };
    // A stored value may be a name or a number, as "3" gives FR. One that is out of range, the end
    // marker MAX or in lower case gives English, not the device's Japanese.
    for (const Case& test : {Case{"ja_JP", "", "JA"},
                             {"id_ID", "", "IN"},
                             {"zh_CN", "", "EN"},
                             {"ja_JP", "TC", "TC"},
                             {"ja_JP", "3", "FR"},
                             {"ja_JP", "99", "EN"},
                             {"ja_JP", "-1", "EN"},
                             {"ja_JP", "MAX", "EN"},
                             {"ja_JP", "de", "EN"}}) {
        Restart(test.locale);
        if (!test.stored.empty())
            Platform::GetPreferences().SetString(LanguageKey, test.stored);
        EXPECT_EQ(EnumName(LoadAfresh().GetLanguageType()), test.expected) << test.locale << ' ' << test.stored;
        // The choice is written back by name, so a stored "3" becomes "FR".
        EXPECT_EQ(Platform::GetPreferences().GetString(LanguageKey), test.expected);
    }
}

TEST_F(ManagerTranslateTest, ListenersFindTheNewLanguageInPlace)
{
    ManagerTranslate& translate = LoadAfresh();
    // Changed before the listener is added, so it leaves no entry; the next two languages are
    // Korean and English.
    translate.ChangeLanguage(LANGUAGE_TYPE::TR);
    translate.AddEventChangeLanguage([this] { m_diary.push_back(Translate("Count", 2, 5)); });
    translate.ChangeNextLanguage();
    translate.ChangeNextLanguage();
    translate.ChangeLanguage(LANGUAGE_TYPE::IN);
    translate.ChangeLanguage(LANGUAGE_TYPE::AR);
    // The Arabic text loses its vowel signs, and its number is wrapped in direction isolates.
    EXPECT_EQ(TakeDiary(), (Diary{"5의 2", "2\u00A0of 5", "2\u00A0dari 5", "خروف \u206812\u2069"}));
}

TEST_F(ManagerTranslateTest, ANumberKeepsItsUnitAndInArabicItsSign)
{
    ManagerTranslate& translate = LoadAfresh();
    translate.ChangeLanguage(LANGUAGE_TYPE::EN);
    // The no-break space keeps a line from ending between the number and its unit; below, a word
    // joiner does the same after the minus.
    EXPECT_EQ(Translate("Saved", -30), "-30\u00A0min");
    EXPECT_EQ(KeepNumbersWithWords("-%{0} maliyet"), "-\u2060%{0}\u00A0maliyet");
    // Set apart, "-30" keeps its minus in front inside the right-to-left line; the colour tag is left whole.
    translate.ChangeLanguage(LANGUAGE_TYPE::AR);
    EXPECT_EQ(Translate("Saved", -30, 2), "<color=#3E9A2B>\u2068-30\u2069\u00A0دقيقة</color> \u2068x2\u2069");
}

TEST_F(ManagerTranslateTest, AMissingKeyOrLanguageIsAnError)
{
    ManagerTranslate& translate = LoadAfresh();
    const LogCapture log;
    // An empty key gives an empty text and, as the list of errors shows, is not reported.
    EXPECT_EQ(Translate(""), "");
    EXPECT_EQ(Translate("Nowhere"), "No Key_Nowhere");
    translate.ChangeLanguage(LANGUAGE_TYPE::MAX);
    EXPECT_EQ(translate.GetLanguageType(), LANGUAGE_TYPE::EN);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("Nowhere"), "No Language Data = MAX"));
    EXPECT_THAT(log.Warnings(), testing::ElementsAre(testing::AllOf(testing::StartsWith("MAX has no texts"),
                                                                    testing::HasSubstr("content/translations"))));
}

} // namespace
