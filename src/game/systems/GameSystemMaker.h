#pragma once

#include "data/save/DataSaveMap.h"
#include "game/Game.h"
#include "game/systems/BaseGameSystem.h"
#include "game/units/ObjectUnit.h"
#include "shell/resources/ResourceLoader.h"

#include <memory>
#include <vector>

class StructureFactory;
class StructureSheepfold;
class StructureWasteland;
class UnitManager;
class UnitSheep;
class UnitSheepdog;
class UnitTransport;
class UnitWorker;

/// Brings the farm's structures and units into the scene, keeps the lists through which they are found, and releases
/// them with the scene. Structures come initialised; a unit's creator initialises it.
class GameSystemMaker : public BaseGameSystem {
public:
    /// In world units, downward: between the pens of a group, between groups, and across the wild visitors' clearing.
    static constexpr float DISTANCE_SHEEPFOLD = 2.62f;
    static constexpr float DISTANCE_WASTELAND = 4;
    static constexpr float DISTANCE_WILDSHEEP_AREA = 6;

    template <class T>
    using List = std::vector<Ref<T>>;

    void Initialize() override {}
    void Release() override;

    StructureFactory* CreateFactory(std::shared_ptr<DataSaveFactory> data);
    StructureSheepfold* CreateSheepfold(std::shared_ptr<DataSaveSheepfold> data);
    StructureWasteland* CreateWasteland(std::shared_ptr<DataSaveWasteland> data);

    UnitWorker* CreateWorkerNormal(Node* parent);
    UnitTransport* CreateTransport(Node* parent);
    UnitManager* CreateManager(Node* parent);
    UnitSheep* CreateSheepNormal(Node* parent);
    UnitSheep* CreateSheepWild(Node* parent);
    UnitSheep* CreateSheepWasteland(Node* parent);
    UnitSheepdog* CreateSheepdog(Node* parent);

    /// A wild animal, wild sheep or family sheep, at a world position.
    template <class T>
    T* CreateWildAnimal(Node* parent, Vec3 initPos)
    {
        T* unit = Keep(m_listWildUnit, ResourceLoader::LoadGameWildAnimalTemplate<T>(parent));
        if (unit)
            unit->GetNode()->SetPosition(initPos);
        return unit;
    }
    template <class T>
    T* CreateEventMusician(Node* parent)
    {
        return Keep(m_listEventUnit, Place(ResourceLoader::LoadGameEventMusicianTemplate<T>(parent), parent));
    }
    template <class T>
    T* CreateEventUnit(Node* parent)
    {
        return Keep(m_listEventUnit, Place(ResourceLoader::LoadEventUnitTemplate<T>(), parent));
    }

    /// These three also release the unit.
    void RemoveManager(UnitManager* unit);
    void RemoveSheep(UnitSheep* unit);
    void RemoveSheepDog(UnitSheepdog* unit);
    /// These only take it off its list.
    void RemoveWildAnimal(ObjectUnit* unit) { std::erase(m_listWildUnit, unit); }
    void RemoveEventUnit(ObjectUnit* unit) { std::erase(m_listEventUnit, unit); }
    void RemoveWasteland(StructureWasteland* structure) { std::erase(m_listWasteland, structure); }

    StructureFactory* GetFactory() const { return m_structureFactory; }
    /// Null when there is none. A pen's index is also its place in the list.
    StructureSheepfold* GetSheepfold(int index) const;
    StructureWasteland* GetWasteland(int index) const;
    /// The first event character of a class; null when there is none.
    template <class T>
    T* GetEventUnit() const
    {
        for (ObjectUnit* unit : m_listEventUnit)
            if (auto* match = dynamic_cast<T*>(unit))
                return match;
        return nullptr;
    }
    bool CheckEventArtistUnit() const;

    const List<StructureSheepfold>& GetTotalListSheepfold() const { return m_listSheepfold; }
    const List<StructureWasteland>& GetTotalListWasteland() const { return m_listWasteland; }
    const List<UnitWorker>& GetTotalListWorker() const { return m_listWorker; }
    const List<UnitTransport>& GetTotalListTransport() const { return m_listTransport; }
    const List<UnitManager>& GetTotalListManager() const { return m_listManager; }
    const List<UnitSheep>& GetTotalListSheep() const { return m_listSheep; }
    const List<UnitSheepdog>& GetTotalListSheepdog() const { return m_listSheepdog; }
    const List<ObjectUnit>& GetTotalListWildUnit() const { return m_listWildUnit; }
    const List<ObjectUnit>& GetTotalListEventUnit() const { return m_listEventUnit; }

private:
    template <class Base, class T>
    static T* Keep(List<Base>& list, T* object)
    {
        std::erase(list, nullptr);
        if (object)
            list.emplace_back(object);
        return object;
    }
    template <class T>
    static T* Place(T* object, Node* parent, Vec3 localPosition = Vec3{0})
    {
        if (object) {
            object->GetNode()->SetParent(parent);
            object->GetNode()->SetLocalPosition(localPosition);
        }
        return object;
    }
    Vec3 NextSheepfoldPosition(SheepfoldType type) const;

    Ref<StructureFactory> m_structureFactory;
    List<StructureWasteland> m_listWasteland;
    List<StructureSheepfold> m_listSheepfold;
    List<UnitWorker> m_listWorker;
    List<UnitTransport> m_listTransport;
    List<UnitManager> m_listManager;
    List<UnitSheep> m_listSheep;
    List<UnitSheepdog> m_listSheepdog;
    List<ObjectUnit> m_listWildUnit;
    List<ObjectUnit> m_listEventUnit;
};
