/*
 * Brings a loaded save back in line with the rules of the game and its tables, changing only
 * values that break them. RepairAgainstTables walks the whole save and then mends the user, the
 * skins, the structure and research of the farms, the collections and the selected farm.
 * RepairFarm goes deeper into one farm, with limits from the tables for its factory and pens and a
 * check of its units. The helpers share a SaveRepair, which gathers a note for each change, and
 * both entry points write those notes to the log at the end.
 */
#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"
#include "data/save/SaveRepair.h"
#include "data/tables/DataGroupContents.h"
#include "data/tables/DataGroupFactory.h"
#include "data/tables/DataGroupItem.h"
#include "data/tables/DataGroupManager.h"
#include "data/tables/DataGroupMap.h"
#include "data/tables/DataGroupSheep.h"
#include "data/tables/DataGroupSheepdog.h"
#include "data/tables/DataGroupSheepfold.h"
#include "data/tables/DataGroupUnitAbility.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <limits>
#include <set>
#include <tuple>

namespace {

/// Brings a number within its bounds.
void Clamp(SaveRepair& repair, const std::string& path, int& value, int low, int high)
{
    // std::clamp needs its bounds in order, so a high below low is raised to it. With low 1 and a
    // table without rows giving high 0, a value of 5 becomes 1.
    const int clamped = std::clamp(value, low, std::max(low, high));
    if (clamped == value)
        return;
    // The note has to come before the assignment, as it names the old value.
    repair.Note("{} held {}, outside {} to {}; now {}", path, value, low, high, clamped);
    value = clamped;
}

/// Drops the records that the test finds wrong, and says why.
template <class Record, class Test>
void DropIf(SaveRepair& repair, const std::string& path, RecordList<Record>& records, Test isWrong,
            std::string_view why)
{
    // The size is kept so that a single note can tell how many records went; a list that loses
    // none gets no note.
    const std::size_t before = records.size();
    // The test receives the record and not its pointer, so the list must not hold null entries by
    // now.
    std::erase_if(records, [&](const std::shared_ptr<Record>& record) { return isWrong(*record); });
    if (records.size() != before)
        repair.Note("{} had {} records {}; they were dropped", path, before - records.size(), why);
}

/// Drops records that have no row, and the second of two with one index.
template <class Record, class HasRow>
void KeepOnePerRow(SaveRepair& repair, const std::string& path, RecordList<Record>& records, HasRow hasRow)
{
    DropIf(
        repair, path, records, [&](const Record& record) { return !hasRow(record.index); }, "without a table row");
    // The set is filled by the test itself as it runs through the list in order, so the first
    // record of an index stays: 3, 5, 3 becomes 3, 5. The lambda captures the set by reference, so
    // that one set serves the whole pass.
    std::set<int> seen;
    DropIf(
        repair, path, records, [&](const Record& record) { return !seen.insert(record.index).second; },
        "for an index listed before");
}

// Mends the three skin lists and the skin in use of each kind. The list that holds a skin decides
// its type, because the table is looked up by type and index together.
void RepairSkins(SaveRepair& repair, const DataGroupContents& contents, DataSaveUserInfo& user)
{
    const std::pair<SKIN_TYPE, RecordList<DataSaveSkin>*> lists[] = {
        {SKIN_TYPE::FOOD, &user.m_listSkinFood},
        {SKIN_TYPE::WAGON, &user.m_listSkinWagon},
        {SKIN_TYPE::SHIP, &user.m_listSkinShip},
    };
    // The entries are picked below by the number of the skin type, so their order must follow the
    // values of SKIN_TYPE. A new type needs an entry both here and in the lists above.
    int* const current[] = {&user.m_currentSkinFood, &user.m_currentSkinWagon, &user.m_currentSkinShip};
    for (const auto& [type, list] : lists) {
        const std::string path = fmt::format("user.m_listSkin{}", EnumName(type));
        // Records without a row go first, so the loop below corrects the type only of skins that
        // stay.
        KeepOnePerRow(repair, path, *list, [&](int index) { return contents.GetTableSkin(type, index) != nullptr; });
        for (const auto& skin : *list) {
            if (skin->type != type) {
                repair.Note("{}: skin {} was of type {}; now {}", path, skin->index, EnumName(skin->type),
                            EnumName(type));
                skin->type = type;
            }
        }
        // A reference to the user's field, so that the assignment below changes the save.
        int& skin = *current[static_cast<int>(type)];
        if (!contents.GetTableSkin(type, skin)) {
            repair.Note("the {} skin in use was {}, which has no table row; now the first", EnumName(type), skin);
            skin = 0;
        }
    }
}

/// A count or a balance is never negative.
void AtLeastZero(SaveRepair& repair, const std::string& path, int& value)
{
    Clamp(repair, path, value, 0, std::numeric_limits<int>::max());
}

/// The first milestone of a pen or the factory still to be paid, or -1 once every one has been.
void MilestoneIndex(SaveRepair& repair, const std::string& path, int& value)
{
    Clamp(repair, path, value, -1, std::numeric_limits<int>::max());
}

// Turns an enumeration into its number so that a note can print it; other values pass through
// unchanged. Agree can therefore serve indexes and enumerations alike, even when a saved
// enumeration value has no name.
template <class Value>
auto ToNumber(Value value)
{
    if constexpr (std::is_enum_v<Value>)
        return static_cast<int>(value);
    else
        return value;
}

/// Sets a field that the record's place in the save decides.
template <class Value>
void Agree(SaveRepair& repair, const std::string& path, Value& value, Value expected)
{
    if (value == expected)
        return;
    repair.Note("{} held {}, where its place in the save says {}; now {}", path, ToNumber(value), ToNumber(expected),
                ToNumber(expected));
    value = expected;
}

/// A structure saves only the states it rests in, which come first in their enumeration. The others are steps of its
/// work, which it takes up again once it is open.
template <NamedEnum State>
void AtRest(SaveRepair& repair, const std::string& path, State& state, State open)
{
    // The comparison relies on the order of the enumeration: a state up to and including open is
    // kept, and a later one falls back to open. A resting state added after open would be undone
    // here.
    if (state <= open)
        return;
    repair.Note("{} held {}, which a structure does not rest in; now {}", path, EnumName(state), EnumName(open));
    state = open;
}

template <class Record>
void KeepAtMost(SaveRepair& repair, const std::string& path, RecordList<Record>& records, std::size_t most)
{
    if (records.size() <= most)
        return;
    repair.Note("{} had {} records, of which a farm has at most {}; the rest were dropped", path, records.size(), most);
    // The records at the end are cut off. Because of the test above, resize only ever shrinks the
    // list here and never fills it with null entries.
    records.resize(most);
}

// Needs no tables: it holds balances, item counts and play time at zero or above and matches the
// expeditions to their keys.
void RepairUser(SaveRepair& repair, DataSaveUserInfo& user)
{
    // Each name is paired with a pointer to its field, so that the note can give the path while
    // the field itself is mended. A new balance only needs another pair.
    for (auto [name, balance] : {std::pair{"m_gem", &user.m_gem},
                                 {"m_storageGem", &user.m_storageGem},
                                 {"m_gemPieces", &user.m_gemPieces},
                                 {"m_productionPoint", &user.m_productionPoint},
                                 {"m_storageProductionPoint", &user.m_storageProductionPoint}})
        AtLeastZero(repair, fmt::format("user.{}", name), *balance);
    for (auto [name, items] : {std::pair{"m_dicItemBoost", &user.m_dicItemBoost},
                               {"m_dicItemTimeTicket", &user.m_dicItemTimeTicket},
                               {"m_dicStorageItemBoost", &user.m_dicStorageItemBoost},
                               {"m_dicStorageItemTimeTicket", &user.m_dicStorageItemTimeTicket}}) {
        for (auto& [item, count] : *items)
            AtLeastZero(repair, fmt::format("user.{}.{}", name, item), count);
    }
    if (user.m_playTime < 0) {
        repair.Note("user.m_playTime held {}; now 0", user.m_playTime);
        user.m_playTime = 0;
    }
    // The key of the dictionary decides the type. An empty entry is left alone, because
    // GetDataSaveExpedition fills it when it is next asked for.
    for (auto& [type, expedition] : user.m_dicExpeditions) {
        if (expedition)
            Agree(repair, fmt::format("user.m_dicExpeditions.{}.m_type", static_cast<int>(type)), expedition->m_type,
                  type);
    }
}

// Checks what follows from a record's place and from fixed sizes. Upper limits that depend on the
// upgrade tables are left to RepairFarm, so levels and worker counts are only held to their lower
// bounds here.
void RepairFarmStructure(SaveRepair& repair, int mapIndex, DataSaveMap& farm, int mostResets)
{
    const std::string path = fmt::format("map.{}", mapIndex);
    Agree(repair, path + ".m_index", farm.m_index, mapIndex);
    Clamp(repair, path + ".m_resetCount", farm.m_resetCount, 0, mostResets);
    for (auto [name, count] : {std::pair{"m_researchPoint", &farm.m_researchPoint},
                               {"m_questGoldCount", &farm.m_questGoldCount},
                               {"m_sheepdogCounter", &farm.m_sheepdogCounter},
                               {"m_managerCounter", &farm.m_managerCounter},
                               {"m_wildSheepCounter", &farm.m_wildSheepCounter},
                               {"m_researchIndex", &farm.m_researchIndex},
                               {"m_currentQuesetOrderIndex", &farm.m_currentQuesetOrderIndex}})
        AtLeastZero(repair, fmt::format("{}.{}", path, name), *count);

    // The list is cut before the loop, so that the positions below stay within what a farm can
    // hold.
    KeepAtMost(repair, path + ".m_listSheepfoldData", farm.m_listSheepfoldData, DataGroupSheepfold::SheepfoldsPerFarm);
    for (int position = 0; position < std::ssize(farm.m_listSheepfoldData); ++position) {
        DataSaveSheepfold& pen = *farm.m_listSheepfoldData[position];
        const std::string penPath = fmt::format("{}.m_listSheepfoldData.{}", path, position);
        Agree(repair, penPath + ".m_index", pen.m_index, position);
        Agree(repair, penPath + ".m_mapIndex", pen.m_mapIndex, mapIndex);
        // The position gives both the wasteland and the type of a pen, as quotient and remainder.
        // If a wasteland had 4 pens, position 6 would be in wasteland 1 with type 2.
        Agree(repair, penPath + ".m_wastelandIndex", pen.m_wastelandIndex,
              position / DataGroupSheepfold::SheepfoldsPerWasteland);
        Agree(repair, penPath + ".m_sheepfoldType", pen.m_sheepfoldType,
              static_cast<SheepfoldType>(position % DataGroupSheepfold::SheepfoldsPerWasteland));
        // Levels count from 1, so a level of 0 becomes 1.
        Clamp(repair, penPath + ".m_level", pen.m_level, 1, std::numeric_limits<int>::max());
        AtRest(repair, penPath + ".m_eventState", pen.m_eventState, EventSheepfoldState::Open);
        AtLeastZero(repair, penPath + ".m_sheepCount", pen.m_sheepCount);
        MilestoneIndex(repair, penPath + ".m_rewardUpgradeIndex", pen.m_rewardUpgradeIndex);
    }
    // The limit is derived from the pens: if a farm had 20 pens, 4 to a wasteland, it could keep 5
    // wastelands.
    KeepAtMost(repair, path + ".m_listWastelandData", farm.m_listWastelandData,
               DataGroupSheepfold::SheepfoldsPerFarm / DataGroupSheepfold::SheepfoldsPerWasteland);
    for (int position = 0; position < std::ssize(farm.m_listWastelandData); ++position) {
        DataSaveWasteland& wasteland = *farm.m_listWastelandData[position];
        const std::string landPath = fmt::format("{}.m_listWastelandData.{}", path, position);
        Agree(repair, landPath + ".m_index", wasteland.m_index, position);
        Agree(repair, landPath + ".m_mapIndex", wasteland.m_mapIndex, mapIndex);
        AtLeastZero(repair, landPath + ".m_adShowCount", wasteland.m_adShowCount);
    }
    // A farm may have no factory record, which is not a fault to mend.
    if (farm.m_factoryData) {
        Clamp(repair, path + ".m_factoryData.m_level", farm.m_factoryData->m_level, 1, std::numeric_limits<int>::max());
        AtRest(repair, path + ".m_factoryData.m_eventState", farm.m_factoryData->m_eventState, EventFactoryState::Open);
        AtLeastZero(repair, path + ".m_factoryData.m_workerCount", farm.m_factoryData->m_workerCount);
        MilestoneIndex(repair, path + ".m_factoryData.m_upgradeRewardIndex", farm.m_factoryData->m_upgradeRewardIndex);
    }
    for (auto& [type, research] : farm.m_dicResearchInfo) {
        // Empty entries are passed over here and removed by RepairResearch, which runs after this
        // for the same farm.
        if (!research)
            continue;
        Agree(repair, fmt::format("{}.m_dicResearchInfo.{}.m_type", path, static_cast<int>(type)), research->m_type,
              type);
        AtLeastZero(repair, fmt::format("{}.m_dicResearchInfo.{}.m_level", path, static_cast<int>(type)),
                    research->m_level);
    }
}

// Compares the farm's research with the research table. Entries that the table does not know are
// removed rather than mended, since there is no row to take a limit from.
void RepairResearch(SaveRepair& repair, const DataGroupContents& contents, int mapIndex, DataSaveMap& farm)
{
    const std::string path = fmt::format("map.{}", mapIndex);
    Clamp(repair, path + ".m_researchIndex", farm.m_researchIndex, 0, contents.GetResearchOrderTotalCount());
    // The types are gathered first and removed after the loop, because removing an entry while
    // iterating over the dictionary could invalidate the iteration.
    std::vector<ResearchType> unknown;
    for (auto& [type, research] : farm.m_dicResearchInfo) {
        const TableResearch* row = contents.GetTableResearchInfo(type);
        if (!row || !research) {
            unknown.push_back(type);
            continue;
        }
        // The level can be at most the number of level rows: with 10 rows it lies between 0 and
        // 10, where 0 means that nothing has been upgraded yet.
        Clamp(repair, fmt::format("{}.m_dicResearchInfo.{}.m_level", path, EnumName(type)), research->m_level, 0,
              static_cast<int>(row->listLevel.size()));
    }
    for (const ResearchType type : unknown) {
        repair.Note("{}.m_dicResearchInfo had {}, which the research table does not have; it was dropped", path,
                    EnumName(type));
        farm.m_dicResearchInfo.Remove(type);
    }
}

// Mends a collection pen by its place in the save and its fixed number of seed places. No table is
// needed.
void RepairCollectionStructure(SaveRepair& repair, int mapIndex, DataSaveCollect& collection)
{
    const std::string path = fmt::format("collect.{}", mapIndex);
    Agree(repair, path + ".m_mapIndex", collection.m_mapIndex, mapIndex);
    // The stock is mended before the scattered seeds, because it is their upper limit. A stock of
    // -5 with 3 scattered becomes 0 and 0; in the other order the scattered seeds would be
    // measured against a negative stock.
    AtLeastZero(repair, path + ".m_seedStorage", collection.m_seedStorage);
    Clamp(repair, path + ".m_scatterSeed", collection.m_scatterSeed, 0, collection.m_seedStorage);
    AtLeastZero(repair, path + ".m_collectionSheepRewardIndex", collection.m_collectionSheepRewardIndex);
    AtLeastZero(repair, path + ".m_collectionSheepAffection", collection.m_collectionSheepAffection);
    if (collection.m_arraySeedPositionState.size() != DataSaveCollect::SeedPositionCount) {
        repair.Note("{}.m_arraySeedPositionState had {} places, not {}", path,
                    collection.m_arraySeedPositionState.size(), DataSaveCollect::SeedPositionCount);
        // Missing places are added with their default value, and places beyond the count are cut
        // off.
        collection.m_arraySeedPositionState.resize(DataSaveCollect::SeedPositionCount);
    }
    for (int position = 0; position < std::ssize(collection.m_listCollectionSheep); ++position) {
        DataSaveCollectionSheep& sheep = *collection.m_listCollectionSheep[position];
        const std::string sheepPath = fmt::format("{}.m_listCollectionSheep.{}", path, position);
        Agree(repair, sheepPath + ".m_mapIndex", sheep.m_mapIndex, mapIndex);
        // -1 stands for no seed place and is valid. Other values must be an index into the seed
        // places, so the count itself is already too high.
        if (sheep.m_seedIndex < -1 || sheep.m_seedIndex >= DataSaveCollect::SeedPositionCount) {
            repair.Note("{}.m_seedIndex held {}, which is no seed place; now none", sheepPath, sheep.m_seedIndex);
            sheep.m_seedIndex = -1;
        }
        for (auto [name, count] : {std::pair{"m_exp", &sheep.m_exp},
                                   {"m_storageAffection", &sheep.m_storageAffection},
                                   {"m_transferAffection", &sheep.m_transferAffection}})
            AtLeastZero(repair, fmt::format("{}.{}", sheepPath, name), *count);
    }
}

/// A unit's names and icons are copies of its table rows, and are shown as pictures and texts. A unit without a row is
/// dropped. Its skill values stay: they were drawn for it.
template <class Unit, class KindOf, class SkillOf>
void RepairUnits(SaveRepair& repair, const DataGroupUnitAbility& abilities, const std::string& path,
                 RecordList<Unit>& units, KindOf kindOf, SkillOf skillOf)
{
    // This must run first: the lookups below use the rows without testing for null. The two
    // callbacks return a unit's table rows, or null where there is none.
    DropIf(
        repair, path, units, [&](const Unit& unit) { return !kindOf(unit) || !skillOf(unit); },
        "whose kind or skill has no table row");
    // The tuple holds references to the five texts. The same lambda can therefore compare two
    // units by content and also assign from one to the other.
    const auto texts = [](Unit& record) {
        return std::tie(record.m_name, record.m_iconName, record.m_iconSkillName, record.m_skillDescription,
                        record.m_gradeName);
    };
    for (int position = 0; position < std::ssize(units); ++position) {
        Unit& unit = *units[position];
        // Filled here rather than by the table group, which also draws the skill values and so moves the dice on.
        Unit fromTables = unit;
        fromTables.m_name = kindOf(unit)->name;
        fromTables.m_iconName = kindOf(unit)->image;
        fromTables.m_iconSkillName = skillOf(unit)->image;
        fromTables.m_skillDescription = skillOf(unit)->description;
        fromTables.m_gradeName = abilities.GetUnitAbilityGrade(unit.m_grade).name;
        // A unit whose texts already match is left as it is and gets no note, so a sound save logs
        // nothing for it.
        if (texts(fromTables) == texts(unit))
            continue;
        repair.Note("{}.{} had names or icons that its table rows do not; they were taken from the rows", path,
                    position);
        // The assignment goes through the references and copies the five texts alone; the id, the
        // grade and the skill values stay as saved.
        texts(unit) = texts(fromTables);
    }
    // Ids must be unique within a list. The first unit with an id stays and later ones are
    // dropped, and units already removed above no longer take up an id.
    std::set<std::uint32_t> ids;
    DropIf(
        repair, path, units, [&](const Unit& unit) { return !ids.insert(unit.m_id).second; },
        "with an id that another unit has");
}

} // namespace

// Holds one farm to the limits of its own tables. It works only when the farm and its collection
// both exist, because the wild animals among its units are kept in the collection.
void DataGroupSave::RepairFarm(int mapIndex)
{
    const std::shared_ptr<DataSaveMap> farm = GetMapData(mapIndex);
    const std::shared_ptr<DataSaveCollect> collection = GetCollectInfo(mapIndex);
    if (!farm || !collection)
        return;
    SaveRepair repair;
    const std::string path = fmt::format("map.{}", mapIndex);
    const DataGroupUnitAbility& abilities = m_manager.UnitAbilityInfo();
    const DataGroupSheepdog& dogs = m_manager.SheepdogInfo();
    const DataGroupManager& managers = m_manager.ManagerInfo();

    if (DataSaveFactory* factory = farm->m_factoryData.get()) {
        const int levels = m_manager.FactoryInfo().GetMaxUpgradeCount();
        Clamp(repair, path + ".m_factoryData.m_level", factory->m_level, 1, levels);
        // The most workers possible are those that the upgrade rewards up to the highest level add
        // together. If the rewards gave 2, 3 and 5 workers, the limit would be 10.
        const UpgradeRewardTotal all = m_manager.ItemInfo().GetTotalRewardFactoryUpgrade(0, levels);
        Clamp(repair, path + ".m_factoryData.m_workerCount", factory->m_workerCount, 0, all.addWorker);
    }
    for (int position = 0; position < std::ssize(farm->m_listSheepfoldData); ++position) {
        DataSaveSheepfold& pen = *farm->m_listSheepfoldData[position];
        const std::string penPath = fmt::format("{}.m_listSheepfoldData.{}", path, position);
        // Each pen position has upgrade rows of its own, and their number is the highest level of
        // that pen.
        const int levels = std::ssize(m_manager.SheepfoldInfo().GetSheepfoldUpgradeInfo(position));
        Clamp(repair, penPath + ".m_level", pen.m_level, 1, levels);
        // An open pen was bought with its first sheep.
        const int fewest = pen.m_eventState == EventSheepfoldState::Open ? 1 : 0;
        // The lower bound asks for exactly Open, so a state later than Open would allow 0 sheep.
        // AtRest is what turns such states into Open.
        Clamp(repair, penPath + ".m_sheepCount", pen.m_sheepCount, fewest, DataGroupSheepfold::SheepPerSheepfold);
        if (!m_manager.SheepInfo().GetSheepInfo(pen.m_sheepType)) {
            // The sheep order tells which sheep belongs to this pen of this farm. Only without a
            // row there does the pen fall back to Sheep_1.
            const TableSheepOrder* order = m_manager.SheepInfo().GetSheepOrderInfoBySheepfoldIndex(mapIndex, position);
            const SheepType sheep = order ? static_cast<SheepType>(order->sheep_index) : SheepType::Sheep_1;
            repair.Note("{}.m_sheepType held {}, which has no table row; now {}", penPath, EnumName(pen.m_sheepType),
                        EnumName(sheep));
            pen.m_sheepType = sheep;
        }
    }

    // The three calls differ only in the list and in the two lookups. Both lookups must return
    // pointers, since RepairUnits takes null to mean a missing row.
    RepairUnits(
        repair, abilities, path + ".m_listManagerData", farm->m_listManagerData,
        [&](const DataSaveUnitManager& unit) { return managers.GetManagerInfo(unit.m_managerIndex); },
        [&](const DataSaveUnitManager& unit) { return managers.GetManagerSkillInfo(unit.m_skillType); });
    RepairUnits(
        repair, abilities, path + ".m_listNormalSheepdogData", farm->m_listNormalSheepdogData,
        [&](const DataSaveSheepdog& unit) { return dogs.GetSheepdogInfo(unit.m_sheepdogIndex); },
        [&](const DataSaveSheepdog& unit) { return dogs.GetSheepdogSkillInfo(unit.m_skillType); });
    // Wild animals use the sheepdogs' record type and skill table, but their kinds come from a
    // table of their own, so m_sheepdogIndex is looked up there.
    RepairUnits(
        repair, abilities, fmt::format("collect.{}.m_listWildAnimalData", mapIndex), collection->m_listWildAnimalData,
        [&](const DataSaveSheepdog& unit) { return dogs.GetWildAnimal(unit.m_sheepdogIndex); },
        [&](const DataSaveSheepdog& unit) { return dogs.GetSheepdogSkillInfo(unit.m_skillType); });

    for (const std::string& mend : repair.Mends())
        Log::Warning("The save was repaired: {}", mend);
}

void DataGroupSave::RepairAgainstTables()
{
    SaveRepair repair;
    // The walks come before the other steps, which dereference the farms, the collections and
    // their list entries without testing for null.
    repair.Walk("user", m_global.user);
    for (auto& [mapIndex, farm] : m_global.map)
        repair.Walk(fmt::format("map.{}", mapIndex), farm);
    for (auto& [mapIndex, collection] : m_global.collect)
        repair.Walk(fmt::format("collect.{}", mapIndex), collection);
    repair.Walk("environment", m_local.environment);
    repair.Walk("dailyAd", m_local.dailyAd);

    DataSaveUserInfo& user = UserData();
    RepairUser(repair, user);
    RepairSkins(repair, m_manager.ContentsInfo(), user);
    // Each row of the resets' table prices one reset, so a farm that has taken them all has as many as there are rows.
    int mostResets = 0;
    // The count stops at the first missing index: rows 0 to 4 give 5. A gap in the table would end
    // it early.
    while (m_manager.SheepfoldInfo().GetSheepfoldResetInfo(mostResets))
        ++mostResets;
    // The structure comes before the research, so the research index and levels are already at
    // least zero when the table sets their upper limits.
    for (auto& [mapIndex, farm] : m_global.map) {
        RepairFarmStructure(repair, mapIndex, *farm, mostResets);
        RepairResearch(repair, m_manager.ContentsInfo(), mapIndex, *farm);
    }
    for (auto& [mapIndex, collection] : m_global.collect)
        RepairCollectionStructure(repair, mapIndex, *collection);

    // The saved selection is tested against the map table. SetCurrentMap then moves to farm 0,
    // provided that the save has a record of it.
    if (const int farm = GetCurrentMapIndex(); !m_manager.MapInfo().GetMapCostInfo(farm)) {
        repair.Note("user.m_selectedMapIndex named farm {}, which the map table does not have; now the first farm",
                    farm);
        SetCurrentMap(0);
    }
    // The notes are written once all steps are done, in one warning each, so that the log shows
    // what was changed in the player's save.
    for (const std::string& mend : repair.Mends())
        Log::Warning("The save was repaired: {}", mend);
}
