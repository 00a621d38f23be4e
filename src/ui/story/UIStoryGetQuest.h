#pragma once

#include "engine/widgets/Button.h"
#include "ui/story/StoryCard.h"

/// Shows the goal of a story's current chapter.
class UIStoryGetQuest : public StoryCard {
    void OnCreate() override;
    void OnClickConfirm();

    Wired<Button> m_btnConfirm{this, "m_btnConfirm"};
};
