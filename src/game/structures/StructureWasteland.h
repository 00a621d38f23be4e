#pragma once

#include "core/BigInteger.h"
#include "data/save/DataSaveMap.h"
#include "engine/scene/Wired.h"
#include "game/structures/ObjectStructure.h"

#include <memory>
#include <vector>

class UnitSheep;

/// The land that must be bought and built on before the next three pens come: its record and prices.
/// WastelandNormal adds what it does. Its commands are all states, and take no arguments.
class StructureWasteland : public ObjectStructure {
public:
    StructureWasteland() : ObjectStructure(GameStructureType::Wasteland) {}

    /// What the maker hands a new wasteland.
    struct Setup {
        /// Kept and changed in place, so that every change is in the next save.
        std::shared_ptr<DataSaveWasteland> data;
    };
    virtual void Initialize(const Setup& setup);
    void Release() override;
    virtual void EventState(EventWastelandState state, const Args& param = {}) = 0;
    virtual UnitSheep* CreateSheep(Vec3 localPosition) = 0;
    virtual void RemoveAllSheep() = 0;

    const std::shared_ptr<DataSaveWasteland>& GetData() const { return m_data; }
    EventWastelandState GetWastelandState() const { return m_data->m_eventState; }
    bool isOpen() const { return GetWastelandState() == EventWastelandState::Open; }
    const std::vector<Ref<UnitSheep>>& GetListSheep() const { return m_listSheep; }

    TimeSpan GetConstructionTime() const;
    /// Never below zero.
    TimeSpan GetConstructionTimeLeft() const;

    BigInteger GetCostBuyForGold() const;
    int GetCostBuyForGem() const;
    /// For ending the construction now.
    int GetCostConstructionForGem() const;
    bool CheckAvailableBuyForGold() const;
    bool CheckAvailableBuyForGem() const;
    bool CheckAvailableConstructionForGem() const;

protected:
    void SendEventSheepState(EventSheepState state, const Args& param = {});

    std::shared_ptr<DataSaveWasteland> m_data;
    std::vector<Ref<UnitSheep>> m_listSheep;
};
