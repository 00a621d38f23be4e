/*
 * Looks up, equips, stamps, creates and removes the units held in the save data. Ordinary
 * sheepdogs and managers live in the farm's lists, while wild animals and wild sheep live in the
 * farm's collection. A setter finds its record by ID, changes it in place and returns it, so
 * lookups must hand out the stored records and not copies of them. An equipped wild sheep is
 * recorded twice, on the sheep and on its pen, and both sides have to change together.
 */
#include "data/save/DataGroupSave.h"

#include "data/ManagerData.h"
#include "data/save/RecordLists.h"
#include "data/tables/DataGroupManager.h"
#include "data/tables/DataGroupSheep.h"
#include "data/tables/DataGroupSheepdog.h"

namespace {

constexpr int FirstFarm = 0;
constexpr int OnlyFactory = 0;
// Stored as the pen or factory index of a unit that is not in use. It must stay outside the valid
// indices, which start at 0.
constexpr int Unequipped = -1;

// Captures the ID by value, because the returned predicate outlives this call. It is generic, so
// sheepdogs and managers share it.
auto HasId(unsigned id)
{
    return [id](const auto& unit) { return unit.m_id == id; };
}

// Takes the common base type, so that the same test filters both sheepdogs and managers.
bool IsUnequipped(const DataSaveSkillUnit& unit)
{
    return !unit.m_equipment;
}

// Works on its own copy of the list, so sorting never reorders the list the caller holds. Units
// with equal pen indices keep their relative order.
template <class Unit>
RecordList<Unit> SortedByPen(RecordList<Unit> units)
{
    std::ranges::stable_sort(units, {}, &Unit::m_equipSheepfoldIndex);
    return units;
}

RecordList<DataSaveSheepdog> UnequippedNewestFirst(const RecordList<DataSaveSheepdog>& all)
{
    // The filtered result is a separate list, so the sort below leaves the saved order alone.
    RecordList<DataSaveSheepdog> units = FilterRecords(all, IsUnequipped);
    // Sorts by ID from high to low: IDs 3, 7, 5 come out as 7, 5, 3.
    std::ranges::stable_sort(units, std::greater(), &DataSaveSheepdog::m_id);
    return units;
}

// Passes a null unit straight through, so a setter can chain it onto a lookup without a check of
// its own.
template <class Unit>
std::shared_ptr<Unit> StampSkill(std::shared_ptr<Unit> unit, int seconds)
{
    if (unit)
        unit->SetSkillTimeStamp(0, seconds);
    return unit;
}

template <class Unit>
std::shared_ptr<Unit> StampCoolTime(std::shared_ptr<Unit> unit)
{
    if (unit)
        unit->SetCoolTimeStamp();
    return unit;
}

// Writes the type and the ID as a pair, so that a pen never names a wild sheep without its ID. A
// null sheep clears the mark to None and 0.
void MarkWildSheep(DataSaveSheepfold& pen, const DataSaveWildSheep* sheep)
{
    pen.m_specialUnitType = sheep ? GameUnitType::Wild_Sheep : GameUnitType::None;
    pen.m_specialUnitId = sheep ? sheep->m_id : 0;
}

} // namespace

// Creating and removing

std::shared_ptr<DataSaveSheepdog> DataGroupSave::CreateSheepdogData(int mapIndex, const BigInteger& cost)
{
    DataSaveMap& farm = Farm(mapIndex);
    return AppendRecord(farm.m_listNormalSheepdogData,
                        m_manager.SheepdogInfo().CreateSheepdogData(farm.CreateSheepdogID(true), cost));
}

std::shared_ptr<DataSaveSheepdog> DataGroupSave::CreateFirstFreeSheepdogData(const BigInteger& cost)
{
    DataSaveMap& farm = Farm(FirstFarm);
    return AppendRecord(farm.m_listNormalSheepdogData,
                        m_manager.SheepdogInfo().CreateFirstFreeSheepdogData(farm.CreateSheepdogID(true), cost));
}

std::shared_ptr<DataSaveSheepdog> DataGroupSave::CreateWildAnimalData(int mapIndex, int unitIndex, UnitGradeType grade)
{
    // The ID comes from the farm although the record is stored in the collection. Ordinary
    // sheepdogs pass true here and wild animals pass false. Both kinds are later searched as one
    // list, so their IDs must not collide.
    const unsigned id = Farm(mapIndex).CreateSheepdogID(false);
    return AppendRecord(Collection(mapIndex).m_listWildAnimalData,
                        m_manager.SheepdogInfo().CreateWildAnimalData(id, unitIndex, grade));
}

std::shared_ptr<DataSaveUnitManager> DataGroupSave::CreateManagerData(int mapIndex, const BigInteger& cost)
{
    DataSaveMap& farm = Farm(mapIndex);
    return AppendRecord(farm.m_listManagerData,
                        m_manager.ManagerInfo().CreateManagerData(farm.CreateManagerID(true), cost));
}

std::shared_ptr<DataSaveWildSheep> DataGroupSave::CreateWildSheepData(int mapIndex, int unitIndex, UnitGradeType grade)
{
    const unsigned id = Farm(mapIndex).CreateWildSheepID();
    return AppendRecord(Collection(mapIndex).m_listWildSheepData,
                        m_manager.SheepInfo().CreateWildSheepData(id, unitIndex, grade));
}

void DataGroupSave::RemoveSheepdogData(int mapIndex, std::shared_ptr<DataSaveSheepdog> sheepdog)
{
    // Compares pointers, not contents: the argument must be the stored record itself, as a copy
    // with the same ID would remove nothing.
    std::erase(Farm(mapIndex).m_listNormalSheepdogData, sheepdog);
}

void DataGroupSave::RemoveWildAnimalData(int mapIndex, std::shared_ptr<DataSaveSheepdog> animal)
{
    std::erase(Collection(mapIndex).m_listWildAnimalData, animal);
}

void DataGroupSave::RemoveUnitManagerData(int mapIndex, std::shared_ptr<DataSaveUnitManager> manager)
{
    std::erase(Farm(mapIndex).m_listManagerData, manager);
}

void DataGroupSave::RemoveWildSheepData(int mapIndex, std::shared_ptr<DataSaveWildSheep> sheep)
{
    std::erase(Collection(mapIndex).m_listWildSheepData, sheep);
}

// Sheepdogs and wild animals

RecordList<DataSaveSheepdog> DataGroupSave::GetAnimalsAndSheepdogs(int mapIndex)
{
    // Copies the list before appending, so the farm's sheepdogs are not added to the saved
    // collection. The copied entries still point to the saved records, which lets the setters
    // below change them. Wild animals come first.
    RecordList<DataSaveSheepdog> units = Collection(mapIndex).m_listWildAnimalData;
    std::ranges::copy(Farm(mapIndex).m_listNormalSheepdogData, std::back_inserter(units));
    return units;
}

std::shared_ptr<DataSaveSheepdog> DataGroupSave::GetSheepdogInfo(int mapIndex, unsigned id)
{
    return FindRecord(GetAnimalsAndSheepdogs(mapIndex), HasId(id));
}

std::shared_ptr<DataSaveSheepdog> DataGroupSave::SetEquipSheepdog(bool isEquip, int mapIndex, unsigned id,
                                                                  int sheepfoldIndex)
{
    const auto sheepdog = GetSheepdogInfo(mapIndex, id);
    if (sheepdog) {
        // The flag and the index change together, since GetEquipSheepdogData tests both. Only this
        // unit is touched: another one assigned to the same sheepfold keeps its assignment.
        sheepdog->m_equipment = isEquip;
        sheepdog->m_equipSheepfoldIndex = isEquip ? sheepfoldIndex : Unequipped;
    }
    return sheepdog;
}

std::shared_ptr<DataSaveSheepdog> DataGroupSave::SetStampSkillSheepdog(int mapIndex, unsigned id, int secondTime)
{
    return StampSkill(GetSheepdogInfo(mapIndex, id), secondTime);
}

std::shared_ptr<DataSaveSheepdog> DataGroupSave::SetStampSkillCoolTimeSheepdog(int mapIndex, unsigned id)
{
    return StampCoolTime(GetSheepdogInfo(mapIndex, id));
}

std::shared_ptr<DataSaveSheepdog> DataGroupSave::GetEquipSheepdogData(int mapIndex, int sheepfoldIndex)
{
    return FindRecord(GetAnimalsAndSheepdogs(mapIndex), [&](const DataSaveSheepdog& sheepdog) {
        return sheepdog.m_equipment && sheepdog.m_equipSheepfoldIndex == sheepfoldIndex;
    });
}

RecordList<DataSaveSheepdog> DataGroupSave::GetEquipSheepdogData(int mapIndex)
{
    // Covers wild animals and sheepdogs alike, in order of sheepfold. The two unequipped queries
    // below each cover just one of these kinds.
    return SortedByPen(FilterRecords(GetAnimalsAndSheepdogs(mapIndex), &DataSaveSheepdog::m_equipment));
}

RecordList<DataSaveSheepdog> DataGroupSave::GetUnequipSheepdogData(int mapIndex)
{
    return UnequippedNewestFirst(Farm(mapIndex).m_listNormalSheepdogData);
}

RecordList<DataSaveSheepdog> DataGroupSave::GetUnequipWildAnimalData(int mapIndex)
{
    return UnequippedNewestFirst(Collection(mapIndex).m_listWildAnimalData);
}

// Managers

std::shared_ptr<DataSaveUnitManager> DataGroupSave::GetUnitManagerInfo(int mapIndex, unsigned id)
{
    return FindRecord(Farm(mapIndex).m_listManagerData, HasId(id));
}

std::shared_ptr<DataSaveUnitManager> DataGroupSave::SetEquipUnitManager(bool isEquip, int mapIndex, unsigned id)
{
    const auto manager = GetUnitManagerInfo(mapIndex, id);
    if (manager) {
        manager->m_equipment = isEquip;
        // A manager has a single place to work, so an equipped one gets index 0 and an unequipped
        // one gets -1.
        manager->m_equipFactoryIndex = isEquip ? OnlyFactory : Unequipped;
    }
    return manager;
}

std::shared_ptr<DataSaveUnitManager> DataGroupSave::SetStampSkillUnitManager(int mapIndex, unsigned id, int secondTime)
{
    return StampSkill(GetUnitManagerInfo(mapIndex, id), secondTime);
}

std::shared_ptr<DataSaveUnitManager> DataGroupSave::SetStampSkillCoolTimeUnitManager(int mapIndex, unsigned id)
{
    return StampCoolTime(GetUnitManagerInfo(mapIndex, id));
}

std::shared_ptr<DataSaveUnitManager> DataGroupSave::GetEquipUnitManagerData(int mapIndex)
{
    // Gives a single equipped manager, whereas GetTotalEquipUnitManagerData returns the whole set.
    return FindRecord(Farm(mapIndex).m_listManagerData, &DataSaveUnitManager::m_equipment);
}

RecordList<DataSaveUnitManager> DataGroupSave::GetTotalEquipUnitManagerData(int mapIndex)
{
    return FilterRecords(Farm(mapIndex).m_listManagerData, &DataSaveUnitManager::m_equipment);
}

RecordList<DataSaveUnitManager> DataGroupSave::GetTotalUnequipUnitManagerData(int mapIndex)
{
    return FilterRecords(Farm(mapIndex).m_listManagerData, IsUnequipped);
}

// Wild sheep

const RecordList<DataSaveWildSheep>& DataGroupSave::GetAllWildSheepList(int mapIndex) const
{
    // The function returns a reference, so the empty list has to outlive the call. This shared one
    // stands in for a farm that has no collection.
    static const RecordList<DataSaveWildSheep> noSheep;
    if (const auto collection = GetCollectInfo(mapIndex))
        return collection->m_listWildSheepData;
    return noSheep;
}

std::shared_ptr<DataSaveWildSheep> DataGroupSave::GetWildSheepInfo(int mapIndex, GameUnitType unitType, unsigned id)
{
    // The type has to match as well as the ID, so a sheep stored with another unit type is not
    // found.
    return FindRecord(GetAllWildSheepList(mapIndex),
                      [&](const DataSaveWildSheep& sheep) { return sheep.m_unitType == unitType && sheep.m_id == id; });
}

std::shared_ptr<DataSaveWildSheep> DataGroupSave::SetEquipWildSheep(bool isEquip, int mapIndex, unsigned id,
                                                                    int sheepfoldIndex)
{
    const auto sheep = GetWildSheepInfo(mapIndex, GameUnitType::Wild_Sheep, id);
    if (!sheep)
        return nullptr;
    const auto& pens = Farm(mapIndex).m_listSheepfoldData;
    // The index is checked before anything is written, so a bad one leaves both sheep and pen as
    // they were. With 3 pens, 0 to 2 pass. Unequipping needs a valid index too, because the pen's
    // mark is cleared through it; passing -1 returns null and changes nothing.
    if (sheepfoldIndex < 0 || sheepfoldIndex >= std::ssize(pens))
        return nullptr;
    sheep->m_equipSheepfoldIndex = isEquip ? sheepfoldIndex : Unequipped;
    // Clears or marks the pen that was passed in, not the one the sheep had stored. When
    // unequipping, the caller must therefore name the pen the sheep is in.
    MarkWildSheep(*pens[sheepfoldIndex], isEquip ? sheep.get() : nullptr);
    return sheep;
}

void DataGroupSave::AllUnequipWildSheep(int mapIndex)
{
    // Without a collection there are no wild sheep to release, and the pens are left untouched as
    // well.
    if (!GetCollectInfo(mapIndex))
        return;
    // Clears the pens' side of the link; the loop after it clears the sheep's side. Doing only one
    // would leave a pen naming a sheep that is free, or the reverse.
    for (const auto& pen : Farm(mapIndex).m_listSheepfoldData)
        MarkWildSheep(*pen, nullptr);
    for (const auto& sheep : GetAllWildSheepList(mapIndex))
        sheep->UnEquip();
}

std::shared_ptr<DataSaveWildSheep> DataGroupSave::GetEquipWildSheepFromSheepfold(int mapIndex, int sheepfoldIndex)
{
    // Tests the index alone, with no check that the sheep is equipped. Passing -1 would match a
    // sheep that has been unequipped.
    return FindRecord(GetAllWildSheepList(mapIndex),
                      [&](const DataSaveWildSheep& sheep) { return sheep.m_equipSheepfoldIndex == sheepfoldIndex; });
}

std::shared_ptr<DataSaveWildSheep> DataGroupSave::GetEquipWildSheepData(int mapIndex, int sheepfoldIndex)
{
    // Stops -1 before the search, where it would otherwise return an idle sheep as if it were in a
    // pen.
    return sheepfoldIndex == Unequipped ? nullptr : GetEquipWildSheepFromSheepfold(mapIndex, sheepfoldIndex);
}

RecordList<DataSaveWildSheep> DataGroupSave::GetAllEquipWildSheep(int mapIndex)
{
    return FilterRecords(GetAllWildSheepList(mapIndex), &DataSaveWildSheep::IsEquip);
}

RecordList<DataSaveWildSheep> DataGroupSave::GetEquipWildSheepData(int mapIndex)
{
    // Same sheep as GetAllEquipWildSheep, which keeps the stored order, but sorted by pen index.
    return SortedByPen(GetAllEquipWildSheep(mapIndex));
}

RecordList<DataSaveWildSheep> DataGroupSave::GetUnequipWildSheepData(int mapIndex)
{
    // Negates the very test used for equipped sheep, so each sheep falls in exactly one of the two
    // lists. The result keeps the stored order.
    return FilterRecords(GetAllWildSheepList(mapIndex), std::not_fn(&DataSaveWildSheep::IsEquip));
}
