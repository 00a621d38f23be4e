#pragma once

#include "devtools/TableFileList.h"
#include "engine/scene/Wired.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "shell/translation/ManagerTranslate.h"

#include <memory>

struct HttpResponse;

/// The scene for trying new tables without a new build. It downloads them from a file server, compares the copies with
/// the server's, and starts the game with either those or the built-in ones.
class SceneDataLoad : public Component {
public:
    /// To be called in place of loading the first scene.
    static SceneDataLoad* LoadDataLoadScene();

    /// Another server than that of the service settings. It must be chosen before the scene's first frame.
    /// A file that does not come in this time fails its pass, rather than holding the screen for ever.
    static constexpr int FileTimeoutSeconds = 60;

    void SetServer(std::string fileServerPath, std::string fileRootPath, int fileTimeoutSeconds = FileTimeoutSeconds);

private:
    /// Empty until the answer has come.
    using Reply = std::shared_ptr<std::optional<HttpResponse>>;

    void OnCreate() override;
    void OnStart() override;
    std::string StatusText(std::string_view key) const;
    void DeleteSaveData();
    void OpenIntroScene(bool isUseBuildData);
    /// Whether every downloaded table loads; if not, the status names the first fault.
    bool AreDownloadedTablesUsable();

    Reply Request(const std::string& address, int timeoutSeconds);
    static Routine Arrival(Reply reply);
    Routine GetDownloadFilePath();
    void CheckEnableFile();
    Routine CompareServerLocalData();
    Routine DownloadTableData();

    Wired<Button> m_btnBuildData{this, "m_btnBuildData"};
    Wired<Button> m_btnDownload{this, "m_btnDownload"};
    Wired<Button> m_btnDeleteSaveData{this, "m_btnDeleteSaveData"};
    Wired<Button> m_btnDownloadData{this, "m_btnDownloadData"};
    Wired<Node> m_objAlert{this, "m_objAlert"};
    Wired<Button> m_btnDeleteOK{this, "m_btnDeleteOK"};
    Wired<Button> m_btnDeleteNo{this, "m_btnDeleteNo"};
    Wired<Node> m_objDeleteComplete{this, "m_objDeleteComplete"};
    Wired<Button> m_btnCompleteOK{this, "m_btnCompleteOK"};
    Wired<Button> m_btnCopyADID{this, "m_btnCopyADID"};
    Wired<Text> m_textADID{this, "m_textADID"};
    Wired<Text> m_textInfo{this, "m_textInfo"};
    Wired<Text> m_textInfo2{this, "m_textInfo2"};
    std::string m_fileServerPath;
    std::string m_fileRootPath;
    int m_fileTimeoutSeconds = FileTimeoutSeconds;
    std::vector<TableFile> m_files;
    TranslateTable m_texts;
};
