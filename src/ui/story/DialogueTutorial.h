#pragma once

#include "ui/story/BaseDialogue.h"

#include <string_view>

/// Guides a new player through the first farm. It simulates nothing: it lifts the game's own buttons one by one and
/// waits for their press. Each sequence advances the saved tutorial state, from which an interrupted tutorial resumes.
class DialogueTutorial : public BaseDialogue {
public:
    /// What the sheep says of one button, and how it is shown.
    struct Lesson {
        std::string_view key;
        Action entrance;
        Vec2 margin;
        UIDialogue::TouchArrowDirectionType arrow;
    };

private:
    void StartSequence() override;
    void ReportStart();
    Routine PlayFrom(int firstSequence);
    void TutorialSequenceReward();
    void OnClickSkip();

    Routine Introduce();
    Routine TeachBuyingSheep();
    Routine TeachPenUpgrade();
    Routine TeachFactoryUpgrade();
    Routine TeachAdBoost();
    Routine SayGoodbye();

    template <class Popup>
    Routine TeachUpgrade(Node* opener, const Lesson* open, const Lesson* upgrade, const Lesson* close);
    /// Ends when the button has been pressed and is back in its place.
    Routine Teach(const Lesson* lesson, Ref<Node> button);
    void SheepEnters(Action entrance);
    void SheepLeaves();
};
