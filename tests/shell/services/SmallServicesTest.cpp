/*
 * Tests the smaller services: analytics, language and network state, push messages, sharing and
 * the store page. What a service sends out is read back as text from the event log, and what it
 * tells its listeners from the diary. The four suites are the same fixture under different names,
 * so they share one set-up and differ only in how the tests are grouped.
 */
#include "platform/desktop/EventLog.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/services/NativeManager.h"
#include "shell/services/PushMessagingManager.h"
#include "shell/services/ServicesAppManager.h"
#include "shell/services/ShareManager.h"
#include "shell/services/WebPages.h"
#include "support/LogCapture.h"
#include "support/ServicesFixture.h"

using testing::HasSubstr;

namespace {

using AnalyticsTest = ServicesFixture;
using NativeManagerTest = ServicesFixture;
using PushTest = ServicesFixture;
using SharingTest = ServicesFixture;

TEST_F(AnalyticsTest, SendsTheAgreedNamesAndAmounts)
{
    AnalyticsManager& analytics = *AnalyticsManager::Instance();
    analytics.GetResource(RESOURCE_TYPE::Shop, ITEM_ID::IAP, CURRENCY::Gem, 120);
    // The last argument becomes part of the currency's name: 2 and 3 give an amount of 2.0 in
    // "GemPiece_3".
    analytics.UseResource(RESOURCE_TYPE::Farm, ITEM_ID::TiemReduce, CURRENCY::GemPiece, 2, 3);
    // Numbers in names are padded: achievement 7 becomes "07" and level 45 becomes "lv045".
    analytics.AchievementComplete(2, 7, 45);
    // One call writes two records, one with the joined name and one with separate parameters, and
    // both carry 812.5.
    analytics.OpenSheepfold(0, 1, 5, 812.5f);
    analytics.FamilySheep(3, EVENT_RESULT::Complete, 0.5f);
    analytics.FamilySheep(3, EVENT_RESULT::Fail, 0.5f);
    analytics.TutorialProgress(TUTORIAL_PROGRESS::Tutorial3, true);
    analytics.TutorialProgress(TUTORIAL_PROGRESS::TutorialEnd, false);
    analytics.GetItem(ITEM_TYPE::TimeTicket, ITEM_PLACE_01::Reward, ITEM_PLACE_02::Expedition, 2, 4);
    analytics.InappPurchase("USD", 4.99, static_cast<IAP_ITEM_TYPE>(3), "t1", IAP_CART_TYPE::shop);

    // Each entry is searched for on its own, so neither the order of the records nor their other
    // fields are checked.
    for (const char* expected : {
             R"("name":"Source","parameters":{"ItemType":"Shop","ItemID":"IAP","Currency":"Gem","Amount":120.0})",
             R"("flow":"Sink","currency":"GemPiece_3","amount":2.0,"itemType":"Farm","itemId":"TiemReduce")",
             R"("id":"Map2:Achievement07:lv045"})",
             R"("id":"Map0:Reset1:SheepfoldOpen:Sheepfold05","value":812.5)",
             R"("name":"Map0","parameters":{"Reset":1,"Sheepfold":5,"playTime":812.5})",
             R"("id":"StoryQuest:FamilySheep3:Complete","value":0.0)",
             R"("id":"StoryQuest:FamilySheep3:Fail","value":0.5)",
             R"("id":"First progress:Tutorial3"})",
             R"("id":"First progress:TutorialEnd:No Skip"})",
             R"("id":"ItemGet:TimeTicket:TimeTicket_2:Reward:Expedition","value":4.0)",
             R"("currency":"USD","amount":4,"itemType":"3","itemId":"t1","cartType":"shop")",
         })
        EXPECT_THAT(ReadEventLog(), HasSubstr(expected));
}

TEST_F(AnalyticsTest, TheEventLogStaysBoundedAndKeepsTheNewest)
{
    // The level counts up so that the last record can be told from the earlier ones; finding it at
    // the end shows that the limit does not drop new events.
    for (int level = 1; level <= 6000; ++level)
        AnalyticsManager::Instance()->QuestComplete(0, level);
    EXPECT_LE(ReadEventLog().size(), EventLog::MaxBytes);
    EXPECT_THAT(ReadEventLog(), testing::EndsWith("lv6000\"}\n"));
}

TEST_F(NativeManagerTest, LanguageAndCountryFollowTheLocaleOnAndroidOnly)
{
    const auto codes = [] { return NativeManager::GetLanguageCode() + "/" + NativeManager::GetCountryCode(); };
    // The encoding after the dot and the variant after the at sign are dropped. Indonesian "id"
    // gives IN, its older language code. A locale without a country leaves the second part empty,
    // and C and POSIX, which name no language, fall back to EN/US.
    for (const auto& [locale, expected] : {std::pair{"ja_JP.UTF-8", "JA/JP"},
                                           {"de_AT@euro", "DE/AT"},
                                           {"id_ID", "IN/ID"},
                                           {"fr", "FR/"},
                                           {"C.UTF-8", "EN/US"},
                                           {"POSIX", "EN/US"}}) {
        Restart(locale);
        EXPECT_EQ(codes(), expected);
    }
    // Away from Android the locale has no influence: en_GB still gives the fixed pair.
    Restart("en_GB", RuntimePlatform::IPhone);
    EXPECT_EQ(codes(), "KO/KR");
}

TEST_F(NativeManagerTest, ListenersHearOnlyChangesOfTheNetwork)
{
    NativeManager::Init();
    NativeManager::AddEventChangeNetwork(NoteFlag("online"));
    // The state starts as offline, so the first "online true" is already a change.
    EXPECT_FALSE(NativeManager::GetIsEnableNetwork());
    for (const StandInMode mode : {StandInMode::ok, StandInMode::fail, StandInMode::ok}) {
        SetMode("network", mode);
        Play(3);
    }
    EXPECT_EQ(TakeDiary(), (Diary{"online true", "online false", "online true"}));
}

TEST_F(PushTest, TheChoiceChangesOnlyWhenTheProviderConfirms)
{
    PushMessagingManager& push = *PushMessagingManager::Instance();
    // The listener reads the state when it is called, so the manager must update it before telling
    // anyone.
    push.AddSubEvent([&] { NoteFlag("subscribed")(push.GetSubState()); });
    const LogCapture log;
    SetMode("push", StandInMode::fail);
    ServicesAppManager::Init();
    Settle();
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_FALSE(push.GetSubState());

    SetMode("push", StandInMode::ok);
    // A failed start must not block a later one: the same call succeeds once the provider answers.
    ServicesAppManager::Init();
    Settle();
    EXPECT_EQ(TakeDiary(), Diary{"subscribed true"});

    // Each round asks to unsubscribe. The state must still be true right after the call, and a
    // failure or silence leaves it so; only the confirmed last round changes it and is heard by
    // the listener.
    for (const StandInMode mode : {StandInMode::fail, StandInMode::silent, StandInMode::ok}) {
        SetMode("push", mode);
        push.ChangeSub();
        EXPECT_TRUE(push.GetSubState());
        Settle();
    }
    EXPECT_EQ(TakeDiary(), Diary{"subscribed false"});
    // The default of 1 makes the check fail if the choice was never stored.
    EXPECT_EQ(Platform::GetPreferences().GetInt("Push", 1), 0);
}

TEST_F(SharingTest, TheSheetShowsTheLinkAndTheStorePageFollowsThePlatform)
{
    ShareManager::Instance()->ShareText("", WebPages::GetInstallLink());
    Play(0.5);
    TapOn("m_btnClose");
    Settle();
    EXPECT_FALSE(m_engine.Root().Find("m_btnClose"));
    EXPECT_THAT(ReadEventLog(), HasSubstr(R"("type":"text/plain","title":"","text":"https://example.com/)"));

    WebPages::OpenStorePage();
    EXPECT_THAT(ReadEventLog(), HasSubstr("market://details?id=com.example.cloverfold"));
    // The page is chosen by platform: the market scheme before this restart, a web address after
    // it.
    Restart("en_US", RuntimePlatform::IPhone);
    WebPages::OpenStorePage();
    EXPECT_THAT(ReadEventLog(), HasSubstr("https://example.com/cloverfold/store"));
}

} // namespace
