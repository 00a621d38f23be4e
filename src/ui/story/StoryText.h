#pragma once

#include "ui/story/UIDialogue.h"

#include <string_view>
#include <vector>

struct StoryLine {
    DialogueCharacterType side;
    std::string_view key;
    /// The speaker's, from this line on.
    DialogueCharacterFaceType face = DialogueCharacterFaceType::None;
};

struct StoryScene {
    std::vector<StoryLine> lines;
};

/// Who says what in a story, and with which face.
struct StoryText {
    struct Chapter {
        StoryScene quest;
        StoryScene success;
    };

    static const StoryText& Oldman();
    static const StoryText& Girl();

    StoryScene offer;
    std::vector<Chapter> chapters;
    /// May be empty.
    StoryScene closing;
};
