/*
 * Fetches a list of table addresses at start, compares the local copies with the server's,
 * downloads them on request and opens the intro scene on the chosen tables. The list routine fills
 * m_files once; comparing and downloading are routines that walk it one request at a time, each
 * waiting on a shared reply slot. CheckEnableFile joins them: it runs after the list and after a
 * download pass, and starts a comparison when every copy exists. The choice of tables is global,
 * held by UtilJson, and must be made before the intro scene loads.
 */
#include "devtools/SceneDataLoad.h"

#include "core/UtilJson.h"
#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"
#include "data/tables/TableCheck.h"
#include "engine/base/Log.h"
#include "engine/render/Display.h"
#include "engine/scene/Scenes.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/HttpClient.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/ServiceSettings.h"
#include "shell/Managers.h"
#include "shell/scenes/ManagerScene.h"

#include <algorithm>

REGISTER_COMPONENT(SceneDataLoad);

namespace {

constexpr const char* SceneName = "Scene_DataLoad";
constexpr int ListTimeoutSeconds = 15;

/// The keys of the status lines, which are the same in every language.
namespace Status {
constexpr std::string_view FetchingList = "Tables00";
constexpr std::string_view WaitingForList = "Tables01";
constexpr std::string_view ListFailed = "Tables02";
constexpr std::string_view ListFetched = "Tables03";
constexpr std::string_view NoList = "Tables04";
constexpr std::string_view Comparing = "Tables05";
constexpr std::string_view FilesMissing = "Tables06";
constexpr std::string_view DataMatch = "Tables07";
constexpr std::string_view DataMismatch = "Tables08";
constexpr std::string_view FileSaved = "Tables09";
constexpr std::string_view FileFailed = "Tables10";
constexpr std::string_view DownloadDone = "Tables11";
constexpr std::string_view DownloadFailed = "Tables12";
constexpr std::string_view TablesUnusable = "Tables13";
} // namespace Status

/// As a service of the engine, it makes the choice last for one run of the game, also where a process has several.
struct DownloadedTablesInUse {
    DownloadedTablesInUse() { UtilJson::UseDownloadedData(Platform::GetDataFolder()); }
    ~DownloadedTablesInUse() { UtilJson::UseBuildData(); }
};

// An entry without a local path counts as having no copy, and the error_code overload turns an
// unreadable path into false instead of an exception.
bool HasLocalCopy(const TableFile& file)
{
    std::error_code ignored;
    return file.localPath && std::filesystem::is_regular_file(*file.localPath, ignored);
}

// Needs file.localPath to be set; CheckEnableFile sees to that by starting a comparison only when
// each file has a copy. A failed request counts as a mismatch but is not logged.
bool MatchesLocalCopy(const TableFile& file, const HttpResponse& response)
{
    if (!response.IsSuccess())
        return false;
    if (Files::Read(*file.localPath) == response.body)
        return true;
    Log::Error("미일치 = {}", file.localPath->string());
    return false;
}

} // namespace

SceneDataLoad* SceneDataLoad::LoadDataLoadScene()
{
    Node* scene = Scenes::LoadNow(SceneName);
    return scene ? scene->GetComponentInChildren<SceneDataLoad>() : nullptr;
}

// The list's address and root are read once, by GetDownloadFilePath, so a later call changes no
// more than the timeout of the file requests still to come.
void SceneDataLoad::SetServer(std::string fileServerPath, std::string fileRootPath, int fileTimeoutSeconds)
{
    m_fileServerPath = std::move(fileServerPath);
    m_fileRootPath = std::move(fileRootPath);
    m_fileTimeoutSeconds = fileTimeoutSeconds;
}

void SceneDataLoad::OnCreate()
{
    // The translation manager loads its table only after this screen has chosen the tables it comes from.
    m_texts = ManagerTranslate::ReadTable();
    const WebAddresses& addresses = ServiceSettings::Get().addresses;
    SetServer(addresses.tableList, addresses.tableRoot);

    m_btnCopyADID->OnClick.Add({this, [this] { Display::SetClipboardText(m_textADID->GetText()); }});
    m_btnBuildData->OnClick.Add({this, [this] { OpenIntroScene(true); }});
    m_btnDownloadData->OnClick.Add({this, [this] { OpenIntroScene(false); }});
    m_btnDownload->OnClick.Add({this, [this] { StartRoutine(DownloadTableData()); }});
    m_btnDeleteSaveData->OnClick.Add({this, [this] { m_objAlert->SetActive(true); }});
    m_btnDeleteOK->OnClick.Add({this, &SceneDataLoad::DeleteSaveData});
    m_btnDeleteNo->OnClick.Add({this, [this] { m_objAlert->SetActive(false); }});
    m_btnCompleteOK->OnClick.Add({this, [this] { m_objDeleteComplete->SetActive(false); }});
}

void SceneDataLoad::OnStart()
{
    const auto showId = [this](const std::string& id) {
        m_textADID->SetText(id);
        Log::Info("advertisingId = {}", id);
    };
    Platform::GetDevice().RequestAdvertisingId({this, showId});
    StartRoutine(GetDownloadFilePath());
}

void SceneDataLoad::DeleteSaveData()
{
    Platform::GetPreferences().DeleteAll();
    // On a failed flush the alert closes all the same, but the completion panel stays hidden.
    const bool isDeleted = Platform::GetPreferences().Flush();
    // The options are in memory already, and would be written back.
    Managers::Data()->SaveDataInfo().LoadLocalData();
    m_objAlert->SetActive(false);
    m_objDeleteComplete->SetActive(isDeleted);
}

void SceneDataLoad::OpenIntroScene(bool isUseBuildData)
{
    if (!isUseBuildData && !AreDownloadedTablesUsable())
        return;
    // Either choice holds until the other is made, or the run ends.
    if (isUseBuildData) {
        UtilJson::UseBuildData();
    } else {
        Engine::Service<DownloadedTablesInUse>();
        // The service's constructor runs once per engine, so it does nothing when the downloaded
        // tables are chosen again after the built-in ones; this call makes the switch then.
        UtilJson::UseDownloadedData(Platform::GetDataFolder());
    }
    Scenes::Unload(SceneName);
    Managers::Scene()->LoadScene(SceneType::Scene_Intro);
}

std::string SceneDataLoad::StatusText(std::string_view key) const
{
    return ManagerTranslate::FindText(m_texts, key, LANGUAGE_TYPE::EN);
}

bool SceneDataLoad::AreDownloadedTablesUsable()
{
    // The game would stop at the title on a table that it cannot load, without saying which.
    const bool wasUsingBuildData = UtilJson::IsUseBuildData();
    // FindLoadFaults is not told a source, so the global choice is switched for the check and put
    // back below; a failed check thus leaves the earlier choice in force.
    UtilJson::UseDownloadedData(Platform::GetDataFolder());
    const std::vector<std::string> faults = TableCheck::FindLoadFaults();
    if (wasUsingBuildData)
        UtilJson::UseBuildData();
    if (!faults.empty())
        m_textInfo2->SetText(fmt::format("{}\n{}", StatusText(Status::TablesUnusable), faults.front()));
    return faults.empty();
}

SceneDataLoad::Reply SceneDataLoad::Request(const std::string& address, int timeoutSeconds)
{
    // The callback and the waiting routine share the slot, so it lasts until both have let go of
    // it.
    auto reply = std::make_shared<std::optional<HttpResponse>>();
    Platform::GetHttp().Get(address, timeoutSeconds, {this, [reply](const HttpResponse& answer) { *reply = answer; }});
    return reply;
}

// Looks once a frame and has no limit of its own: it ends when the callback has filled the slot.
// The reply comes by value because a reference could dangle while the routine is suspended.
Routine SceneDataLoad::Arrival(Reply reply)
{
    while (!reply->has_value())
        co_await NextFrame();
}

Routine SceneDataLoad::GetDownloadFilePath()
{
    // The caller of LoadDataLoadScene can still set another server before the address is read
    // below.
    co_await NextFrame();
    m_textInfo->SetText(StatusText(Status::FetchingList));
    m_textInfo2->SetText(StatusText(Status::WaitingForList));
    const Reply reply = Request(m_fileServerPath, ListTimeoutSeconds);
    co_await Arrival(reply);

    const HttpResponse& response = reply->value();
    m_textInfo->SetText(StatusText(response.IsSuccess() ? Status::ListFetched : Status::ListFailed));
    if (response.IsSuccess())
        m_files = ParseTableFileList(response.body, m_fileRootPath, Platform::GetDataFolder() / "Data");
    CheckEnableFile();
}

void SceneDataLoad::CheckEnableFile()
{
    if (m_files.empty())
        m_textInfo2->SetText(StatusText(Status::NoList));
    else if (!std::ranges::all_of(m_files, HasLocalCopy))
        m_textInfo2->SetText(StatusText(Status::FilesMissing));
    else
        StartRoutine(CompareServerLocalData());
}

Routine SceneDataLoad::CompareServerLocalData()
{
    m_textInfo2->SetText(StatusText(Status::Comparing));
    bool isAccordFile = true;
    for (const TableFile& file : m_files) {
        const Reply reply = Request(file.address, m_fileTimeoutSeconds);
        co_await Arrival(reply);
        // The right side of &= runs even once the result is false, so each differing file gets its
        // log line.
        isAccordFile &= MatchesLocalCopy(file, reply->value());
    }
    m_textInfo2->SetText(StatusText(isAccordFile ? Status::DataMatch : Status::DataMismatch));
}

Routine SceneDataLoad::DownloadTableData()
{
    if (m_files.empty()) {
        m_textInfo->SetText(StatusText(Status::NoList));
        co_return;
    }
    bool isSuccessDownload = true;
    // m_files must not change while this loop is suspended. Its sole writer, the list routine, has
    // already done so once there are entries to walk.
    for (const TableFile& file : m_files) {
        // An entry without a local path stays false and is not requested; the pass goes on but
        // ends as failed.
        bool isSaved = false;
        if (file.localPath) {
            const Reply reply = Request(file.address, m_fileTimeoutSeconds);
            co_await Arrival(reply);
            // The copy is replaced only after a successful answer, so a failed request leaves the
            // old one alone.
            isSaved = reply->value().IsSuccess() && Files::Replace(*file.localPath, reply->value().body);
        }
        m_textInfo->SetText(file.relativePath + StatusText(isSaved ? Status::FileSaved : Status::FileFailed));
        isSuccessDownload &= isSaved;
    }
    m_textInfo->SetText(StatusText(isSuccessDownload ? Status::DownloadDone : Status::DownloadFailed));
    // Compares what was just saved with the server, so when all copies exist each file is fetched
    // a second time: 10 files take 20 requests.
    CheckEnableFile();
}
