/*
 * Moves the player's records between memory, the device's store and the cloud. Every global load,
 * from either source, ends in LoadGlobalData, which replaces the records and fills in parts the
 * game relies on. The two loaded flags guard the saves, so blank records are not written over
 * stored ones. A cloud load takes two steps: one call sets a flag and returns to the title, and
 * the next LoadData starts the read.
 */
#include "data/save/DataGroupSave.h"

#include "core/UtilSaveLoad.h"
#include "data/DataHooks.h"
#include "data/ManagerData.h"
#include "engine/base/Log.h"

namespace {

template <class Group>
Group LoadFromDevice()
{
    // With nothing to load, the group starts out as a new player's.
    return UtilSaveLoad::Load<Group>(Group::Key).value_or(Group());
}

/// A stored record can lack a part that the game takes for granted.
void EnsureBoost(std::shared_ptr<DataSaveItemBoost>& boost, BoostMultiplyType type)
{
    if (!boost)
        boost = std::make_shared<DataSaveItemBoost>(type);
}

} // namespace

void DataGroupSave::LoadLocalData()
{
    m_local = LoadFromDevice<LocalSaveGroup>();
    m_isLocalLoaded = true;
}

void DataGroupSave::LoadData()
{
    // Reads and clears the request in one step, so a later LoadData goes back to the device.
    if (std::exchange(m_isLoadDataFromCloud, false))
        LoadCloud(nullptr);
    else
        LoadGlobalData(LoadFromDevice<GlobalSaveGroup>());
}

void DataGroupSave::LoadGlobalData(GlobalSaveGroup group)
{
    m_global = std::move(group);
    m_isGlobalLoaded = true;
    // Ends the wait for the cloud, whichever source the group came from.
    m_cloudRead.reset();
    // These grants belonged to the records just replaced.
    m_unstoredGrants.clear();
    TrustLatestSeenTime();

    // An empty save gets farm 0 before the loop below, which then completes it like a stored one.
    if (m_global.map.IsEmpty())
        CreateMapData(0);
    CheckExpeditionData();
    EnsureBoost(UserData().m_TotalUsedItemBoost, BoostMultiplyType::Total);
    for (const auto& [mapIndex, farm] : m_global.map) {
        EnsureBoost(farm->m_ADBoost, BoostMultiplyType::AD);
        CreateCollectData(mapIndex)->m_arraySeedPositionState.resize(DataSaveCollect::SeedPositionCount);
    }
}

bool DataGroupSave::SaveAll()
{
    // Kept in a variable so that a failed local write does not stop the global one.
    const bool isLocalSaved = SaveLocalData();
    return SaveGlobalData() && isLocalSaved;
}

// A clock set back by years is trusted to have seen its time; one a thousand years ahead is a damaged record, from
// which the calendar would soon run out.
void DataGroupSave::TrustLatestSeenTime()
{
    // Comes to 365,242.5 days, counted from the device's clock.
    constexpr double TrustedDaysAhead = 1000 * 365.2425;
    const DateTime seen = UserData().m_latestSeenTime;
    if (seen < DateTime::DeviceNow().AddDays(TrustedDaysAhead))
        DateTime::TrustNoEarlierThan(seen);
    else
        Log::Warning("The save says it has seen the time {}, which no clock shows; it goes by the device's clock",
                     seen.ToString());
}

bool DataGroupSave::SaveLocalData()
{
    if (m_isLocalLoaded)
        return UtilSaveLoad::Save<LocalSaveGroup>(m_local.Encode(), LocalSaveGroup::Key);
    Log::Error("[DataGroupSave.SaveLocalData] m_userEnvironment is Empty");
    Log::Warning("The options and the daily ads were not saved: they are written only after the data manager has "
                 "loaded them, when it starts");
    return true;
}

bool DataGroupSave::SaveGlobalData()
{
    if (m_isGlobalLoaded) {
        // Stamped before encoding, so the stored bytes carry the time that TrustLatestSeenTime
        // reads at the next load.
        UserData().m_latestSeenTime = DateTime::Now();
        return UtilSaveLoad::Save<GlobalSaveGroup>(m_global.Encode(), GlobalSaveGroup::Key);
    }
    Log::Info("[DataGroupSave.SaveGlobalData] SaveData is Empty!");
    return true;
}

void DataGroupSave::SaveCloud(Callback<bool> callback)
{
    if (!m_isGlobalLoaded) {
        callback(false);
        return;
    }
    CurrentFarm().SetOfflineTime();
    UserData().m_latestSeenTime = DateTime::Now();
    const Bytes bytes = m_global.Encode();
    // The device is written first, and the cloud is not contacted if that fails. Both get the same
    // bytes.
    if (!UtilSaveLoad::Save<GlobalSaveGroup>(bytes, GlobalSaveGroup::Key)) {
        callback(false);
        return;
    }
    UtilSaveLoad::SaveCloud(DataHooks::Get().cloud, bytes, std::move(callback));
}

void DataGroupSave::LoadCloud()
{
    // The flag and the unlock must be set before the title's loading starts, or it would skip the
    // load or read the device.
    m_isLoadDataFromCloud = true;
    m_manager.DataLoadChangeUnlock();
    DataHooks::Get().returnToTitle();
}

void DataGroupSave::LoadCloud(Callback<bool> callback)
{
    const auto takeAnswer = [this, callback](std::optional<GlobalSaveGroup> group) {
        const bool isSuccess = group.has_value();
        if (isSuccess)
            Log::Info("LoadCloud Success");
        // A failed read falls back to the device's save, so the callback finds records loaded
        // either way.
        LoadGlobalData(isSuccess ? std::move(*group) : LoadFromDevice<GlobalSaveGroup>());
        callback(isSuccess);
    };
    // Replacing the old object also drops the answer to an earlier read that is still pending.
    m_cloudRead = std::make_unique<Tracked>();
    UtilSaveLoad::LoadCloud<GlobalSaveGroup>(DataHooks::Get().cloud, {m_cloudRead.get(), takeAnswer});
}

void DataGroupSave::StopWaitingForCloud()
{
    // Without this check, a late call would load the device's save over records already in use.
    if (!IsWaitingForCloud())
        return;
    Log::Warning("The cloud saved game did not answer. Going on with this device's save");
    LoadGlobalData(LoadFromDevice<GlobalSaveGroup>());
}

void DataGroupSave::Release()
{
    m_global = {};
    m_local.environment = std::make_shared<DataSaveEnvironment>();
    // With both flags down, a save after this skips the blank records.
    m_isGlobalLoaded = false;
    m_isLocalLoaded = false;
    // An answer still on its way must not refill the records after the release.
    m_cloudRead.reset();
}
