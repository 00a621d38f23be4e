#pragma once

#include "game/units/SkillUnit.h"

class StructureSheepfold;

NAMED_ENUM(EventSheepdogState, Appear, Idle, Skill, Event, ScreenState);

/// The dog, or the tamed wild animal, that guards a pen.
///
/// Commands with arguments: `Skill` {SkillState, bool isSkillStart (optional)}, `ScreenState` {bool isOnScreen}.
class UnitSheepdog : public SkillUnit {
public:
    /// What a pen hands the dog that it has had made. The pen hears the saved skill state before `Initialize`
    /// returns.
    struct Setup {
        StructureSheepfold* sheepfold = nullptr;
        std::shared_ptr<DataSaveSheepdog> data;
    };
    virtual void Initialize(const Setup& setup);
    virtual void EventState(EventSheepdogState state, const Args& param = {}) = 0;
    virtual void OnClickSheepdog() = 0;

    StructureSheepfold* GetSheepfold() const { return m_structure; }
    Node* GetSheepdogRoot() const { return GetFigure(); }
    SheepdogType GetSheepdogType() const { return m_dogType; }
    SheepdogSkillType GetSkillType() const { return m_skillType; }

protected:
    void StampSkill() override;
    void SetDirection(bool isLeft) override;

private:
    void EnterSkillState(SkillState state) override { EventState(EventSheepdogState::Skill, {state}); }
    void StampCoolTime() override;
    Sprite LoadSkillIcon(ResourceLoader::SkillIconType type) const override;

    Ref<StructureSheepfold> m_structure;
    SheepdogType m_dogType{};
    SheepdogSkillType m_skillType{};
};
