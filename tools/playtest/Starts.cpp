/*
 * Writes a ready-made game into the loaded save, so that a playtest can begin at a chosen stage
 * without playing up to it. A start picks a plan of plain figures, and the builders turn that plan
 * into one farm's factory, pens, wastelands, collected sheep and hired units, reading prices,
 * rewards and sheep kinds from the loaded tables. Whole saves are made by building the earlier
 * farms in full, then the wanted one, and storing the result once at the end.
 */
#include "playtest/Starts.h"

#include "core/UtilSaveLoad.h"
#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"
#include "data/tables/DataGroupItem.h"
#include "data/tables/DataGroupSheep.h"
#include "data/tables/DataGroupSheepfold.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "shell/Managers.h"

#include <algorithm>

namespace {

// A group is the pens of one wasteland: pen index / PensPerGroup gives the wasteland, and the
// remainder gives the place inside it.
constexpr int PensPerGroup = DataGroupSheepfold::SheepfoldsPerWasteland;
constexpr int GroupsPerFarm = DataGroupSheepfold::SheepfoldsPerFarm / PensPerGroup;
constexpr int FullPen = 9;
constexpr int GradeCount = 3;
// HireUnits wraps around by this count and GradeCount, so both must match the run of enumerators
// that follows Wild_Sheep_1 and Wild_Sheep_Low.
constexpr int WildKindCount = 5;

// The open pens are counted over the whole farm, not per wasteland. The dogs and wild sheep are
// those at work, and HireUnits adds the spares on top.
struct Plan {
    int openPens;
    int sheepPerPen;
    int penLevel;
    int factoryLevel;
    int gems;
    int sheepdogs;
    int wildSheep;
};

Plan PlanFor(Start start)
{
    if (start == Start::Full)
        return {.openPens = 30,
                .sheepPerPen = FullPen,
                .penLevel = 100,
                .factoryLevel = 200,
                .gems = 5000,
                .sheepdogs = 30,
                .wildSheep = 30};
    if (start == Start::Midgame)
        return {.openPens = 9,
                .sheepPerPen = FullPen,
                .penLevel = 30,
                .factoryLevel = 60,
                .gems = 500,
                .sheepdogs = 2,
                .wildSheep = 1};
    // Whatever is neither Full nor Midgame gets this plan. The fields left out, sheepdogs and
    // wildSheep, are zero.
    return {.openPens = 1, .sheepPerPen = 2, .penLevel = 2, .factoryLevel = 2, .gems = 12};
}

ManagerData& Data()
{
    return *Managers::Data();
}

// The group's first pen stands for all of it, so every pen of a wasteland, and the wasteland
// itself, get the same sheep.
SheepType SheepOfGroup(int mapIndex, int group)
{
    return static_cast<SheepType>(Data().SheepfoldInfo().GetSheepfoldSheepIndex(mapIndex, group * PensPerGroup));
}

// Rounds up, so a group that is only partly open still counts: a single open pen makes one group.
int GroupCount(const Plan& plan)
{
    return (plan.openPens + PensPerGroup - 1) / PensPerGroup;
}

/// The next wasteland and its first pen, or on a complete farm the last ones.
BigInteger PriceOfGrowing(const Plan& plan)
{
    const DataGroupSheepfold& pens = Data().SheepfoldInfo();
    // Pens are numbered from zero, so the count of open pens is also the index of the next one:
    // with 9 open, that is pen 9. The cap keeps the index on the farm once all are open.
    const int nextPen = std::min(plan.openPens, DataGroupSheepfold::SheepfoldsPerFarm - 1);
    return pens.GetCostWastelandForGold(nextPen / PensPerGroup) + pens.GetCostSheepfoldForGold(nextPen);
}

void BuildFactory(DataSaveMap& farm, const Plan& plan)
{
    // Adds up the rewards from level 0 to the plan's, so that the worker count and the next
    // reward's index agree with a level that was never reached by upgrading.
    const UpgradeRewardTotal rewards = Data().ItemInfo().GetTotalRewardFactoryUpgrade(0, plan.factoryLevel);
    farm.m_factoryData = std::make_shared<DataSaveFactory>(DataSaveFactory{.m_level = plan.factoryLevel,
                                                                           .m_eventState = EventFactoryState::Open,
                                                                           .m_workerCount = rewards.addWorker,
                                                                           .m_upgradeRewardIndex = rewards.nextIndex});
}

// Makes records for whole groups, even where the plan opens only part of the last one. Those past
// the first unopened pen keep their default state. Records are appended, so a pen's place in the
// list equals its index only if the list was empty.
void BuildPens(DataSaveMap& farm, const Plan& plan)
{
    for (int index = 0; index < GroupCount(plan) * PensPerGroup; ++index) {
        DataSaveSheepfold pen{.m_index = index,
                              .m_mapIndex = farm.m_index,
                              .m_wastelandIndex = index / PensPerGroup,
                              .m_sheepfoldType = static_cast<SheepfoldType>(index % PensPerGroup),
                              .m_sheepType = SheepOfGroup(farm.m_index, index / PensPerGroup)};
        if (index < plan.openPens) {
            pen.m_eventState = EventSheepfoldState::Open;
            pen.m_level = plan.penLevel;
            pen.m_sheepCount = plan.sheepPerPen;
            pen.m_rewardUpgradeIndex = Data().ItemInfo().GetTotalRewardSheepfoldUpgrade(0, plan.penLevel).nextIndex;
        } else if (index == plan.openPens) {
            pen.m_eventState = EventSheepfoldState::Lock;
        }
        farm.m_listSheepfoldData.push_back(std::make_shared<DataSaveSheepfold>(pen));
    }
    farm.m_dicQuestInfo[QuestType::Purchase_Sheepfold] = plan.openPens;
}

/// Two wastelands always lie ahead of the last group of pens.
void BuildWastelands(DataSaveMap& farm, const Plan& plan)
{
    // The cap ends the list at the farm's last wasteland, so fewer than two are added near the end
    // of the farm.
    for (int index = 0; index < std::min(GroupCount(plan) + 2, GroupsPerFarm); ++index) {
        DataSaveWasteland wasteland{
            .m_index = index, .m_mapIndex = farm.m_index, .m_sheepType = SheepOfGroup(farm.m_index, index)};
        if (index < GroupCount(plan))
            wasteland.m_eventState = EventWastelandState::Open;
        else if (index * PensPerGroup == plan.openPens)
            wasteland.m_eventState = EventWastelandState::Lock;
        farm.m_listWastelandData.push_back(std::make_shared<DataSaveWasteland>(wasteland));
    }
}

void CollectSheep(DataGroupSave& save, int mapIndex, const Plan& plan)
{
    for (int group = 0; group < GroupCount(plan); ++group) {
        const int sheep = static_cast<int>(SheepOfGroup(mapIndex, group));
        // Keeps a sheep that is already collected, by an earlier group or an earlier call, from
        // being recorded again.
        if (!save.CheckCollectedSheep(mapIndex, sheep))
            save.SetCollectSheepData(mapIndex, GameUnitType::Collection_Sheep, sheep);
    }
}

// Steps through an enum by its number, so the enumerators must be consecutive. The range isn't
// checked here; HireUnits keeps the steps in bounds with a remainder.
template <class E>
E Offset(E first, int steps)
{
    return static_cast<E>(static_cast<int>(first) + steps);
}

/// Beside those at work there is one spare of each kind.
void HireUnits(DataGroupSave& save, int mapIndex, const Plan& plan)
{
    constexpr int SalePrice = 50;
    save.SetConstentSheepdog(mapIndex, true);
    save.SetConstentManager(mapIndex, true);

    save.SetEquipUnitManager(true, mapIndex, save.CreateManagerData(mapIndex, SalePrice)->m_id);
    save.CreateManagerData(mapIndex, SalePrice);
    save.CreateWildAnimalData(mapIndex, static_cast<int>(SheepdogType::Wild_Animal_1), UnitGradeType::Wild_Animal_Low);
    // Runs once more than there are dogs at work, and the last one is hired but given no pen. With
    // 2 dogs, pens 0 and 1 get theirs and the third is the spare.
    for (int pen = 0; pen <= plan.sheepdogs; ++pen) {
        const unsigned id = save.CreateSheepdogData(mapIndex, SalePrice)->m_id;
        if (pen < plan.sheepdogs)
            save.SetEquipSheepdog(true, mapIndex, id, pen);
    }
    for (int pen = 0; pen <= plan.wildSheep; ++pen) {
        // Kind and grade wrap separately, after 5 and 3, so all 15 pairs come up before one
        // repeats. Pen 7 gets the third kind and the second grade.
        const int kind = static_cast<int>(Offset(SheepType::Wild_Sheep_1, pen % WildKindCount));
        const UnitGradeType grade = Offset(UnitGradeType::Wild_Sheep_Low, pen % GradeCount);
        const unsigned id = save.CreateWildSheepData(mapIndex, kind, grade)->m_id;
        if (pen < plan.wildSheep)
            save.SetEquipWildSheep(true, mapIndex, id, pen);
    }
}

/// Also marks every first-time notice as seen, so that none opens over the main screen.
void UnlockFeatures(DataGroupSave& save)
{
    for (const OpenContentType content : EnumValues<OpenContentType>())
        save.SetOpenContentState(content, true);
    save.CheckExpeditionData();
    save.GetDataSaveExpedition(EXPEDITION_TYPE::EXPEDITION_FREE)->m_state = EXPEDITION_STATE::OPEN;
    for (const int item : {0, 1, 2}) {
        save.AddItemBoost(item, 2);
        save.AddItemTimeTicket(item, 2);
    }
}

} // namespace

// The consents go into the platform's preferences and not the save data, and both are set whatever
// the locale.
void GiveConsent()
{
    for (const char* consent : {"Term_KR", "Term_EU"})
        Platform::GetPreferences().SetInt(UtilSaveLoad::GetSaveKey(consent), 1);
}

void PrepareFarm(Start start, int mapIndex)
{
    const Plan plan = PlanFor(start);
    DataGroupSave& save = Data().SaveDataInfo();
    DataSaveMap& farm = *save.CreateMapData(mapIndex);
    // PriceOfGrowing and the builders read the tables, so this farm's must be loaded before them.
    Data().LoadCurrentWorldGameData(mapIndex);

    farm.SetResetData(start == Start::Farm ? BigInteger(0) : PriceOfGrowing(plan));
    farm.m_state = MAP_STATE::OPEN;
    farm.SetOfflineTime();
    BuildFactory(farm, plan);
    BuildPens(farm, plan);
    BuildWastelands(farm, plan);
    CollectSheep(save, mapIndex, plan);
    if (start != Start::Farm)
        HireUnits(save, mapIndex, plan);
    // Only a full farm makes the next one available. A next farm in any state but CLOSE is left as
    // it is, and the last farm may have none after it.
    if (const auto next = save.GetMapData(mapIndex + 1);
        next && start == Start::Full && next->m_state == MAP_STATE::CLOSE)
        next->m_state = MAP_STATE::OPEN_ENABLE;
}

void PrepareSave(Start start, int mapIndex)
{
    DataGroupSave& save = Data().SaveDataInfo();
    GiveConsent();
    save.SetOpenContentState(OpenContentType::Intro, true);
    save.SetOpenContentState(OpenContentType::FirstIngameTutorial, true);
    save.SetSkipTutorialState();
    save.UserData().m_gem = PlanFor(start).gems;

    // For farm index 2 this builds farms 0 and 1 in full. The chosen farm comes last, so its
    // tables are the ones left loaded.
    for (int earlier = 0; earlier < mapIndex; ++earlier)
        PrepareFarm(Start::Full, earlier);
    save.SetCurrentMap(mapIndex);
    PrepareFarm(start, mapIndex);
    if (start != Start::Farm)
        UnlockFeatures(save);
    else if (mapIndex == 0)
        save.SetEquipSheepdog(true, 0, save.CreateFirstFreeSheepdogData(0)->m_id, 0);
    Data().DataSaveAll();
}
