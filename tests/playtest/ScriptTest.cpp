/*
 * Runs small playtest scripts against a started farm and checks that each failure is thrown as a
 * PlaytestFailure with a useful message.
 */
#include "shell/resources/ResourceLoader.h"
#include "shell/screens/ManagerUI.h"
#include "support/GameFixture.h"
#include "ui/common/UINoticePopup.h"
#include "ui/settings/UIGameQuit.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

using ScriptTest = GameFixture<Start::Farm>;

TEST_F(ScriptTest, AFailureNamesTheLineAndTheReason)
{
    OpenUI<UIGameQuit>();
    UINoticePopup::Show({.contents = "Hello there"});
    // Text after # is skipped, and `see` is content with part of a text. The gem count of 9 set
    // here is what a case below reads back.
    Play("wait 1 # and then\nset user.m_gem 9\nexpect user.m_gem < 10\nsee \"o there\"");

    const std::pair<const char*, const char*> cases[] = {
        {"\nleap", "script:2: leap: there is no such command"},
        {"wait soon", "is not a number"},
        {"wait 0 twice", "one argument too many"},
        {"expect user.m_gem > 10", "9 > 10 does not hold"},
        {"expect user.m_nothing == 1", "m_nothing"},
        {"see \"Goodbye\"", "\"Hello there\""},
        {"until UITitle 0.1", "in vain"},
        {"gone UIGameQuit", "in vain"},
        {"tap m_nothing", "there is no active m_nothing"},
        {"tap UIGameQuit/m_buttonCancel", "would go to"},
        {"service weather ok", "is none of"},
    };
    for (const auto& failing : cases)
        EXPECT_THAT([&] { Play(failing.first); }, ThrowsMessage<PlaytestFailure>(HasSubstr(failing.second)));
}

TEST_F(ScriptTest, LoggedErrorsAndMissingPicturesFailUnlessAllowed)
{
    ResourceLoader::LoadIconSheep("nobody");
    // The missing picture does not throw when it is loaded but in the next step.
    EXPECT_THAT([&] { Step(); }, ThrowsMessage<PlaytestFailure>(HasSubstr("Icons/Sheep/nobody")));

    Play("allow \"the gate\"");
    Log::Error("Someone left the gate open");
    Step();
    // The allowance covers just errors that contain its text, so this one still fails the step.
    Log::Error("The sheep are out");
    EXPECT_THROW(Step(), PlaytestFailure);
}
