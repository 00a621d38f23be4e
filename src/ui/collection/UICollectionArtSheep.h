#pragma once

#include "engine/scene/Component.h"

class Animator;
enum class SheepType : int;

/// One of the girl's sheep, strolling to and fro on the gallery's floor.
class UICollectionArtSheep : public Component {
public:
    void SetData(SheepType type);

private:
    Routine Stroll(bool startsIdle);
    Routine Move();

    Ref<Animator> m_animSheep;
};
