#pragma once

#include "data/save/SaveEnums.h"
#include "engine/scene/Wired.h"
#include "game/units/ObjectUnit.h"

#include <string_view>
#include <vector>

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

    /// What a sheep's creator hands it. Its place at that moment is its home.
    struct Setup {
        /// None on a wasteland.
        StructureSheepfold* sheepfold = nullptr;
        const TableSheep* row = nullptr;
        /// Its place in its pen's list; a tamed wild sheep has its own.
        int index = 0;
        /// A wasteland's sheep only: where to run from a wolf on the right, and from one on the left.
        std::vector<Ref<Node>> points;
    };
    virtual void Initialize(const Setup& setup);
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
