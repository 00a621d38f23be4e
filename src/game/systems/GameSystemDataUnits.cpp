#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/Managers.h"
#include "shell/sound/ManagerSound.h"

#include <cmath>

namespace {

constexpr int FirstUnitCost = 100;

/// A unit that stands in no pen or factory has nobody to end its cool-down.
template <class Unit>
RecordList<Unit> EndCoolDowns(RecordList<Unit> units)
{
    for (const auto& unit : units) {
        if (unit->m_skillState == SkillState::Skill_CoolTime && unit->m_timeStampCoolTime <= DateTime::Now())
            unit->m_skillState = SkillState::Skill_Off;
        if (unit->m_skillState == SkillState::Skill_Off)
            unit->m_timeStampCoolTime = {};
    }
    return units;
}

template <class Unit>
std::shared_ptr<Unit> AnnounceNew(std::shared_ptr<Unit> unit)
{
    Game::Notice().NoticeBuyManagerUnit.SendEventNotice();
    return unit;
}

} // namespace

int GameSystemData::SkillSeconds(int minutes, ResearchType research) const
{
    const int seconds = minutes * 60;
    return seconds + static_cast<int>(std::ceil(GetResearchEffect(research) * static_cast<float>(seconds)));
}

BigInteger GameSystemData::GetSheepdogCost() const
{
    return BigInteger::Pow(2, m_mapData->m_sheepdogCounter) * FirstUnitCost;
}

std::shared_ptr<DataSaveSheepdog> GameSystemData::CreateSheepdogData()
{
    return AnnounceNew(Save().CreateSheepdogData(GetMapIndex(), GetSheepdogCost() / 2));
}

std::shared_ptr<DataSaveSheepdog> GameSystemData::CreateFirstFreeSheepdogData()
{
    return Save().CreateFirstFreeSheepdogData(GetSheepdogCost() / 2);
}

std::shared_ptr<DataSaveSheepdog> GameSystemData::SetEquipSheepdog(bool isEquip, unsigned id, int sheepfoldIndex)
{
    return Save().SetEquipSheepdog(isEquip, GetMapIndex(), id, sheepfoldIndex);
}

std::shared_ptr<DataSaveSheepdog> GameSystemData::GetEquipUnitSheepdogData(int sheepfoldIndex) const
{
    return Save().GetEquipSheepdogData(GetMapIndex(), sheepfoldIndex);
}

RecordList<DataSaveSheepdog> GameSystemData::GetUnequipSheepdogData()
{
    return EndCoolDowns(Save().GetUnequipSheepdogData(GetMapIndex()));
}

int GameSystemData::GetSheepdogSkillTotalSecondDuration(int minutes) const
{
    return SkillSeconds(minutes, ResearchType::Increase_Skill_Duration_Sheepdog);
}

std::shared_ptr<DataSaveSheepdog> GameSystemData::SetStampSheepdogSkill(unsigned id, int minutes)
{
    return Save().SetStampSkillSheepdog(GetMapIndex(), id, GetSheepdogSkillTotalSecondDuration(minutes));
}

std::shared_ptr<DataSaveSheepdog> GameSystemData::SetStampSheepdogCoolTime(unsigned id)
{
    return Save().SetStampSkillCoolTimeSheepdog(GetMapIndex(), id);
}

std::shared_ptr<DataSaveSheepdog> GameSystemData::CreateWildAnimalData(int unitIndex, UnitGradeType grade)
{
    return AnnounceNew(Save().CreateWildAnimalData(GetMapIndex(), unitIndex, grade));
}

RecordList<DataSaveSheepdog> GameSystemData::GetUnequipWildAnimalData()
{
    return EndCoolDowns(Save().GetUnequipWildAnimalData(GetMapIndex()));
}

BigInteger GameSystemData::GetManagerCost() const
{
    return BigInteger::Pow(3, m_mapData->m_managerCounter) * FirstUnitCost;
}

std::shared_ptr<DataSaveUnitManager> GameSystemData::CreateManagerData()
{
    return AnnounceNew(Save().CreateManagerData(GetMapIndex(), GetManagerCost() / 2));
}

std::shared_ptr<DataSaveUnitManager> GameSystemData::SetEquipManager(bool isEquip, unsigned id)
{
    return Save().SetEquipUnitManager(isEquip, GetMapIndex(), id);
}

RecordList<DataSaveUnitManager> GameSystemData::GetTotalEquipManagerData() const
{
    return Save().GetTotalEquipUnitManagerData(GetMapIndex());
}

RecordList<DataSaveUnitManager> GameSystemData::GetUnequipManagerData()
{
    return EndCoolDowns(Save().GetTotalUnequipUnitManagerData(GetMapIndex()));
}

int GameSystemData::GetManagerSkillTotalSecondDuration(int minutes) const
{
    return SkillSeconds(minutes, ResearchType::Increase_Skill_Duration_Manager);
}

std::shared_ptr<DataSaveUnitManager> GameSystemData::SetStampManagerSkill(unsigned id, int minutes)
{
    return Save().SetStampSkillUnitManager(GetMapIndex(), id, GetManagerSkillTotalSecondDuration(minutes));
}

std::shared_ptr<DataSaveUnitManager> GameSystemData::SetStampManagerCoolTime(unsigned id)
{
    return Save().SetStampSkillCoolTimeUnitManager(GetMapIndex(), id);
}

std::shared_ptr<DataSaveWildSheep> GameSystemData::CreateWildSheepData(int unitIndex, UnitGradeType grade)
{
    return Save().CreateWildSheepData(GetMapIndex(), unitIndex, grade);
}

void GameSystemData::RemoveWildSheepData(std::shared_ptr<DataSaveWildSheep> record)
{
    Save().RemoveWildSheepData(GetMapIndex(), std::move(record));
    Game::Notice().NoticeChangeWildSheepCount.SendEventNotice();
}

std::shared_ptr<DataSaveWildSheep> GameSystemData::SetEquipWildSheep(bool isEquip, unsigned id, int sheepfoldIndex)
{
    const auto sheep = Save().SetEquipWildSheep(isEquip, GetMapIndex(), id, sheepfoldIndex);
    Game::Notice().NoticeChangeEquipCollectUnit.SendEventNotice(isEquip, sheepfoldIndex);
    return sheep;
}

std::shared_ptr<DataSaveWildSheep> GameSystemData::GetEquipWildSheepData(int sheepfoldIndex) const
{
    return Save().GetEquipWildSheepData(GetMapIndex(), sheepfoldIndex);
}

RecordList<DataSaveWildSheep> GameSystemData::GetUnequipWildSheepData() const
{
    auto sheep = Save().GetUnequipWildSheepData(GetMapIndex());
    std::ranges::stable_sort(sheep, std::greater{}, &DataSaveWildSheep::m_id);
    return sheep;
}

int GameSystemData::GetWildSheepTotalEffect() const
{
    int total = 0;
    for (const auto& sheep : GetEquipWildSheepData())
        total += sheep->m_woolMultiply;
    return total;
}

void GameSystemData::PlaySkillSoundBySheepdogType(SheepdogType type)
{
    using enum SoundSFXType;
    const auto call = [](SoundSFXType sound, int times = 1, float pause = 0.35f) {
        Managers::Sound()->PlaySFXLoop(sound, times, pause);
    };
    if (type >= SheepdogType::Sheepdog_1 && type <= SheepdogType::Sheepdog_5)
        return call(Random::Range(0, 1000) <= 500 ? Dogbark_small : Dogbark, 2);
    switch (type) {
    case SheepdogType::Wild_Animal_1:
        return call(Wolf, 2, 0.4f);
    case SheepdogType::Wild_Animal_2:
        return call(Fox);
    case SheepdogType::Wild_Animal_3:
        return call(Snake);
    case SheepdogType::Wild_Animal_4:
        return call(Raccoon);
    case SheepdogType::Wild_Animal_5:
        return call(Pig);
    default:
        return call(Dogbark);
    }
}

void GameSystemData::PlaySkillSoundByFactoryManagerType(FactoryManagerType type)
{
    using enum SoundSFXType;
    constexpr std::array Voices{Charlie, Polly, Steve, Ana, William};
    const auto index = static_cast<std::size_t>(type);
    PlaySound(index < Voices.size() ? Voices[index] : Charlie);
}

std::string GameSystemData::GetRichTextColorForGrade(UnitGradeType grade, std::string_view value)
{
    // Dogs, wild animals and wild sheep each have a low, a middle and a high grade.
    constexpr std::array Colors{"#00abb3", "#8a63ce", "#d98010"};
    const std::size_t rank = IsEnumDefined(grade) ? static_cast<std::size_t>(grade) % Colors.size() : 0;
    return Format("<color={0}>{1}</color>", Colors[rank], value);
}

Color GameSystemData::GetColorForSkillTime(SkillState skillState)
{
    return skillState == SkillState::Skill_CoolTime ? Color::Black() : Color::FromRgb(0x1c7600);
}
