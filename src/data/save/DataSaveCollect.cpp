/*
 * Keeps the seed and affection counts of a farm's collection and releases its wild units.
 * Scattered seeds remain part of the stock until eaten, so the seeds still in boxes are the stock
 * minus the scattered ones.
 */
#include "data/save/DataSaveCollect.h"

#include "data/save/Counting.h"

#include <utility>

namespace {

/// A whole number of boxes shows as one full box rather than an empty one.
int BoxUnits(int seeds)
{
    // 2300 seeds give 300, 2000 give 1000, and 0 gives 0.
    const int remainder = seeds % DataSaveCollect::SeedsPerBox;
    return remainder == 0 && seeds > 0 ? DataSaveCollect::SeedsPerBox : remainder;
}

} // namespace

int DataSaveCollectionSheep::AddAffection(int value)
{
    return AddToBalance(m_storageAffection, value);
}

int DataSaveCollectionSheep::TransferAffection()
{
    // Adds to what is already on its way, so an earlier transfer not yet reset is kept. With 5
    // under way and 3 stored, 8 are under way and 3 is returned.
    m_transferAffection += m_storageAffection;
    return std::exchange(m_storageAffection, 0);
}

void DataSaveCollect::ResetSeedState()
{
    std::ranges::fill(m_arraySeedPositionState, CollectionSeedState::Empty);
}

void DataSaveCollect::SetSeedState(int index, CollectionSeedState state)
{
    if (index >= 0 && index < std::ssize(m_arraySeedPositionState))
        m_arraySeedPositionState[index] = state;
}

int DataSaveCollect::AddScatterSeed(int seed)
{
    return seed < 0 ? AddToBalance(m_scatterSeed, seed) : AddToCount(m_scatterSeed, seed);
}

int DataSaveCollect::SetConsumeSeedWithScatterSeed(int count)
{
    // Eaten seeds leave both counts, so the boxed amount stays the same when both drop by the full
    // count: 2500 stored with 300 scattered becomes 2400 with 200, still 2200.
    AddSeed(-count);
    AddScatterSeed(-count);
    return GetSeedOneBoxUnitsExceptScatterSeed();
}

int DataSaveCollect::AddSeed(int seed)
{
    return AddToBalance(m_seedStorage, seed);
}

int DataSaveCollect::AddSeedBox()
{
    AddToCount(m_seedStorage, SeedsPerBox);
    return GetSeedBoxCount();
}

int DataSaveCollect::GetSeedOneBoxUnits() const
{
    return BoxUnits(m_seedStorage);
}

int DataSaveCollect::GetTotalSeedExceptScatterSeed() const
{
    return m_seedStorage - m_scatterSeed;
}

int DataSaveCollect::GetSeedOneBoxUnitsExceptScatterSeed() const
{
    return BoxUnits(GetTotalSeedExceptScatterSeed());
}

int DataSaveCollect::AddCollectionSheepAffection(int value)
{
    return AddToBalance(m_collectionSheepAffection, value);
}

int DataSaveCollect::SetCollectionSheepRewardIndex(int rewardIndex)
{
    if (rewardIndex >= 0)
        m_collectionSheepRewardIndex = rewardIndex;
    return m_collectionSheepRewardIndex;
}

// Releases the units only. The marks on the farm's pens are cleared by
// DataGroupSave::AllUnequipWildSheep.
void DataSaveCollect::ResetState()
{
    for (const auto& animal : m_listWildAnimalData)
        animal->UnEquip();
    for (const auto& sheep : m_listWildSheepData)
        sheep->UnEquip();
}
