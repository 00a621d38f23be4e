/*
 * Holds a carrier's load and passes each change of it on to the factory's wool in transit.
 */
#include "game/units/WoolCarrier.h"

#include "game/Game.h"
#include "game/structures/StructureFactory.h"
#include "game/systems/GameSystemNotice.h"

#include <algorithm>
#include <utility>

void WoolCarrier::Initialize(const Setup& setup)
{
    m_structure = setup.factory;
    Game::Notice().NoticeChangeSkinState.AddEventListener({this, &WoolCarrier::OnChangeSkin});
}

void WoolCarrier::Release()
{
    m_structure = nullptr;
    StopAllRoutines();
    DestroyNode();
}

void WoolCarrier::AddStorageWool(const BigInteger& wool)
{
    m_storage = std::max(m_storage + wool, BigInteger(0));
    m_structure->AddTransferWool(wool);
}

BigInteger WoolCarrier::GetStorageWoolAndClear()
{
    // Must come before the exchange, which sets m_storage to zero and would leave nothing to take
    // off.
    m_structure->RemoveTransferWool(m_storage);
    return std::exchange(m_storage, 0);
}
