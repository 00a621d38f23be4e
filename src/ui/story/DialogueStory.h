#pragma once

#include "data/save/SaveEnums.h"
#include "ui/story/BaseDialogue.h"

struct StoryScene;
struct StoryText;

/// Plays the one scene that fits a story's saved state, between the boy and the story's teller. Each scene ends in the
/// story's next popup, which in turn opens the overlay again.
class DialogueStory : public BaseDialogue {
protected:
    explicit DialogueStory(bool isOldman) : m_isOldman(isOldman) {}

    /// `chapter` is -1 when the story has no current one.
    void StartScene(const StoryText& text, STORY_STATE state, int chapter);
    /// Follows a success scene: shows and grants the chapter's reward, which moves the story on.
    virtual void FinishChapter() = 0;

private:
    Routine PlayScene(const StoryScene* scene, STORY_STATE state);

    bool m_isOldman;
};

/// The old man, who wants his gallery filled again.
class DialogueStoryOldman : public DialogueStory {
public:
    DialogueStoryOldman() : DialogueStory(true) {}

private:
    void StartSequence() override;
    void FinishChapter() override;
};

/// The girl, who has lost her family of sheep.
class DialogueStoryGirl : public DialogueStory {
public:
    DialogueStoryGirl() : DialogueStory(false) {}

private:
    void StartSequence() override;
    void FinishChapter() override;
};
