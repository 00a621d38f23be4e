/*
 * Holds the visitor of one module and answers for both modules whether the wild area is free. Each
 * of the two keeps its own m_wildObject, so a visit has to pass IsWildAreaTaken before it creates
 * anything.
 */
#include "game/contents/ContentWildVisitor.h"

#include "data/ManagerData.h"
#include "data/tables/DataGroupContents.h"
#include "engine/base/Random.h"
#include "game/contents/ContentWildAnimal.h"
#include "game/contents/ContentWildFamilySheep.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemInGame.h"
#include "game/systems/GameSystemRoot.h"
#include "game/units/ObjectUnit.h"

#include <utility>

bool ContentWildVisitor::GetContentActiveState() const
{
    return m_wildObject;
}

// Empties the member before the release, so that anything asking meanwhile finds no visitor here,
// and a second call does nothing.
void ContentWildVisitor::RemoveWildAnimal()
{
    // At the end of the scene the maker has released it already.
    if (const Ref<ObjectUnit> visitor = std::exchange(m_wildObject, {}); visitor && !visitor->GetNode()->IsDoomed())
        visitor->Release();
}

Vec3 ContentWildVisitor::GetWildAnimalStartPosition()
{
    return Game::InGame().GetWildAnimalAreaStartPosition();
}

Vec3 ContentWildVisitor::GetWildAnimalEndPosition()
{
    return Game::InGame().GetWildAnimalAreaEndPosition();
}

bool ContentWildVisitor::IsWildAreaTaken()
{
    return Game::Contents().WildAnimal().GetContentActiveState() ||
           Game::Contents().WildFamilySheep().GetContentActiveState();
}

DateTime ContentWildVisitor::DrawNextVisit(EventTimeType type)
{
    const TableEventTime& time = Game::Tables().ContentsInfo().GetTableEventTimeInfo(type);
    // The interval is in seconds: a row with 60 and 120 gives a visit one to two minutes from now.
    return DateTime::Now().AddSeconds(Random::Range(time.interval_min, time.interval_max));
}

Node* ContentWildVisitor::GetVisitorParent()
{
    return Game::Root().GetRoot(GameSystemRoot::GameRootType::WildAreaParent);
}
