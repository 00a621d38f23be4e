/*
 * Offers the operations on units of the current farm, so callers pass a unit id or a pen index but
 * no farm index. A unit is created, equipped by its id, and then has its skill and its cool-down
 * stamped by separate calls. The save holds the records; this class adds no fields of its own. The
 * static helpers only choose sounds and colours and need no instance.
 */
#pragma once

#include "data/save/DataGroupSave.h"
#include "engine/base/Math.h"
#include "game/Game.h"
#include "game/systems/GameSystemDataPart.h"
#include "game/systems/NoticeEnums.h"

/// Sheepdogs, wild animals, factory managers and wild sheep: buying, equipping and their skills.
/// Game code reaches it as `Game::Units()`.
class GameSystemDataUnits : public GameSystemDataPart {
public:
    using GameSystemDataPart::GameSystemDataPart;

    BigInteger GetSheepdogCost() const;
    bool CheckBuySheepdogCostEnough() const;
    // Creation neither checks the balance nor takes gold in this class. Call
    // CheckBuySheepdogCostEnough first, and pay through Game::Wallet().
    Shared<DataSaveSheepdog> CreateSheepdogData();
    Shared<DataSaveSheepdog> CreateFirstFreeSheepdogData();
    // The farm index is filled in here, so the record has to belong to the current farm.
    void RemoveSheepdogData(Shared<DataSaveSheepdog> record) { Save().RemoveSheepdogData(GetMapIndex(), record); }
    Shared<DataSaveSheepdog> SetEquipSheepdog(bool isEquip, unsigned id, int sheepfoldIndex);
    Shared<DataSaveSheepdog> GetEquipUnitSheepdogData(int sheepfoldIndex) const;
    // Covers all pens of the farm; GetEquipUnitSheepdogData asks about a single pen.
    RecordList<DataSaveSheepdog> GetEquipSheepdogData() const { return Save().GetEquipSheepdogData(GetMapIndex()); }
    /// The three lists of unequipped units also end the cool-downs that have run out.
    RecordList<DataSaveSheepdog> GetUnequipSheepdogData();
    void SetContentSheepdog(bool value) { MapData()->SetActiveContentSheepdog(value); }
    // Takes minutes and returns seconds, with the research bonus included.
    int GetSheepdogSkillTotalSecondDuration(int minutes) const;
    Shared<DataSaveSheepdog> SetStampSheepdogSkill(unsigned id, int minutes);
    Shared<DataSaveSheepdog> SetStampSheepdogCoolTime(unsigned id);

    Shared<DataSaveSheepdog> CreateWildAnimalData(int unitIndex, UnitGradeType grade);
    // Wild animals use the same record type as dogs but go through their own calls on the save.
    // The compiler cannot tell the two apart, so remove each with the method of its kind.
    void RemoveWildAnimalData(Shared<DataSaveSheepdog> record) { Save().RemoveWildAnimalData(GetMapIndex(), record); }
    RecordList<DataSaveSheepdog> GetUnequipWildAnimalData();

    BigInteger GetManagerCost() const;
    bool CheckBuyManagerCostEnough() const;
    // As with dogs, the balance check and the payment are up to the caller.
    Shared<DataSaveUnitManager> CreateManagerData();
    void RemoveManagerData(Shared<DataSaveUnitManager> record) { Save().RemoveUnitManagerData(GetMapIndex(), record); }
    Shared<DataSaveUnitManager> SetEquipManager(bool isEquip, unsigned id);
    // Gives a single record, where GetTotalEquipManagerData gives a list.
    Shared<DataSaveUnitManager> GetEquipManagerData() const { return Save().GetEquipUnitManagerData(GetMapIndex()); }
    RecordList<DataSaveUnitManager> GetTotalEquipManagerData() const;
    RecordList<DataSaveUnitManager> GetUnequipManagerData();
    bool GetContentManager() const { return MapData()->GetActiveContentManager(); }
    void SetContentManager(bool value) { MapData()->SetActiveContentManager(value); }
    int GetManagerSkillTotalSecondDuration(int minutes) const;
    Shared<DataSaveUnitManager> SetStampManagerSkill(unsigned id, int minutes);
    Shared<DataSaveUnitManager> SetStampManagerCoolTime(unsigned id);

    Shared<DataSaveWildSheep> CreateWildSheepData(int unitIndex, UnitGradeType grade);
    // Pass a copy of the pointer if the record is still needed, and expect a notice about the
    // changed count.
    void RemoveWildSheepData(Shared<DataSaveWildSheep> record);
    Shared<DataSaveWildSheep> SetEquipWildSheep(bool isEquip, unsigned id, int sheepfoldIndex);
    Shared<DataSaveWildSheep> GetEquipWildSheepData(int sheepfoldIndex) const;
    /// By pen.
    RecordList<DataSaveWildSheep> GetEquipWildSheepData() const { return Save().GetEquipWildSheepData(GetMapIndex()); }
    /// Newest first.
    RecordList<DataSaveWildSheep> GetUnequipWildSheepData() const;
    int GetTotalWildSheepCount() const { return Save().GetHasWildSheepCount(GetMapIndex()); }
    // CreateWildSheepData does not compare the count with this limit, so a caller that must
    // respect it checks beforehand.
    int GetLimitMaxWildSheepCount() const { return Save().GetCollectionWildSheepMaxCount(); }
    int GetWildSheepTotalEffect() const;

    static void PlaySkillSoundBySheepdogType(SheepdogType type);
    static void PlaySkillSoundByFactoryManagerType(FactoryManagerType type);
    static std::string GetRichTextColorForGrade(UnitGradeType grade, std::string_view value);
    // Only the cool-down state has its own colour; a skill that is running and one that is off
    // look the same.
    static Color GetColorForSkillTime(SkillState skillState);

private:
    int SkillSeconds(int minutes, ResearchType research) const;
};
