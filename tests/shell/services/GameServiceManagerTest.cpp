/*
 * Takes the game service manager through sign-in, saving, loading and sign-out, and checks which
 * callbacks run and in what order. The callbacks write lines into the fixture's diary; Login, Save
 * and Load each make one call, let its answers arrive and hand over what was written. A test thus
 * compares the result of a single step.
 */
#include "shell/services/GameServiceManager.h"

#include "support/ServicesFixture.h"

namespace {

using Bytes = GameServiceManager::Bytes;

class GameServiceManagerTest : public ServicesFixture {
protected:
    GameServiceManagerTest()
    {
        m_services.Init();
        m_services.AddEventChangeLogin(NoteFlag("login"));
        m_services.AddEventChangeSaveFile(
            [note = NoteFlag("file")](GameServiceManager::SaveDataValid state) { note(state.isValid); });
    }

    Diary Login()
    {
        m_services.Login(NoteFlag("result"), Note("complete"));
        Settle();
        return TakeDiary();
    }

    Diary Save(const Bytes& data)
    {
        m_services.SaveData(data, NoteFlag("saved"));
        Settle();
        return TakeDiary();
    }

    Diary Load()
    {
        m_services.LoadData([this](bool isSuccess, const Bytes& data) {
            NoteFlag("loaded")(isSuccess);
            m_loaded = data;
        });
        Settle();
        return TakeDiary();
    }

    // Initialised before the constructor body runs, so the body can already register its listeners
    // through it.
    GameServiceManager& m_services = *GameServiceManager::Instance();
    Bytes m_loaded;
};

TEST_F(GameServiceManagerTest, ASavedGameExistsOnlyOnceWrittenAndComesBackWhole)
{
    // A new player has no saved game, hence "file false"; the completion callback comes after the
    // file's state is known.
    EXPECT_EQ(Login(), (Diary{"result true", "login true", "file false", "complete"}));
    EXPECT_EQ(Load(), Diary{"loaded false"});

    // A zero, a byte above 127 and a newline would reveal data treated as text.
    const Bytes data{0, 255, '\n', 7};
    EXPECT_EQ(Save(data), (Diary{"file true", "saved true"}));
    EXPECT_LT((DateTime::Now() - m_services.GetSaveDataValid().dateTime).TotalMinutes(), 1);

    m_services.Logout();
    EXPECT_EQ(TakeDiary(), (Diary{"file false", "login false"}));
    EXPECT_FALSE(m_services.IsLogin());
    // Signing out keeps the game opened last, which is then read as it stands.
    EXPECT_EQ(Load(), Diary{"loaded true"});
    EXPECT_EQ(m_loaded, data);

    Restart();
    Login();
    EXPECT_EQ(Load(), (Diary{"file true", "loaded true"}));
    EXPECT_EQ(m_loaded, data);
}

TEST_F(GameServiceManagerTest, EveryFailureIsAnswered)
{
    SetMode("signin", StandInMode::fail);
    EXPECT_EQ(Login(), (Diary{"result false", "login false", "complete"}));
    EXPECT_EQ(Save({1}), Diary{"saved false"});
    EXPECT_EQ(Load(), Diary{"loaded false"});

    SetMode("signin", StandInMode::ok);
    SetMode("cloud", StandInMode::fail);
    // Sign-in does not depend on the cloud: it succeeds, but no "file" line follows because no
    // game could be opened.
    EXPECT_EQ(Login(), (Diary{"result true", "login true", "complete"}));

    SetMode("cloud", StandInMode::ok);
    Login();
    Save({1});
    // The commit is already under way, so only the opening that follows it fails.
    m_services.SaveData({2}, NoteFlag("saved"));
    SetMode("cloud", StandInMode::fail);
    Settle();
    EXPECT_EQ(TakeDiary(), Diary{"saved true"});
    EXPECT_EQ(Save({3}), Diary{"saved false"});
    EXPECT_EQ(Load(), Diary{"loaded false"});

    // The save of 3 was refused, so the cloud still holds 2, which was committed before the cloud
    // failed.
    SetMode("cloud", StandInMode::ok);
    Load();
    EXPECT_EQ(m_loaded, Bytes{2});

    // An opening that fails keeps the game opened before, so the next save goes through.
    SetMode("cloud", StandInMode::fail);
    EXPECT_EQ(Load(), Diary{"loaded false"});
    SetMode("cloud", StandInMode::ok);
    EXPECT_EQ(Save({4}), (Diary{"file true", "saved true"}));
}

} // namespace
