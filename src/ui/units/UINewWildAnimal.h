#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "game/contents/DataWildAnimal.h"
#include "shell/screens/BaseUI.h"

/// Shows a visitor turning from wild to tame, with what it can do. OK flies it to the pen above the wild area.
class UINewWildAnimal : public BaseUI {
public:
    /// `unitID` is that of the record which the taming made.
    void SetWildAnimalData(const DataWildAnimal& data, unsigned unitID);

private:
    void OnCreate() override;
    void ShowWildAnimal(unsigned unitID);
    void ShowWildSheep(unsigned unitID);
    void SetUnitName(std::string_view gradeKey);
    Routine Switching();
    void OnClickOk();

    Wired<Animator> m_animatorSwitching{this, "m_animatorSwitching"};
    Wired<Node> m_transformWildUnitParent{this, "m_transformWildUnitParent"};
    Wired<Node> m_transformTamingUnitParent{this, "m_transformTamingUnitParent"};
    Wired<Node> m_backlight{this, "m_backlight"};
    Wired<Text> m_textDescription{this, "m_textDescription"};
    Wired<Text> m_textUnitName{this, "m_textUnitName"};
    Wired<Image> m_imageSkillIcon{this, "m_imageSkillIcon"};
    Wired<Text> m_textSkillDescription{this, "m_textSkillDescription"};
    Wired<Button> m_buttonOk{this, "m_buttonOk"};
    DataWildAnimal m_data;
};
