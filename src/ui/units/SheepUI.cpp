/*
 * Puts a sheep model of a given type into the interface and animates it; until Initialize has
 * loaded one, SetAnimation does nothing.
 */
#include "ui/units/SheepUI.h"

#include "data/ManagerData.h"
#include "data/tables/DataGroupSheep.h"
#include "shell/resources/ResourceLoader.h"

REGISTER_COMPONENT(SheepUI);

namespace {

constexpr float LargeScale = 1.875f;

} // namespace

void SheepUI::Initialize(SheepType type)
{
    m_root->DestroyChildren();
    m_animator = ResourceLoader::LoadUISheepAnimation(type, m_root);
    m_data = ManagerData::Instance()->SheepInfo().GetSheepInfo(type);
    // A size scale of 0.8 gives 1.5; a type without data shrinks to nothing.
    SetScale(m_data ? LargeScale * m_data->GetSizeScale() : 0);
}

void SheepUI::SetAnimation(SheepUIAnimationType type)
{
    if (!m_animator || type == SheepUIAnimationType::None)
        return;
    // Other types play the state that bears the enumerator's name, so the two must match.
    if (type == SheepUIAnimationType::Eat)
        PlayGrazing(*m_animator);
    else
        m_animator->Play(EnumName(type));
}

void SheepUI::PlayGrazing(Animator& sheep)
{
    constexpr int HeadLayer = 1;
    sheep.Play("Idle_Full");
    sheep.PlayOnLayer(Animator::Hash("Eat"), HeadLayer);
}
