/*
 * Gives a wild sheep its own walking and eating times from the pen's wild sheep record, and sets
 * its mark higher the larger the sheep is.
 */
#include "game/units/SheepWild.h"

#include "data/save/DataSaveUnits.h"
#include "data/tables/UnitRows.h"
#include "game/structures/StructureSheepfold.h"

REGISTER_COMPONENT(SheepWild);

namespace {

constexpr float Percent = 0.01f;
constexpr float SmallMarkHeight = 0.6f;
constexpr float MarkHeightPerSize = 0.05f;

} // namespace

void SheepWild::Initialize(const Setup& setup)
{
    PenSheep::Initialize(setup);
    // Set after the base call, which writes the plain sheep type.
    m_unitType = GameUnitType::Collection_Sheep;
    const auto size = static_cast<float>(GetSheepRow().sheep_size);
    m_imageMark->SetLocalPosition(Vec2{0, SmallMarkHeight + MarkHeightPerSize * size});
}

float SheepWild::GetMoveTimeMultiply() const
{
    const auto record = GetSheepfold()->GetWildSheepData();
    // The record holds percent: 80 gives 0.8, a shorter walk. Without a record the pen's time
    // stands.
    return record ? record->m_moveTimeMultiply * Percent : 1;
}

float SheepWild::GetEatingTimeMultiply() const
{
    const auto record = GetSheepfold()->GetWildSheepData();
    return record ? record->m_eatingTimeMultiply * Percent : 1;
}
