/*
 * Drives the table download scene of the running game against a loopback server that answers from
 * a map of paths to bodies. A test fills that map through Serve or ServeTables, opens the scene on
 * a list of addresses, taps its buttons and waits for the scene's messages. What follows is read
 * from the files under the data folder, from the loaded tables or from the save. The last test
 * calls the list parser directly, without the game or the server.
 */
#include "devtools/SceneDataLoad.h"

#include "core/UtilJson.h"
#include "data/ManagerData.h"
#include "data/tables/DataGroupItem.h"
#include "engine/base/BuildInfo.h"
#include "platform/Files.h"
#include "support/GameFixture.h"
#include "support/LoopbackServer.h"

#include <map>
#include <mutex>

namespace fs = std::filesystem;

class SceneDataLoadTest : public GameFixture<Start::Farm> {
protected:
    SceneDataLoadTest()
    {
        // The pattern captures the path without its leading slash, so the keys of m_served have
        // none either. The handler runs on the server's own threads while the test goes on calling
        // Serve, hence the lock. A path that was never served answers 404, which is how
        // missing.json fails.
        m_server.Routes().Get("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(m_mutex);
            // The sleep holds the lock, so other requests and calls to Serve wait it out too.
            if (request.matches[1] == "slow.json")
                std::this_thread::sleep_for(std::chrono::seconds(SlowSeconds));
            if (const auto file = m_served.find(request.matches[1]); file != m_served.end())
                response.set_content(file->second, "text/plain");
            else
                response.status = 404;
        });
        m_root = m_server.Start() + "/";
    }

    void Serve(const std::string& path, std::string body)
    {
        const std::scoped_lock lock(m_mutex);
        m_served[path] = std::move(body);
    }

    // Must stay above the limit of 1 second that the timeout test passes to OpenScene.
    static constexpr int SlowSeconds = 3;

    void OpenScene(std::string list, int fileTimeoutSeconds = SceneDataLoad::FileTimeoutSeconds)
    {
        // The list has to be in the map before SetServer points the scene at it.
        Serve("list.txt", std::move(list));
        RestartWithoutScene();
        SceneDataLoad::LoadDataLoadScene()->SetServer(m_root + "list.txt", m_root, fileTimeoutSeconds);
    }

    /// The server runs on the real clock, so the game's frames must not run away from it.
    void UntilShown(std::string_view text)
    {
        // Each check gives 200 microseconds of real time to the server, so that the frames spent
        // waiting cannot all pass before a reply arrives.
        const auto isShown = [text] {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            return Sight::Shows(text);
        };
        constexpr double Patience = 2000;
        Until(text, isShown, Patience);
    }

    // The path is joined as it stands: "../outside.json" names a file beside the Data folder, not
    // in it.
    fs::path Local(const std::string& path) const { return Options().dataFolder / "Data" / path; }
    static int FirstTicketMinutes() { return Managers::Data()->ItemInfo().GetItemTimeTicketInfo(0)->time; }

    /// Serves the build's tables, the one of this path changed from one text to another, and lists them all.
    std::string ServeTables(std::string_view changedPath = "", std::string_view from = "", std::string_view to = "")
    {
        const fs::path tables = fs::path(BuildInfo::GeneratedAssetFolder) / "Data";
        std::string list;
        for (const auto& entry : fs::recursive_directory_iterator(tables)) {
            if (!entry.is_regular_file())
                continue;
            const std::string path = fs::relative(entry, tables);
            std::string body = Files::Read(entry).value();
            // The default empty path equals no file's path, so nothing is changed then. Only the
            // first match of the text is replaced; if it is not in the table, find gives npos and
            // replace throws, so a stale test fails loudly.
            if (path == changedPath)
                body.replace(body.find(from), from.size(), to);
            Serve(path, body);
            // The leading space, the carriage return and the blank line make the parser cope with
            // untidy lists.
            list += " " + m_root + path + "\r\n\n";
        }
        return list;
    }

    void Download()
    {
        Tap("m_btnDownload");
        UntilShown("데이터 일치");
        EXPECT_TRUE(Sight::Shows("다운 로드 성공"));
    }

    std::string m_root;

private:
    std::mutex m_mutex;
    std::map<std::string, std::string> m_served;
    LoopbackServer m_server;
};

TEST_F(SceneDataLoadTest, TheGamePlaysWithTheDownloadedTablesUntilItRestarts)
{
    OpenScene(ServeTables("Game/Item/table_item_timeticket.json", "30", "45"));
    UntilShown("갯수 미일치");
    Download();

    Tap("m_btnDownloadData");
    Until("UIGame");
    EXPECT_EQ(FirstTicketMinutes(), 45);

    // The build's tables can be chosen again in the same run.
    SceneDataLoad::LoadDataLoadScene()->SetServer(m_root + "list.txt", m_root);
    Wait(0.5);
    Tap("m_btnBuildData");
    Until("UIGame");
    EXPECT_TRUE(UtilJson::IsUseBuildData());

    Restart();
    Until("UIGame");
    EXPECT_EQ(FirstTicketMinutes(), 30);
}

TEST_F(SceneDataLoadTest, DownloadedTablesThatTheGameCannotLoadAreRefusedWithTheirFault)
{
    // Only the first "cost" key is renamed, so a single row lacks its field, and the message must
    // name that row.
    constexpr std::string_view Pens = "World/01/table_sheepfold_cost.json";
    constexpr std::string_view Fault = R"(Table Data/World/01/table_sheepfold_cost, row 1: field "cost" is missing)";
    Allow(std::string(Fault));
    OpenScene(ServeTables(Pens, R"("cost")", R"("price")"));
    UntilShown("가져오기 성공");
    Download();
    Tap("m_btnDownloadData");
    UntilShown("테이블 사용 불가");
    // Leaves the game a second in which it could start; the message still being on view shows that
    // it did not.
    Wait(1);
    EXPECT_TRUE(Sight::Shows(Fault)) << "the game has started";
    EXPECT_TRUE(UtilJson::IsUseBuildData());

    // Mended on the server, the same download plays.
    ServeTables();
    Download();
    Tap("m_btnDownloadData");
    Until("UIGame");
    EXPECT_FALSE(UtilJson::IsUseBuildData());
}

TEST_F(SceneDataLoadTest, AFileThatCannotBeFetchedWrittenOrKeptInsideFailsThePassButNotTheOthers)
{
    // A folder that already has the file's name makes writing the file fail.
    fs::create_directories(Local("blocked.json"));
    // The outside file is served under both spellings, so a reply exists even if the ".." is
    // collapsed on the way, and the failure does not come from a 404.
    for (const char* path : {"blocked.json", "good.json", "../outside.json", "outside.json"})
        Serve(path, "[]");
    for (const char* bad : {"missing.json", "blocked.json", "../outside.json"}) {
        SCOPED_TRACE(bad);
        // Without this, the copy from the round before would satisfy the check below.
        fs::remove(Local("good.json"));
        OpenScene(m_root + bad + "\n" + m_root + "good.json");
        UntilShown("가져오기 성공");
        Tap("m_btnDownload");
        UntilShown("다운 로드 실패");
        EXPECT_EQ(Files::Read(Local("good.json")), "[]");
    }
    EXPECT_FALSE(fs::exists(Local("../outside.json")));
}

TEST_F(SceneDataLoadTest, AFileThatDoesNotComeInTimeFailsThePass)
{
    Serve("slow.json", "[]");
    Serve("good.json", "[]");
    // The reply takes 3 seconds against a limit of 1. The good file must be kept although the pass
    // as a whole fails.
    OpenScene(m_root + "good.json\n" + m_root + "slow.json", 1);
    UntilShown("가져오기 성공");
    Tap("m_btnDownload");
    UntilShown("다운 로드 실패");
    EXPECT_FALSE(fs::exists(Local("slow.json")));
    EXPECT_EQ(Files::Read(Local("good.json")), "[]");
}

TEST_F(SceneDataLoadTest, TellsOfACopyThatDiffersAndOfAMissingList)
{
    Files::Replace(Local("a.json"), "old");
    Serve("a.json", "new");
    Allow("미일치 = ");
    OpenScene(m_root + "a.json\n");
    UntilShown("데이터 미일치");

    // A list that arrives but holds only white space counts as no list.
    OpenScene(" \n");
    UntilShown("파일 리스트가 없음");
}

TEST_F(SceneDataLoadTest, DeletesTheSaveOnlyOnceConfirmed)
{
    Save().GameSound().SetMuteBGM(true);
    OpenScene("");
    // After the refusal the game opens with its 12 gems still there.
    Play("tap m_btnDeleteSaveData \n tap m_btnDeleteNo \n tap m_btnBuildData \n until UIGame \n expect user.m_gem == "
         "12");

    OpenScene("");
    Play("tap m_btnDeleteSaveData \n tap m_btnDeleteOK \n tap m_btnCompleteOK \n restart");
    EXPECT_FALSE(Save().GameSound().GetMuteBGM());
    // Loading again checks what storage holds, not just the state in memory.
    Save().LoadData();
    EXPECT_EQ(Save().GetTutorialState(), TutorialState{});
}

TEST(TableFileListTest, KeepsEveryCopyInsideTheFolder)
{
    const std::pair<std::string, std::optional<fs::path>> cases[] = {
        {"http://s/a/b.json\r", "/d/a/b.json"},
        {"http://s/a..b.json", "/d/a..b.json"},
        {"http://s/ /etc/x", std::nullopt},
        {"http://s/a/../../x", std::nullopt},
        {"http://s/.http://s/./x", std::nullopt},
        {"http://s/ ../x", std::nullopt},
        {"http://s/", std::nullopt},
    };
    for (const auto& [entry, localPath] : cases) {
        const std::vector<TableFile> files = ParseTableFileList("\n" + entry + "\n \n", "http://s/", "/d");
        ASSERT_EQ(files.size(), 1u) << entry;
        EXPECT_EQ(files[0].localPath, localPath) << entry;
    }
}
