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
        AddAsset(
            "Data/Game/Contents/table_translate.json",
            R"([{"item": "Count", "KR": "{1}의 {0}", "US": "{0} of {1}", "ID": "{0} dari {1}", "AR": "خَرُوفٌ 12"}])");
    }

    ManagerTranslate& LoadAfresh()
    {
        Managers::Translate()->Release();
        Step();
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
        EXPECT_EQ(Platform::GetPreferences().GetString(LanguageKey), test.expected);
    }
}

TEST_F(ManagerTranslateTest, ListenersFindTheNewLanguageInPlace)
{
    ManagerTranslate& translate = LoadAfresh();
    translate.ChangeLanguage(LANGUAGE_TYPE::TR);
    translate.AddEventChangeLanguage([this] { m_diary.push_back(Translate("Count", 2, 5)); });
    translate.ChangeNextLanguage();
    translate.ChangeNextLanguage();
    translate.ChangeLanguage(LANGUAGE_TYPE::IN);
    translate.ChangeLanguage(LANGUAGE_TYPE::AR);
    EXPECT_EQ(TakeDiary(), (Diary{"5의 2", "2 of 5", "2 dari 5", "خروف 12"}));
}

TEST_F(ManagerTranslateTest, AMissingKeyOrLanguageIsAnError)
{
    ManagerTranslate& translate = LoadAfresh();
    const LogCapture log;
    EXPECT_EQ(Translate(""), "");
    EXPECT_EQ(Translate("Nowhere"), "No Key_Nowhere");
    translate.ChangeLanguage(LANGUAGE_TYPE::MAX);
    EXPECT_EQ(translate.GetLanguageType(), LANGUAGE_TYPE::EN);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("Nowhere"), "No Language Data = MAX"));
}

} // namespace
