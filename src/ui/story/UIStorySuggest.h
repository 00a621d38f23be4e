#pragma once

#include "engine/widgets/Button.h"
#include "ui/story/StoryCard.h"

/// Asks whether the player will take up a story. Declining leaves the offer standing.
class UIStorySuggest : public StoryCard {
public:
    void SetData(bool isOldman) override;

private:
    void OnCreate() override;
    void Escape() override;
    void OnClickYes();

    Wired<Text> m_textSuggest{this, "m_textSuggest"};
    Wired<Button> m_btnClose{this, "m_buttonClose"};
    Wired<Button> m_btnYes{this, "m_btnYes"};
    Wired<Button> m_btnNo{this, "m_btnNo"};
};
