#pragma once

#include "engine/scene/Wired.h"
#include "engine/text/Text.h"

/// The toast that says a content is finished. It shows for three seconds and fades.
class UICompleteContents : public Component {
public:
    enum class CONTENTS_TYPE { RESEARCH, ACHIEVEMENT, QUEST };

    void Init(CONTENTS_TYPE type) { m_type = type; }
    void Show();

private:
    void OnDisable() override { GetNode()->SetOpacity(0); }
    Routine ShowAndFade();

    Wired<Text> m_textMessage{this, "m_textMessage"};
    CONTENTS_TYPE m_type = CONTENTS_TYPE::RESEARCH;
    RoutineHandle m_show;
};
