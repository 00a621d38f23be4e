/*
 * Prices, creates, equips and times the player's units, adding research bonuses, notices and
 * sounds to what the save does. Prices are worked out from counters of the current farm. A skill
 * is stamped with its length in seconds, later stamped again for its cool-down, and for unequipped
 * units the cool-down ends when their list is fetched. Where a method both changes the save and
 * sends a notice, the change comes first, so that listeners find the new state.
 */
#include "game/systems/GameSystemDataUnits.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/Managers.h"
#include "shell/sound/ManagerSound.h"

#include <cmath>

namespace {

// The price while a counter is still 0, for dogs and managers alike, since any base to the power 0
// is 1.
constexpr int FirstUnitCost = 100;

/// A unit that stands in no pen or factory has nobody to end its cool-down.
template <class Unit>
RecordList<Unit> EndCoolDowns(RecordList<Unit> units)
{
    // The list is a copy, but its elements point to the records, so the changes made here outlast
    // the returned list.
    for (const auto& unit : units) {
        // A cool-down that ends exactly now counts as over. A skill in any other state is not
        // touched by this test.
        if (unit->m_skillState == SkillState::Skill_CoolTime && unit->m_timeStampCoolTime <= DateTime::Now())
            unit->m_skillState = SkillState::Skill_Off;
        // A separate test rather than an else, so that a unit switched off just above loses its
        // old stamp in the same pass. It also clears a stamp left on a unit that was already off.
        if (unit->m_skillState == SkillState::Skill_Off)
            unit->m_timeStampCoolTime = {};
    }
    return units;
}

// The unit is created while the argument is evaluated, so it exists before the notice goes out.
// The notice carries no data; listeners have to look the unit up themselves.
template <class Unit>
std::shared_ptr<Unit> AnnounceNew(std::shared_ptr<Unit> unit)
{
    Game::Notice().NoticeBuyManagerUnit.SendEventNotice();
    return unit;
}

} // namespace

// Shared by dogs and managers, which differ only in the research that lengthens their skill.
int GameSystemDataUnits::SkillSeconds(int minutes, ResearchType research) const
{
    const int seconds = minutes * 60;
    // Only the bonus is rounded up, to a full second. With 1 minute and an effect of 0.125 the
    // bonus is 7.5, which becomes 8, and the result is 68. An effect of 0 leaves the plain 60.
    return seconds +
           static_cast<int>(std::ceil(Game::Progress().GetResearchEffect(research) * static_cast<float>(seconds)));
}

// Doubles with each step of the counter: 100 at 0, 200 at 1, 800 at 3. BigInteger matters, because
// from a counter of 57 the price no longer fits a signed 64-bit integer.
BigInteger GameSystemDataUnits::GetSheepdogCost() const
{
    return BigInteger::Pow(2, MapData()->m_sheepdogCounter) * FirstUnitCost;
}

// Having exactly the price is enough.
bool GameSystemDataUnits::CheckBuySheepdogCostEnough() const
{
    return GetSheepdogCost() <= Game::Wallet().GetGold();
}

// The save also receives half of the price. It is computed before the record is created, from the
// counter as it stands at that moment: at 3 the price is 800 and the half is 400.
std::shared_ptr<DataSaveSheepdog> GameSystemDataUnits::CreateSheepdogData()
{
    return AnnounceNew(Save().CreateSheepdogData(GetMapIndex(), GetSheepdogCost() / 2));
}

// Passes no farm index and sends no purchase notice, yet still hands over half of the current
// price.
std::shared_ptr<DataSaveSheepdog> GameSystemDataUnits::CreateFirstFreeSheepdogData()
{
    return Save().CreateFirstFreeSheepdogData(GetSheepdogCost() / 2);
}

std::shared_ptr<DataSaveSheepdog> GameSystemDataUnits::SetEquipSheepdog(bool isEquip, unsigned id, int sheepfoldIndex)
{
    return Save().SetEquipSheepdog(isEquip, GetMapIndex(), id, sheepfoldIndex);
}

std::shared_ptr<DataSaveSheepdog> GameSystemDataUnits::GetEquipUnitSheepdogData(int sheepfoldIndex) const
{
    return Save().GetEquipSheepdogData(GetMapIndex(), sheepfoldIndex);
}

RecordList<DataSaveSheepdog> GameSystemDataUnits::GetUnequipSheepdogData()
{
    return EndCoolDowns(Save().GetUnequipSheepdogData(GetMapIndex()));
}

int GameSystemDataUnits::GetSheepdogSkillTotalSecondDuration(int minutes) const
{
    return SkillSeconds(minutes, ResearchType::Increase_Skill_Duration_Sheepdog);
}

// The bonus is added here, so pass the plain minutes; a length that already includes the research
// would be extended twice.
std::shared_ptr<DataSaveSheepdog> GameSystemDataUnits::SetStampSheepdogSkill(unsigned id, int minutes)
{
    return Save().SetStampSkillSheepdog(GetMapIndex(), id, GetSheepdogSkillTotalSecondDuration(minutes));
}

// No length is passed, so the duration research plays no part in the cool-down here.
std::shared_ptr<DataSaveSheepdog> GameSystemDataUnits::SetStampSheepdogCoolTime(unsigned id)
{
    return Save().SetStampSkillCoolTimeSheepdog(GetMapIndex(), id);
}

std::shared_ptr<DataSaveSheepdog> GameSystemDataUnits::CreateWildAnimalData(int unitIndex, UnitGradeType grade)
{
    return AnnounceNew(Save().CreateWildAnimalData(GetMapIndex(), unitIndex, grade));
}

RecordList<DataSaveSheepdog> GameSystemDataUnits::GetUnequipWildAnimalData()
{
    return EndCoolDowns(Save().GetUnequipWildAnimalData(GetMapIndex()));
}

// Triples where the price of a dog doubles: 100 at a counter of 0, 300 at 1, 2700 at 3.
BigInteger GameSystemDataUnits::GetManagerCost() const
{
    return BigInteger::Pow(3, MapData()->m_managerCounter) * FirstUnitCost;
}

bool GameSystemDataUnits::CheckBuyManagerCostEnough() const
{
    return GetManagerCost() <= Game::Wallet().GetGold();
}

std::shared_ptr<DataSaveUnitManager> GameSystemDataUnits::CreateManagerData()
{
    return AnnounceNew(Save().CreateManagerData(GetMapIndex(), GetManagerCost() / 2));
}

std::shared_ptr<DataSaveUnitManager> GameSystemDataUnits::SetEquipManager(bool isEquip, unsigned id)
{
    return Save().SetEquipUnitManager(isEquip, GetMapIndex(), id);
}

RecordList<DataSaveUnitManager> GameSystemDataUnits::GetTotalEquipManagerData() const
{
    return Save().GetTotalEquipUnitManagerData(GetMapIndex());
}

RecordList<DataSaveUnitManager> GameSystemDataUnits::GetUnequipManagerData()
{
    return EndCoolDowns(Save().GetTotalUnequipUnitManagerData(GetMapIndex()));
}

int GameSystemDataUnits::GetManagerSkillTotalSecondDuration(int minutes) const
{
    return SkillSeconds(minutes, ResearchType::Increase_Skill_Duration_Manager);
}

std::shared_ptr<DataSaveUnitManager> GameSystemDataUnits::SetStampManagerSkill(unsigned id, int minutes)
{
    return Save().SetStampSkillUnitManager(GetMapIndex(), id, GetManagerSkillTotalSecondDuration(minutes));
}

std::shared_ptr<DataSaveUnitManager> GameSystemDataUnits::SetStampManagerCoolTime(unsigned id)
{
    return Save().SetStampSkillCoolTimeUnitManager(GetMapIndex(), id);
}

std::shared_ptr<DataSaveWildSheep> GameSystemDataUnits::CreateWildSheepData(int unitIndex, UnitGradeType grade)
{
    return Save().CreateWildSheepData(GetMapIndex(), unitIndex, grade);
}

void GameSystemDataUnits::RemoveWildSheepData(std::shared_ptr<DataSaveWildSheep> record)
{
    // The pointer is moved into the call, so record must not be used after this line. The notice
    // follows the removal, so that a listener that counts the sheep gets the lower number.
    Save().RemoveWildSheepData(GetMapIndex(), std::move(record));
    Game::Notice().NoticeChangeWildSheepCount.SendEventNotice();
}

std::shared_ptr<DataSaveWildSheep> GameSystemDataUnits::SetEquipWildSheep(bool isEquip, unsigned id, int sheepfoldIndex)
{
    const auto sheep = Save().SetEquipWildSheep(isEquip, GetMapIndex(), id, sheepfoldIndex);
    // Sent for equipping and unequipping alike; isEquip tells listeners which of the two happened
    // in that pen.
    Game::Notice().NoticeChangeEquipCollectUnit.SendEventNotice(isEquip, sheepfoldIndex);
    return sheep;
}

std::shared_ptr<DataSaveWildSheep> GameSystemDataUnits::GetEquipWildSheepData(int sheepfoldIndex) const
{
    return Save().GetEquipWildSheepData(GetMapIndex(), sheepfoldIndex);
}

RecordList<DataSaveWildSheep> GameSystemDataUnits::GetUnequipWildSheepData() const
{
    auto sheep = Save().GetUnequipWildSheepData(GetMapIndex());
    // Sorts the local list by falling id, so 3, 9, 5 becomes 9, 5, 3. This is newest first as long
    // as later sheep get higher ids.
    std::ranges::stable_sort(sheep, std::greater{}, &DataSaveWildSheep::m_id);
    return sheep;
}

int GameSystemDataUnits::GetWildSheepTotalEffect() const
{
    // Effects add up and do not multiply: sheep with 10 and 15 give 25. With no sheep equipped the
    // total is 0.
    int total = 0;
    for (const auto& sheep : GetEquipWildSheepData())
        total += sheep->m_woolMultiply;
    return total;
}

void GameSystemDataUnits::PlaySkillSoundBySheepdogType(SheepdogType type)
{
    using enum SoundSFXType;
    // One play with a pause of 0.35 is the default; dogs override the count, and the wolf both
    // values.
    const auto call = [](SoundSFXType sound, int times = 1, float pause = 0.35f) {
        Managers::Sound()->PlaySFXLoop(sound, times, pause);
    };
    // The range test needs Sheepdog_1 to Sheepdog_5 to stay next to each other in the enum. About
    // half of the calls pick the small bark, and the choice holds for both repeats.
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

void GameSystemDataUnits::PlaySkillSoundByFactoryManagerType(FactoryManagerType type)
{
    using enum SoundSFXType;
    // The position is the numeric value of FactoryManagerType, so value 0 speaks as Charlie and
    // value 3 as Ana. Change the enum and this list together.
    constexpr std::array Voices{Charlie, Polly, Steve, Ana, William};
    const auto index = static_cast<std::size_t>(type);
    // A negative type turns into a huge unsigned index, so this one comparison catches values on
    // both sides of the range and falls back to Charlie.
    PlaySound(index < Voices.size() ? Voices[index] : Charlie);
}

std::string GameSystemDataUnits::GetRichTextColorForGrade(UnitGradeType grade, std::string_view value)
{
    // Dogs, wild animals and wild sheep each have a low, a middle and a high grade.
    constexpr std::array Colors{"#00abb3", "#8a63ce", "#d98010"};
    // The remainder maps each group of three grades to the same three colours: grade 4 gives 4 % 3
    // = 1, the second one. This needs grades that count from 0 in full groups of three. An
    // undefined grade gets the first colour.
    const std::size_t rank = IsEnumDefined(grade) ? static_cast<std::size_t>(grade) % Colors.size() : 0;
    return Format("<color={0}>{1}</color>", Colors[rank], value);
}

Color GameSystemDataUnits::GetColorForSkillTime(SkillState skillState)
{
    return skillState == SkillState::Skill_CoolTime ? Color::Black() : Color::FromRgb(0x1c7600);
}
