#pragma once

#include "core/Bytes.h"
#include "core/Dictionary.h"
#include "data/save/DataSaveCollect.h"
#include "data/save/DataSaveEnvironment.h"
#include "data/save/DataSaveMap.h"
#include "data/save/DataSaveUserInfo.h"

#include <memory>
#include <optional>
#include <span>
#include <string>

/// A save group as it is stored: the encoded bytes of each root record, by entry key.
using SaveEntries = Dictionary<std::string, Bytes>;

/// The player's progress: the group that also goes to the cloud.
struct GlobalSaveGroup {
    static constexpr std::string_view Key = "GlobalGameSaveData";

    std::shared_ptr<DataSaveUserInfo> user = std::make_shared<DataSaveUserInfo>();
    Dictionary<int, std::shared_ptr<DataSaveMap>> map;
    Dictionary<int, std::shared_ptr<DataSaveCollect>> collect;
    /// As last read or written. Entries that are not these records pass through unchanged.
    SaveEntries entries;

    FIELDS(user, map, collect)

    /// All or nothing. A record without an entry is a new one.
    static std::optional<GlobalSaveGroup> Decode(std::span<const std::uint8_t> bytes, std::string& error);
    Bytes Encode();
};

/// The group that stays on this device.
struct LocalSaveGroup {
    static constexpr std::string_view Key = "LocalGameSaveData";

    std::shared_ptr<DataSaveEnvironment> environment = std::make_shared<DataSaveEnvironment>();
    std::shared_ptr<DataSaveDailyAd> dailyAd = std::make_shared<DataSaveDailyAd>();
    SaveEntries entries;

    FIELDS(environment, dailyAd)

    static std::optional<LocalSaveGroup> Decode(std::span<const std::uint8_t> bytes, std::string& error);
    Bytes Encode();
};
