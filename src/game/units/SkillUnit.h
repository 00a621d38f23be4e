#pragma once

#include "data/save/DataSaveUnits.h"
#include "engine/render/Image.h"
#include "engine/scene/Wired.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "game/units/ObjectUnit.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/widgets/EventTriggerOnClick.h"

#include <memory>
#include <string>
#include <string_view>

class Animator;

/// A sheepdog or a manager: a unit with one timed skill, a button that starts it, and a countdown.
/// The skill's state and its two ends are in the save record, by the device's clock, so they outlast the unit.
class SkillUnit : public ObjectUnit {
public:
    /// For a unit that is unequipped: a running skill ends, and its full cool-down begins.
    void Release() override;
    virtual void OnClickSkill() = 0;

    SkillState GetSkillState() const { return m_data->m_skillState; }
    /// In whole percent.
    int GetSkillEffect() const { return m_data->m_effect; }
    const std::string& GetSkillIconName() const { return m_data->m_iconSkillName; }
    Node* GetCanvas() const { return m_canvas; }

protected:
    void SetUp(std::shared_ptr<DataSaveSkillUnit> data, Animator* model, Callback<> onClickUnit);
    const DataSaveSkillUnit& GetRecord() const { return *m_data; }

    /// Saves and shows the state, and stops the countdown of the last one.
    void SetSkillState(SkillState state);
    /// Counts down to the end of the skill or of the cool-down, and then enters the next state.
    void StartCountdown();
    virtual void EnterSkillState(SkillState state) = 0;
    virtual void StampSkill() = 0;
    virtual void StampCoolTime() = 0;
    virtual Sprite LoadSkillIcon(ResourceLoader::SkillIconType type) const = 0;
    virtual void SetDirection(bool isLeft) = 0;

    /// Does not restart the animation that is playing.
    void SetAnimationState(std::string_view animation);
    void SetVisible(bool isVisible);
    /// Faces the way and moves the figure along x, from where the unit stands.
    Routine WalkTo(float x, float seconds);
    Node* GetFigure() const { return m_root; }

private:
    Routine CountDown(DateTime end, SkillState next);

    Wired<Node> m_root{this, "m_root"};
    Wired<EventTriggerOnClick> m_eventTrigger{this, "m_eventTrigger"};
    Wired<Node> m_canvas{this, "m_canvas"};
    Wired<Button> m_buttonSkill{this, "m_buttonSkill"};
    Wired<Image> m_imageSkillIcon{this, "m_imageSkillIcon"};
    Wired<Image> m_imageTimer{this, "m_imageTimer"};
    Wired<Image> m_imageTimerIcon{this, "m_imageTimerIcon"};
    Wired<Text> m_textTimer{this, "m_textTimer"};

    std::shared_ptr<DataSaveSkillUnit> m_data;
    Ref<Animator> m_animator;
    std::string m_lastAnimation;
    RoutineHandle m_countdown;
};
