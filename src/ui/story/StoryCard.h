#pragma once

#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "shell/screens/BaseUI.h"

/// A popup that shows who tells a story, which chapter it is in and what it asks for.
class StoryCard : public BaseUI {
public:
    virtual void SetData(bool isOldman);

protected:
    void OnEnable() override { PlayButtonSound(); }
    bool IsOldman() const { return m_isOldman; }

private:
    Wired<Image> m_imgIcon{this, "m_imgIcon"};
    Wired<Text> m_textContentsTitle{this, "m_textContentsTitle"};
    Wired<Text> m_textExplain{this, "m_textExplain"};
    bool m_isOldman = false;
};
