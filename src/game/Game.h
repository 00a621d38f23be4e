#pragma once

class DataGroupSave;
class GameManager;
class GameSystemBoard;
class GameSystemContents;
class GameSystemData;
class GameSystemDataFarm;
class GameSystemDataItems;
class GameSystemDataProgress;
class GameSystemDataUnits;
class GameSystemDataWallet;
class GameSystemInGame;
class GameSystemMaker;
class GameSystemNotice;
class GameSystemPool;
class GameSystemRoot;
class GameSystemTimer;
class ManagerData;

/// The short way to the systems of the game scene. Each can be reached from its creation until the scene is unloaded,
/// so code that is still finishing its frame when the scene is released comes to no harm.
struct Game {
    /// From the start of GameManager's Initialize to the end of its Release.
    static bool IsRunning();

    static GameManager& Manager();
    static GameSystemData& Data();
    /// The data facade's five jobs.
    static GameSystemDataWallet& Wallet();
    static GameSystemDataItems& Items();
    static GameSystemDataFarm& Farm();
    static GameSystemDataUnits& Units();
    static GameSystemDataProgress& Progress();
    static GameSystemNotice& Notice();
    static GameSystemMaker& Maker();
    static GameSystemTimer& Timer();
    static GameSystemRoot& Root();
    static GameSystemPool& Pool();
    static GameSystemInGame& InGame();
    static GameSystemBoard& Board();
    static GameSystemContents& Contents();

    /// These two exist in every scene.
    static ManagerData& Tables();
    static DataGroupSave& Save();
};
