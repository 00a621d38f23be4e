#pragma once

#include "data/save/SaveEnums.h"
#include "engine/scene/Wired.h"
#include "game/units/ObjectUnit.h"

#include <string_view>

class Animator;
class StructureSheepfold;
struct TableSheep;

/// A sheep on the farm, in a pen or on a wasteland.
///
/// Commands with arguments: `Skill` {SkillState}, `Event` {bool isLeft}, `ScreenState` {bool isOnScreen}.
class UnitSheep : public ObjectUnit {
public:
    /// From the shears, at x = 0, to the trough.
    static constexpr float m_MoveDistance = 3.6f;

    /// {StructureSheepfold* (null on a wasteland), const TableSheep*, int index}. Its place then is its home.
    void Initialize(const Args& param) override;
    void Release() override;
    virtual void EventState(EventSheepState state, const Args& param = {}) = 0;

    void SetAnimationState(std::string_view animation, float playSpeed = 1);
    void SetDirection(bool isLeft);

    StructureSheepfold* GetSheepfold() const { return m_structure; }
    Node* GetSheepRoot() const { return m_root; }

protected:
    Routine Appear();
    const TableSheep& GetSheepRow() const { return *m_sheepData; }
    Vec3 GetHome() const { return m_InitPosition; }

private:
    Wired<Node> m_root{this, "m_root"};
    Ref<Animator> m_animator;
    const TableSheep* m_sheepData = nullptr;
    Ref<StructureSheepfold> m_structure;
    Vec3 m_InitPosition{0};
};
