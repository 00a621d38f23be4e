#pragma once

#include "core/BaseBehaviour.h"
#include "data/save/SaveEnums.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Wired.h"
#include "engine/text/Text.h"

/// The sailor who stands on deck while one kind of expedition is under way.
class UIExpeditionPerson : public BaseBehaviour {
public:
    void SetData(EXPEDITION_TYPE type);
    /// With animation the sailor jumps aboard, calls out, and then says a line.
    void Show(bool isAnimate);
    void Hide();

private:
    Wired<Animator> m_animAppearPerson{this, "m_animAppearPerson"};
    Wired<Node> m_objWord{this, "m_objWord"};
    Wired<Text> m_textWord{this, "m_textWord"};
    RoutineHandle m_wordWait;
    EXPEDITION_TYPE m_type = EXPEDITION_TYPE::EXPEDITION_FREE;
};
