/*
 * Holds what pen and wasteland sheep share: the model, its facing and animation, and the arrival.
 * Derived classes decide when these are used and wait for Appear before going on.
 */
#include "game/units/UnitSheep.h"

#include "data/tables/UnitRows.h"
#include "engine/animation/Animator.h"
#include "game/structures/StructureSheepfold.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/sound/ManagerSound.h"

namespace {

constexpr float AppearX = 2;
constexpr float SecondsUntilBleat = 1.225f;
constexpr float SecondsAfterBleat = 1;

} // namespace

void UnitSheep::Initialize(const Setup& setup)
{
    m_unitType = GameUnitType::Sheep;
    m_structure = setup.sheepfold;
    m_sheepData = setup.row;
    m_index = setup.index;
    // Read before Appear moves the node, since the arrival and the walk back both use this place.
    m_InitPosition = GetNode()->GetLocalPosition();

    m_animator = ResourceLoader::LoadGameSheepAnimation(static_cast<SheepType>(m_sheepData->index), m_root);
    if (m_animator)
        m_animator->GetNode()->SetScale(m_sheepData->GetSizeScale());
}

void UnitSheep::Release()
{
    // With the pen cleared first, a pen sheep ignores further commands.
    m_structure = nullptr;
    StopAllRoutines();
    DestroyNode();
}

void UnitSheep::SetAnimationState(std::string_view animation, float playSpeed)
{
    if (!m_animator)
        return;
    // Set on every call, so the faster pace of eating does not carry over into the next animation.
    m_animator->SetSpeed(playSpeed);
    m_animator->Play(animation);
}

void UnitSheep::SetDirection(bool isLeft)
{
    if (!m_animator)
        return;
    Node* model = m_animator->GetNode();
    // y always holds the plain size, while x carries the facing: at size 1.2, x is 1.2 to the left
    // and -1.2 to the right.
    const float size = model->GetScale().y;
    model->SetScale({isLeft ? size : -size, size});
}

Routine UnitSheep::Appear()
{
    SetAnimationState("Appear");
    PlaySound(SoundSFXType::SheepBirth);
    GetNode()->SetLocalPosition(Vec3{AppearX, m_InitPosition.y, m_InitPosition.z});
    co_await Seconds(SecondsUntilBleat);
    PlaySound(SoundSFXType::SheepCrying);
    co_await Seconds(SecondsAfterBleat);
}
