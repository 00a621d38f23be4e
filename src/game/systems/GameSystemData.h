#pragma once

#include "game/systems/BaseGameSystem.h"

#include <memory>

class DataSaveMap;
class GameSystemDataFarm;
class GameSystemDataItems;
class GameSystemDataProgress;
class GameSystemDataUnits;
class GameSystemDataWallet;
class ManagerData;
class UserEnvironmentGameOption;

/// The game scene's way to the save and the tables. It knows the current farm, and follows a change of currencies,
/// items, alerts or farms with its notice. Unit and structure records change silently.
///
/// Its five jobs each have a class and a header of their own (wallet, items, farm, units, progress), reached as
/// `Game::Wallet()` and so on, so that a change to one job's header rebuilds only the code that uses that job.
class GameSystemData : public BaseGameSystem {
public:
    static constexpr int MaxSheepfold = 30;
    static constexpr int MaxWasteland = 10;
    static constexpr int MaxResetCount = 5;

    GameSystemData();
    ~GameSystemData() override;

    void Initialize() override;

    ManagerData& GetData() const { return *m_dataManager; }
    UserEnvironmentGameOption& GameOption() const;
    int GetMapIndex() const;
    int GetResetCount() const;

    GameSystemDataWallet& Wallet() const { return *m_wallet; }
    GameSystemDataItems& Items() const { return *m_items; }
    GameSystemDataFarm& Farm() const { return *m_farm; }
    GameSystemDataUnits& Units() const { return *m_units; }
    GameSystemDataProgress& Progress() const { return *m_progress; }

private:
    friend class GameSystemDataPart;

    void TransitionAllStorages();

    Ref<ManagerData> m_dataManager;
    std::shared_ptr<DataSaveMap> m_mapData;
    std::unique_ptr<GameSystemDataWallet> m_wallet;
    std::unique_ptr<GameSystemDataItems> m_items;
    std::unique_ptr<GameSystemDataFarm> m_farm;
    std::unique_ptr<GameSystemDataUnits> m_units;
    std::unique_ptr<GameSystemDataProgress> m_progress;
};
