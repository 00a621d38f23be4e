/*
 * Loads structures and units from templates and keeps them in lists by kind. A structure is placed
 * before it is initialised, so its setup can rely on its position. The pen list does double duty:
 * its order gives each pen's index, and its last entry is the point from which new pens and
 * wastelands are placed. On release, the factory, pens and wastelands go last.
 */
#include "game/systems/GameSystemMaker.h"

#include "game/structures/FactoryNormal.h"
#include "game/structures/SheepfoldNormal.h"
#include "game/structures/WastelandNormal.h"
#include "game/systems/GameSystemNotice.h"
#include "game/systems/GameSystemRoot.h"
#include "game/units/ManagerNormal.h"
#include "game/units/SheepNormal.h"
#include "game/units/SheepWasteland.h"
#include "game/units/SheepWild.h"
#include "game/units/SheepdogNormal.h"
#include "game/units/TransportNormal.h"
#include "game/units/WorkerNormal.h"

#include <ranges>

namespace {

using RootType = GameSystemRoot::GameRootType;

/// From the last to the first. The list is emptied first, since an object may take itself off it.
template <class T>
void ReleaseAll(std::vector<Ref<T>>& list)
{
    const auto objects = std::exchange(list, {});
    for (T* object : std::views::reverse(objects))
        if (object && !object->GetNode()->IsDoomed())
            object->Release();
}

// The unit leaves the list before its release. A null unit releases nothing and only clears null
// entries.
template <class T>
void ReleaseOne(std::vector<Ref<T>>& list, T* unit)
{
    std::erase(list, unit);
    if (unit)
        unit->Release();
}

} // namespace

// Managers and sheepdogs end with the factory and the pens that hold them.
void GameSystemMaker::Release()
{
    ReleaseAll(m_listWorker);
    ReleaseAll(m_listSheep);
    ReleaseAll(m_listEventUnit);
    ReleaseAll(m_listWildUnit);
    ReleaseAll(m_listTransport);
    // The field is cleared first, so GetFactory gives null while the factory is being released.
    if (StructureFactory* factory = std::exchange(m_structureFactory, nullptr))
        factory->Release();
    ReleaseAll(m_listSheepfold);
    ReleaseAll(m_listWasteland);
}

StructureFactory* GameSystemMaker::CreateFactory(std::shared_ptr<DataSaveFactory> data)
{
    // A second call replaces the factory: the maker holds one at a time.
    if (m_structureFactory)
        m_structureFactory->Release();
    m_structureFactory =
        Place(ResourceLoader::LoadGameStructureTemplate<FactoryNormal>(), Game::Root().GetRoot(RootType::Factory));
    if (m_structureFactory)
        m_structureFactory->Initialize({.data = std::move(data)});
    return m_structureFactory;
}

Vec3 GameSystemMaker::NextSheepfoldPosition(SheepfoldType type) const
{
    if (m_listSheepfold.empty())
        return Vec3{0};
    const Vec3 last = m_listSheepfold.back()->GetNode()->GetLocalPosition();
    if (type == SheepfoldType::Top)
        return {last.x, last.y - DISTANCE_WASTELAND, 0};
    return last - Vec3{0, DISTANCE_SHEEPFOLD, 0.1f};
}

StructureSheepfold* GameSystemMaker::CreateSheepfold(std::shared_ptr<DataSaveSheepfold> data)
{
    StructureSheepfold* pen =
        Place(ResourceLoader::LoadGameStructureTemplate<SheepfoldNormal>(), Game::Root().GetRoot(RootType::Sheepfold),
              NextSheepfoldPosition(data->m_sheepfoldType));
    if (!pen)
        return nullptr;
    // The pointer is copied, not moved, since the notice below still reads the record.
    pen->Initialize({.data = data});
    // Listed before the notice goes out, so that a listener can already find the pen through the
    // list.
    Keep(m_listSheepfold, pen);
    Game::Notice().NoticeChangeSheepfold.SendEventNotice(data->m_index, pen, data->m_eventState);
    return pen;
}

StructureWasteland* GameSystemMaker::CreateWasteland(std::shared_ptr<DataSaveWasteland> data)
{
    Vec3 position{0};
    if (!m_listSheepfold.empty()) {
        position = m_listSheepfold.back()->GetNode()->GetLocalPosition();
        // Each wasteland already listed takes one step: with one in the list, the new one lies 4 *
        // 2 = 8 below the last pen.
        position.y -= DISTANCE_WASTELAND * static_cast<float>(m_listWasteland.size() + 1);
    }
    StructureWasteland* wasteland = Place(ResourceLoader::LoadGameStructureTemplate<WastelandNormal>(),
                                          Game::Root().GetRoot(RootType::Sheepfold), position);
    if (wasteland)
        wasteland->Initialize({.data = std::move(data)});
    return Keep(m_listWasteland, wasteland);
}

UnitWorker* GameSystemMaker::CreateWorkerNormal(Node* parent)
{
    // Each walks behind those before it.
    const Vec3 position{0, 0, 0.5f * static_cast<float>(m_listWorker.size())};
    // The count was taken before this worker is listed, so the first stands at z 0 and the third
    // at z 1.
    return Keep(m_listWorker, Place(ResourceLoader::LoadGameWorkerTemplate<WorkerNormal>(parent), parent, position));
}

UnitTransport* GameSystemMaker::CreateTransport(Node* parent)
{
    return Keep(m_listTransport, ResourceLoader::LoadGameTransportTemplate<TransportNormal>(parent));
}

UnitManager* GameSystemMaker::CreateManager(Node* parent)
{
    return Keep(m_listManager, ResourceLoader::LoadGameFactoryManagerTemplate<ManagerNormal>(parent));
}

UnitSheep* GameSystemMaker::CreateSheepNormal(Node* parent)
{
    return Keep(m_listSheep, ResourceLoader::LoadGameSheepTemplate<SheepNormal>(parent));
}

// Wild and wasteland sheep share the list of the ordinary ones, so a walk over it can meet all
// three kinds.
UnitSheep* GameSystemMaker::CreateSheepWild(Node* parent)
{
    return Keep(m_listSheep, ResourceLoader::LoadGameSheepTemplate<SheepWild>(parent));
}

UnitSheep* GameSystemMaker::CreateSheepWasteland(Node* parent)
{
    return Keep(m_listSheep, ResourceLoader::LoadGameSheepTemplate<SheepWasteland>(parent));
}

UnitSheepdog* GameSystemMaker::CreateSheepdog(Node* parent)
{
    return Keep(m_listSheepdog, ResourceLoader::LoadGameSheepdogTemplate<SheepdogNormal>(parent));
}

void GameSystemMaker::RemoveManager(UnitManager* unit)
{
    ReleaseOne(m_listManager, unit);
}

void GameSystemMaker::RemoveSheep(UnitSheep* unit)
{
    ReleaseOne(m_listSheep, unit);
}

void GameSystemMaker::RemoveSheepDog(UnitSheepdog* unit)
{
    ReleaseOne(m_listSheepdog, unit);
}

// An index outside the list gives null, which the layout loop uses to stop after the last pen.
StructureSheepfold* GameSystemMaker::GetSheepfold(int index) const
{
    return index >= 0 && index < std::ssize(m_listSheepfold) ? m_listSheepfold[index].Get() : nullptr;
}

StructureWasteland* GameSystemMaker::GetWasteland(int index) const
{
    // Searched by the wasteland's own index, since places in the list shift when earlier ones are
    // removed.
    for (StructureWasteland* wasteland : m_listWasteland)
        if (wasteland && wasteland->Index() == index)
            return wasteland;
    return nullptr;
}

bool GameSystemMaker::CheckEventArtistUnit() const
{
    return std::ranges::any_of(m_listEventUnit, [](const ObjectUnit* unit) {
        return unit && unit->GetUnitType() == GameUnitType::Event_Artist;
    });
}
