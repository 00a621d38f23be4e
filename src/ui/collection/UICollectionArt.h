#pragma once

#include "data/save/SaveEnums.h"
#include "data/tables/ItemRows.h"
#include "engine/render/Image.h"
#include "shell/screens/BaseUI.h"
#include "ui/collection/UICollectionTap.h"

#include <set>

/// A painting on the gallery's wall, under a dust sheet until its chapter has been told.
class UICollectionArtItem : public Component {
public:
    void SetData(const TableItemArt& row);

private:
    void OnCreate() override;
    void OnClickArt();

    Wired<Button> m_btnArt{this, "m_btnArt"};
    Wired<Node> m_objClose{this, "m_objClose"};
    Wired<Node> m_objOpen{this, "m_objOpen"};
    Wired<Image> m_imgArt{this, "m_imgArt"};
    TableItemArt m_tableArt;
};

/// One painting, large.
class UICollectionArtDetail : public BaseUI {
public:
    void SetData(const TableItemArt& row);

private:
    void OnCreate() override;

    Wired<Button> m_btnClose{this, "m_btnClose"};
    Wired<Image> m_imgArt{this, "m_imgArt"};
    Wired<Text> m_textTitle{this, "m_textTitle"};
    WiredList<Button> m_btnShare{this, "m_btnShare"};
};

/// The old man or the girl in the gallery. A tap goes on with their story.
class GalleryVisitor : public Component {
public:
    void Initialize(bool isOldman);
    void RefreshMarks();

private:
    STORY_STATE GetState() const;
    void OnClick();
    /// At opening and on every language change: the bubble starts over with a new saying.
    void RestartMessage();
    Routine ShowMessage();
    std::string_view DrawMessageKey() const;

    Wired<Button> m_button{this, "m_button"};
    Wired<Node> m_objNewQuest{this, "m_objNewQuest"};
    Wired<Node> m_objComplete{this, "m_objComplete"};
    Wired<Node> m_objMessage{this, "m_objMessage"};
    Wired<Text> m_textMessage{this, "m_textMessage"};
    RoutineHandle m_message;
    bool m_isOldman = false;
};

/// The collection book's gallery: the old man's paintings, and the girl's sheep strolling below them.
class UICollectionArt : public BaseUI {
    /// Shortcuts through the stories, which a developer may set in the template: `ttt` forces the girl's story into the
    /// state `tste`, `add` catches her current sheep, and `addArt` obtains the painting `indexss`.
    struct DeveloperSwitches {
        bool ttt = false;
        STORY_STATE tste = STORY_STATE::CLOSE;
        bool add = false;
        bool addArt = false;
        int indexss = 0;
    };

    void Configure(const Attributes& attributes) override;
    void OnCreate() override;
    void OnStart() override;
    void ChangeOldmanStoryState();
    void ChangeGirlStoryState();
    void CreateSheep();

    Wired<UICollectionTap> m_collectionTap{this, "m_collectionTap"};
    Wired<Node> m_transRootArt{this, "m_transRootArt"};
    Wired<GalleryVisitor> m_oldman{this, "m_oldman"};
    Wired<GalleryVisitor> m_girl{this, "m_girl"};
    Wired<Node> m_transRootSheep{this, "m_transRootSheep"};
    std::set<int> m_walkingSheep;
    DeveloperSwitches m_switches;
};
