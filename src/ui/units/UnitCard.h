#pragma once

#include "ui/units/SkillDisplay.h"

#include <memory>

/// A unit's portrait, name, grade and ability, wherever the unit screens show one. Its node has a SkillDisplay too.
class UnitCard : public BaseBehaviour {
public:
    void Show(const std::shared_ptr<DataSaveUnitManager>& manager);
    void Show(const std::shared_ptr<DataSaveSheepdog>& sheepdog);
    void Show(const std::shared_ptr<DataSaveWildSheep>& sheep);
    /// Stops the countdown and lets go of the record.
    void Clear() { GetSkill().Hide(); }

private:
    /// Each family of units has one backdrop, whatever the unit's own grade.
    template <class Record>
    void ShowIdentity(const Record& unit, Sprite icon, UnitGradeType backdrop);
    /// -1 for none.
    void ShowPen(int sheepfoldIndex);
    SkillDisplay& GetSkill() const { return *GetNode()->GetComponent<SkillDisplay>(); }

    Wired<Image> m_imageIcon{this, "m_imageIcon"};
    Wired<Image> m_imageIconBackground{this, "m_imageIconBackground"};
    /// From the lowest grade to the highest.
    WiredList<Node> m_medals{this, "medal"};
    Wired<Node> m_imageEquipBackground{this, "m_imageEquipBackground"};
    Wired<Text> m_textEquipSheepfoldIndex{this, "m_textEquipSheepfoldIndex"};
    Wired<Text> m_textName{this, "m_textName"};
    Wired<Text> m_textGrade{this, "m_textGrade"};
    Wired<Text> m_textSkillDescription{this, "m_textSkillDescription"};
};
