#pragma once

#include "engine/animation/Animator.h"
#include "engine/base/NamedEnum.h"
#include "engine/scene/Wired.h"

enum class SheepType : int;
struct TableSheep;

/// A live sheep on a screen, standing on its node: `ResourceLoader::LoadUISheep<SheepUI>(parent)->Initialize(type)`.
class SheepUI : public Component {
public:
    NAMED_MEMBER_ENUM(SheepUIAnimationType, None, Idle, Idle_Full, Eat, Move, Cut);

    /// Loads the kind's model, in place of any earlier one, at the scale of its size.
    void Initialize(SheepType type);
    void SetScale(float scale) { m_root->SetScale(scale); }
    void SetAnimation(SheepUIAnimationType type);
    /// Null for an unknown kind.
    const TableSheep* GetData() const { return m_data; }

    /// Makes any sheep model graze without losing its fleece.
    static void PlayGrazing(Animator& sheep);

private:
    Wired<Node> m_root{this, "m_root"};
    Ref<Animator> m_animator;
    const TableSheep* m_data = nullptr;
};
