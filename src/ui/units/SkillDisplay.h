#pragma once

#include "core/BaseBehaviour.h"
#include "data/save/DataSaveUnits.h"
#include "engine/render/Image.h"
#include "engine/render/Shine.h"
#include "engine/scene/Wired.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "ui/common/Countdown.h"

#include <memory>

/// The skill on a unit's card: ready with its length, running, or resting, with a countdown from each to the next.
/// The template says where the unit is: `unit="working|waiting|offered"`.
class SkillDisplay : public BaseBehaviour {
public:
    void Show(std::shared_ptr<DataSaveUnitManager> manager);
    void Show(std::shared_ptr<DataSaveSheepdog> sheepdog);
    /// For a unit without a skill, or no unit.
    void Hide();

    void Configure(const Attributes& attributes) override;

private:
    /// A working unit keeps its own record up to date; a waiting one has only its card to end its rest. One that is
    /// offered for sale is shown plain: never grey, shining or coloured.
    enum class Place { Working, Waiting, Offered };

    struct Skill {
        std::shared_ptr<DataSaveSkillUnit> record;
        int seconds = 0;
        Sprite activeIcon;
        Sprite inactiveIcon;
    };

    void Show(Skill skill, SkillState state);
    void SetVisible(bool isVisible);
    void SetSkillState(SkillState state);
    void ShowLook(SkillState state);
    void ShowTime(SkillState state);
    void EndCoolTime();

    Wired<Node> m_transformTime{this, "m_transformTime"};
    Wired<Image> m_imageIcon{this, "m_imageIcon"};
    Wired<Image> m_imageIconBackground{this, "m_imageIconBackground"};
    Wired<Shine> m_shinyEffectIconBackground{this, "m_imageIconBackground"};
    Wired<Image> m_imageSkillIcon{this, "m_imageSkillIcon"};
    Wired<Text> m_textSkillEffectTime{this, "m_textSkillEffectTime"};
    Wired<Countdown> m_countdown{this, "m_textSkillEffectTime"};
    Wired<Node> m_transformButton{this, "m_transformButton", Wiring::Optional};
    Wired<Button> m_buttonSkill{this, "m_buttonSkill", Wiring::Optional};
    Wired<Node> m_readyGlow{this, "m_readyGlow", Wiring::Optional};
    Place m_place = Place::Working;
    Skill m_skill;
};
