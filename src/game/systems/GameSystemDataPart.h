#pragma once

#include <memory>

class DataGroupContents;
class DataGroupItem;
class DataGroupMap;
class DataGroupSave;
class DataGroupSheepfold;
class DataSaveMap;
class GameSystemData;
class LocalDataGroup;
class ManagerData;

/// What the five parts of the data facade share: the save, the tables and the record of the farm being played. Each
/// part has its own header, so that a change to one rebuilds only the code that uses it.
class GameSystemDataPart {
public:
    template <class Record>
    using Shared = std::shared_ptr<Record>;

    explicit GameSystemDataPart(const GameSystemData& data) : m_data(data) {}
    GameSystemDataPart(const GameSystemDataPart&) = delete;
    GameSystemDataPart& operator=(const GameSystemDataPart&) = delete;

protected:
    ManagerData& GetData() const;
    int GetMapIndex() const;
    int GetResetCount() const;
    const Shared<DataSaveMap>& MapData() const;

    DataGroupSave& Save() const;
    LocalDataGroup& Local() const;
    DataGroupContents& Contents() const;
    DataGroupItem& Items() const;
    DataGroupMap& Maps() const;
    DataGroupSheepfold& Pens() const;

private:
    const GameSystemData& m_data;
};
