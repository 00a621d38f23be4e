#pragma once

#include "game/units/SkillUnit.h"

class StructureFactory;

NAMED_ENUM(EventManagerState, Appear, Idle, Skill, Event, ScreenState);

/// The manager who stands in the factory's yard.
///
/// Commands with arguments: `Skill` {SkillState, bool isSkillStart (optional)}.
class UnitManager : public SkillUnit {
public:
    /// What the factory hands the manager that it has had made. The factory hears the saved skill state before
    /// `Initialize` returns.
    struct Setup {
        StructureFactory* factory = nullptr;
        std::shared_ptr<DataSaveUnitManager> data;
    };
    virtual void Initialize(const Setup& setup);
    virtual void EventState(EventManagerState state, const Args& param = {}) = 0;
    virtual void OnClickManager() = 0;

    StructureFactory* GetFactory() const { return m_structure; }
    Node* GetManagerRoot() const { return GetFigure(); }
    FactoryManagerType GetManagerType() const { return m_managerType; }
    ManagerSkillType GetSkillType() const { return m_skillType; }

protected:
    void StampSkill() override;
    void SetDirection(bool isLeft) override;

private:
    void EnterSkillState(SkillState state) override { EventState(EventManagerState::Skill, {state}); }
    void StampCoolTime() override;
    Sprite LoadSkillIcon(ResourceLoader::SkillIconType type) const override;

    Ref<StructureFactory> m_structure;
    FactoryManagerType m_managerType{};
    ManagerSkillType m_skillType{};
};
