#include "game/units/UnitWorker.h"

#include "core/UtilBigInteger.h"
#include "data/save/DataGroupSave.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/render/Image.h"
#include "game/Game.h"
#include "game/structures/StructureFactory.h"
#include "shell/resources/ResourceLoader.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace {

constexpr int PileSteps = 4;
/// How far each place in the queue at the door stands behind the one before: up the lane and a little further back.
constexpr Vec3 QueueStep{0.1f, 0.26f, 0.05f};
/// World units a second at which a worker steps up in the queue.
constexpr float QueuePace = 1.5f;
constexpr float LabelUnderCart = -0.42f;
constexpr float LabelOverHead = 1.42f;
constexpr float LabelStep = 0.4f;
/// How far in front of the nearest worker every load label stands. The workers stand from z 0 of their parent backward,
/// one behind the other, so that a label kept with its own worker would lie under the heads and carts of those in
/// front of him.
constexpr float LabelInFront = -0.1f;

/// Which quarter of the capacity the load reaches into, from 1; 0 for no load.
int PileStepOf(const BigInteger& load, const BigInteger& capacity)
{
    int step = 0;
    while (step < PileSteps && load * PileSteps > capacity * step)
        ++step;
    return step;
}

} // namespace

void UnitWorker::Initialize(const Setup& setup)
{
    WoolCarrier::Initialize(setup);
    m_unitType = GameUnitType::Worker;
    m_index = static_cast<int>(GetNode()->GetParent()->GetComponentsInChildren<UnitWorker>().size()) - 1;
    m_isWork = true;
    m_animator = ResourceLoader::LoadGameWorkerAnimation(WorkerType::Worker_1, m_root);
    LoadPartsCart();
    ShowStorage();
}

BigInteger UnitWorker::GetEmptySpace() const
{
    return std::max(GetFactory()->GetWorkerCapacity() - GetStorage(), BigInteger(0));
}

void UnitWorker::StepToQueuePlace(int place)
{
    const Vec3 target = QueueStep * static_cast<float>(place);
    const Vec3 now = m_body->GetLocalPosition();
    if (now == target)
        return;
    const Vec3 way = target - now;
    const float step = QueuePace * Time::DeltaTime();
    const float length = glm::length(way);
    m_body->SetLocalPosition(length <= step ? target : now + way * (step / length));
}

float UnitWorker::LaneHeight() const
{
    return GetNode()->GetPosition().y + m_body->GetLocalPosition().y;
}

float UnitWorker::LabelOffset(int slot)
{
    return slot == 0 ? LabelUnderCart : LabelOverHead + LabelStep * static_cast<float>(slot - 1);
}

void UnitWorker::SetLabelSlot(std::optional<int> slot)
{
    m_label->SetActive(slot.has_value());
    if (slot) {
        const float behind = GetNode()->GetLocalPosition().z + m_body->GetLocalPosition().z;
        m_label->SetLocalPosition(Vec3{0, LabelOffset(*slot), LabelInFront - behind});
    }
}

void UnitWorker::SetAnimationState(WorkerAnimationType type)
{
    if (m_animator)
        m_animator->Play(EnumName(type));
}

void UnitWorker::ShowStorage()
{
    m_textStorage->SetText(UtilBigInteger::BigIntegerToString(GetStorage()));
    const int step = PileStepOf(GetStorage(), GetFactory()->GetWorkerCapacity());
    m_pileStep = step == 0 ? 0 : std::max(step, m_pileStep);
    ShowPile();
}

void UnitWorker::TintFlyingWool(Color color)
{
    if (Node* tufts = m_root->Find("Root/Transport"))
        for (Image* tuft : tufts->GetComponentsInChildren<Image>())
            tuft->SetColor(color);
}

void UnitWorker::TintCartWool(Color color)
{
    m_woolColor = color;
    ShowPile();
}

void UnitWorker::OnChangeSkin(SKIN_TYPE type)
{
    if (type == SKIN_TYPE::WAGON)
        LoadPartsCart();
}

void UnitWorker::LoadPartsCart()
{
    if (m_partsCart)
        m_partsCart->Destroy();
    const int skin = Game::Save().UserData().m_currentSkinWagon;
    m_partsCart = ResourceLoader::LoadGameWorkerPartsCart(skin, m_root->Find("Root/Cart"));
    const Node* pile = m_partsCart ? m_partsCart->Find("Image_Wools") : nullptr;
    m_imageCartWool = pile ? pile->GetComponent<Image>() : nullptr;
    ShowPile();
}

void UnitWorker::ShowPile()
{
    if (!m_imageCartWool)
        return;
    m_imageCartWool->SetSprite(m_pileStep > 0 ? Sprite::Load(Format("Game/Unit/Worker/Parts/wool_{0}", m_pileStep))
                                              : Sprite());
    m_imageCartWool->SetColor(m_woolColor);
}
