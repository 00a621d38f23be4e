#include "app/ConnectDataHooks.h"
#include "shell/services/GameServiceManager.h"
#include "support/DataFixture.h"

using ConnectDataHooksTest = DataFixture;

TEST_F(ConnectDataHooksTest, TheSaveGoesToTheCloudStandInAndComesBack)
{
    ConnectDataHooks();
    GameServiceManager::Instance()->Init();
    GameServiceManager::Instance()->Login();
    Play(3);

    std::vector<bool> answers;
    const Callback<bool> note = [&](bool isSuccess) { answers.push_back(isSuccess); };
    Save().AddGem(42);
    Save().SaveCloud(note);
    Play(3);
    // Takes the local save to 43, so a load that changed nothing could not pass the check for 42.
    Save().AddGem(1);
    Data().DataSaveAll();
    Save().LoadCloud(note);
    Play(3);
    EXPECT_EQ(answers, (std::vector{true, true}));
    EXPECT_EQ(Save().GetGem(), 42);
}
