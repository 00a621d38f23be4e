#include "game/units/UnitWorker.h"

#include "core/UtilBigInteger.h"
#include "data/save/DataGroupSave.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/render/Image.h"
#include "game/Game.h"
#include "game/structures/StructureFactory.h"
#include "shell/resources/ResourceLoader.h"

#include <algorithm>

namespace {

constexpr int PileSteps = 4;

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
