#pragma once

#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "shell/screens/BaseUI.h"

/// Shows the painting or the sheep that the player has brought back, and leads to the chapter's success scene.
class UIStorySuccess : public BaseUI {
public:
    void SetData(bool isOldman);

private:
    void OnCreate() override;
    void ShowPainting();
    void ShowSheep();
    void OnClickConfirm();

    Wired<Text> m_textName{this, "m_textName"};
    Wired<Text> m_textExplain{this, "m_textExplain"};
    Wired<Node> m_painting{this, "m_painting"};
    Wired<Image> m_imgIcon{this, "m_imgIcon"};
    Wired<Node> m_transRootSheep{this, "m_transRootSheep"};
    Wired<Button> m_btnConfirm{this, "m_btnConfirm"};
    bool m_isOldman = false;
};
