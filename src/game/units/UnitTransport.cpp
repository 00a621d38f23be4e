/*
 * Gives a ship its animated model and shows or hides the wool on it. Initialize and a change of
 * the ship skin both go through LoadTransportAnimation, which rebuilds everything under m_root
 * from the skin in the save. CheckTransporting only reads m_eventState, which is left to the
 * derived ship to set.
 */
#include "game/units/UnitTransport.h"

#include "data/save/DataGroupSave.h"
#include "engine/animation/Animator.h"
#include "game/Game.h"
#include "game/contents/ContentSkin.h"
#include "shell/resources/ResourceLoader.h"

void UnitTransport::Initialize(const Setup& setup)
{
    WoolCarrier::Initialize(setup);
    m_unitType = GameUnitType::Transport;
    LoadTransportAnimation();
}

bool UnitTransport::CheckTransporting() const
{
    return m_eventState == EventTransportState::Appear || m_eventState == EventTransportState::Shipment_Start ||
           m_eventState == EventTransportState::Shipment_End;
}

void UnitTransport::SetAnimationState(TransportAnimationType type)
{
    if (m_animator)
        m_animator->Play(EnumName(type));
}

void UnitTransport::ShowLoad(bool isShown)
{
    if (m_objWool)
        m_objWool->SetActive(isShown);
}

void UnitTransport::OnChangeSkin(SKIN_TYPE type)
{
    if (type == SKIN_TYPE::SHIP)
        LoadTransportAnimation();
}

void UnitTransport::LoadTransportAnimation()
{
    // Read before the children are destroyed, since the old wool node may go with them. A loaded
    // ship so keeps its wool showing in the new skin.
    const bool isLoadShown = m_objWool && m_objWool->IsActiveSelf();
    m_root->DestroyChildren();
    const int skin = Game::Save().UserData().m_currentSkinShip;
    m_animator = ResourceLoader::LoadGameTransportAnimation(static_cast<TransportType>(skin), m_root,
                                                            ContentSkin::GetStyleMapIndex(SKIN_TYPE::SHIP, skin));
    m_objWool = m_animator ? m_animator->GetNode()->Find("Root/Sprite_Wool") : nullptr;
    ShowLoad(isLoadShown);
}
