#pragma once

#include "data/tables/TableEnums.h"
#include "engine/render/Image.h"
#include "engine/widgets/Button.h"
#include "shell/screens/BaseUI.h"
#include "ui/common/Gauge.h"

/// One goal of the art quest, and how far the farm has come toward it.
class UIQuestArtItem : public BaseBehaviour {
public:
    void SetData(QUEST_ART_TYPE type);

private:
    Wired<Image> m_imgIcon{this, "m_imgIcon"};
    Wired<Text> m_textExplain{this, "m_textExplain"};
    Wired<Gauge> m_gauge{this, "m_gauge"};
};

/// The artist's request: offered, under way, or done and ready to be rewarded with the farm's painting.
class UIQuestArt : public BaseUI {
    enum QUEST_ART_POPUP_STATE { QUEST_SUGGEST, QUEST_ACCEPT, QUEST_COMPLETE };

    void OnCreate() override;

    void ChangeState(QUEST_ART_POPUP_STATE page);
    void SetQuestList();
    void SetArt();
    void OnClickYes();
    void OnClickConfirm();

    Wired<Button> m_btnClose{this, "m_btnClose"};
    Wired<Text> m_textDialog{this, "m_textDialog"};
    Wired<Node> m_transRootItem{this, "m_transRootItem"};
    Wired<Node> m_painting{this, "m_painting"};
    Wired<Image> m_imgArt{this, "m_imgArt"};
    Wired<Text> m_textArtName{this, "m_textArtName"};
    Wired<Node> m_answers{this, "m_answers"};
    Wired<Button> m_btnYes{this, "m_btnYes"};
    Wired<Button> m_btnNo{this, "m_btnNo"};
    Wired<Button> m_btnConfirm{this, "m_btnConfirm"};
    Wired<Text> m_textConfirm{this, "m_textConfirm"};
    /// The page on show, which stays even if the goals are met meanwhile.
    QUEST_ART_POPUP_STATE m_artQuestState = QUEST_SUGGEST;
};

/// Shows the painting that the art quest gave.
class UIQuestArtReward : public BaseUI {
    void OnCreate() override;

    Wired<Image> m_imgArt{this, "m_imgArt"};
    Wired<Button> m_btnConfirm{this, "m_btnConfirm"};
};
