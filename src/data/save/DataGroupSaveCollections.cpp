/*
 * Keeps a collection pen for each farm, with its sheep, seeds and rewards, and also the counts of
 * products and arts. Sheep are appended to a pen's list and gain experience from a direct grant or
 * from seeds eaten since the pen was last closed. GainExp turns that experience into affection,
 * and the reward check compares the pen's affection with a table row. Queries about sheep go
 * through GetAllCollectionSheepList, which copes with a farm that has no pen, while changes go
 * through Collection.
 */
#include "data/save/DataGroupSave.h"

#include "data/ManagerData.h"
#include "data/save/Counting.h"
#include "data/save/RecordLists.h"
#include "data/tables/DataGroupItem.h"
#include "data/tables/DataGroupSheep.h"

namespace {

const TableCollectionSheep& SeedTraining(const ManagerData& manager)
{
    return manager.SheepInfo().GetCollectionSheepInfo(CollectionSheepTrainingType::Seed);
}

/// Whether the experience was enough for affection.
bool GainExp(DataSaveCollectionSheep& sheep, int exp, int expPerAffection)
{
    // Experience becomes whole points of affection and the rest is carried over. With 7 held, 15
    // gained and 10 needed for a point, 22 gives 2 points and leaves 2.
    AddToCount(sheep.m_exp, exp);
    // A requirement of zero or less gives no affection, which also keeps zero out of the division
    // and the remainder below.
    if (expPerAffection <= 0 || sheep.m_exp < expPerAffection)
        return false;
    sheep.AddAffection(sheep.m_exp / expPerAffection);
    sheep.m_exp %= expPerAffection;
    return true;
}

// Only whole intervals count: 200 seconds at an interval of 60 make 3 feedings. A zero close time
// makes none.
int FeedingsSince(DateTime closeTime, int intervalSeconds)
{
    if (closeTime.IsZero() || intervalSeconds <= 0)
        return 0;
    return (DateTime::Now() - closeTime).WholeSeconds() / intervalSeconds;
}

} // namespace

std::shared_ptr<DataSaveCollect> DataGroupSave::CreateCollectData(int mapIndex)
{
    // An existing record is returned untouched, so repeating the call does not reset a pen.
    if (const auto existing = GetCollectInfo(mapIndex))
        return existing;
    const auto collection = std::make_shared<DataSaveCollect>();
    // The count is read before the record is added, so the first pen gets 0 and the next 1.
    collection->m_index = m_global.collect.Count();
    collection->m_mapIndex = mapIndex;
    m_global.collect.Add(mapIndex, collection);
    return collection;
}

// The collection pen's sheep

const RecordList<DataSaveCollectionSheep>& DataGroupSave::GetAllCollectionSheepList(int mapIndex) const
{
    // Being static, the empty list outlives the call, so a farm without a pen still yields a valid
    // reference to loop over.
    static const RecordList<DataSaveCollectionSheep> noSheep;
    if (const auto collection = GetCollectInfo(mapIndex))
        return collection->m_listCollectionSheep;
    return noSheep;
}

// The list is new but its entries are the shared records themselves. Changing a sheep through it
// changes the save, while adding to the list or removing from it does not.
RecordList<DataSaveCollectionSheep> DataGroupSave::GetAllMapsCollectionSheepList() const
{
    RecordList<DataSaveCollectionSheep> all;
    for (const auto& [mapIndex, collection] : m_global.collect)
        std::ranges::copy(collection->m_listCollectionSheep, std::back_inserter(all));
    return all;
}

std::shared_ptr<DataSaveCollectionSheep> DataGroupSave::GetCollectionSheepInfo(int mapIndex, int unitIndex,
                                                                               int id) const
{
    return FindRecord(GetAllCollectionSheepList(mapIndex),
                      [&](const auto& sheep) { return sheep.m_unitIndex == unitIndex && sheep.m_id == id; });
}

bool DataGroupSave::CheckCollectedSheep(int mapIndex, int sheepIndex) const
{
    return std::ranges::any_of(GetAllCollectionSheepList(mapIndex),
                               [&](const auto& sheep) { return sheep->m_unitIndex == sheepIndex; });
}

bool DataGroupSave::CheckNewCollectionSheep(int mapIndex) const
{
    return std::ranges::any_of(GetAllCollectionSheepList(mapIndex), [](const auto& sheep) {
        return sheep->m_eventState == EventCollectionSheepState::Appear;
    });
}

bool DataGroupSave::CheckCollectionSheepProductAffection(int mapIndex) const
{
    return std::ranges::any_of(GetAllCollectionSheepList(mapIndex),
                               [](const auto& sheep) { return sheep->GetAffection() > 0; });
}

// The new sheep's id is the length of the list before it joins, so the first gets 0. Lookups need
// the unit index and this id together. Without a row in the sheep order the sheepfold index is -1.
std::shared_ptr<DataSaveCollectionSheep> DataGroupSave::SetCollectSheepData(int mapIndex, GameUnitType, int unitIndex)
{
    auto& flock = Collection(mapIndex).m_listCollectionSheep;
    const TableSheepOrder* order = m_manager.SheepInfo().GetSheepOrderInfoBySheepIndex(mapIndex, unitIndex);
    return AppendRecord(flock, DataSaveCollectionSheep{.m_id = static_cast<int>(flock.size()),
                                                       .m_unitIndex = unitIndex,
                                                       .m_mapIndex = mapIndex,
                                                       .m_sheepfoldIndex = order ? order->sheepfold_index : -1});
}

// False means that there is no such sheep or that the experience did not reach a point; in the
// second case it is still kept.
bool DataGroupSave::SetCollectionSheepExp(int mapIndex, int unitIndex, int id, int exp)
{
    const auto sheep = GetCollectionSheepInfo(mapIndex, unitIndex, id);
    return sheep && GainExp(*sheep, exp, SeedTraining(m_manager).require_exp);
}

bool DataGroupSave::RefreshCollectionSheepConsumeSeedExp(int mapIndex)
{
    DataSaveCollect& collection = Collection(mapIndex);
    if (collection.GetSeed() <= 0)
        return false;

    // At each feeding the sheep take one seed each, in turn, for as long as there are any.
    const TableCollectionSheep& training = SeedTraining(m_manager);
    const auto& flock = collection.m_listCollectionSheep;
    // Three sheep and 3 feedings want 9 seeds. With 7 in stock, 7 are eaten: the first sheep gets
    // 3 and the others 2 each.
    const std::int64_t appetite =
        FeedingsSince(collection.m_lastCloseTime, training.offline_exp_up_time) * std::ssize(flock);
    // A clock set back gives a negative appetite, which becomes 0. An empty flock also gives 0, so
    // the loop never divides by a flock size of zero.
    const auto eaten = static_cast<int>(std::clamp<std::int64_t>(appetite, 0, collection.GetSeed()));
    bool hasGainedAffection = false;
    // The |= evaluates the call for each seed; a short-circuiting || could stop the feeding once
    // affection had been gained.
    for (int seed = 0; seed < eaten; ++seed)
        hasGainedAffection |= GainExp(*flock[seed % flock.size()], training.exp, training.require_exp);

    // The stock must shrink before the scattered seeds are capped by it: with 10 in stock and 8
    // scattered, eating 5 leaves 5 of both.
    collection.AddSeed(-eaten);
    // Seeds on the field are part of the stock, so there are never more of them than are left.
    collection.m_scatterSeed = std::min(collection.GetScatterSeed(), collection.GetSeed());
    // The next call counts from this stamp; without it the same time would be fed for again.
    collection.SetStampCloseTime();
    return hasGainedAffection;
}

bool DataGroupSave::CheckCollectionSheepSeedEmpty(int mapIndex)
{
    // Looks at the seeds that are not scattered, so it can be true while some still lie on the
    // field.
    return Collection(mapIndex).GetTotalSeedExceptScatterSeed() <= 0;
}

// The collection pen's rewards

int DataGroupSave::SetCollectionSheepAffection(int mapIndex, int value)
{
    return Collection(mapIndex).AddCollectionSheepAffection(value);
}

int DataGroupSave::SetCollectionSheepRewardIndex(int mapIndex, int rewardIndex)
{
    return Collection(mapIndex).SetCollectionSheepRewardIndex(rewardIndex);
}

const TableRewardCollectionSheep* DataGroupSave::GetCurrentCollectionSheepRewardInfo(int mapIndex)
{
    return m_manager.ItemInfo().GetRewardCollectionSheepInfo(GetCollectionSheepRewardIndex(mapIndex));
}

bool DataGroupSave::CheckCollectionSheepReward(int mapIndex)
{
    const TableRewardCollectionSheep* reward = GetCurrentCollectionSheepRewardInfo(mapIndex);
    return reward && GetCollectionSheepAffection(mapIndex) >= reward->need_affection;
}

// Products and arts

std::shared_ptr<DataSaveProduct> DataGroupSave::GetDataSaveProduct(int index)
{
    return FindOrAddRecord(GetListProduct(), index);
}

std::shared_ptr<DataSaveCollectProduct> DataGroupSave::GetDataSaveCollectProduct(int index)
{
    return FindOrAddRecord(GetListCollectProduct(), index);
}

std::shared_ptr<DataSaveArt> DataGroupSave::GetDataSaveArt(int index)
{
    return FindOrAddRecord(GetDataSaveArts(), index);
}

void DataGroupSave::AddProduct(int index, int count)
{
    AddToCount(GetDataSaveProduct(index)->count, count);
}
