#pragma once

#include "core/BigInteger.h"
#include "engine/base/Math.h"
#include "game/Game.h"
#include "game/systems/BaseGameSystem.h"

#include <vector>

class StructureSheepfold;
class StructureWasteland;

/// Builds the farm from the save, grows it as pens and wastelands open, and knows what it earns.
class GameSystemInGame : public BaseGameSystem {
public:
    /// How many gem pieces are in flight from cleaned pens.
    int m_piecesGemEffectCount = 0;

    void Initialize() override;

    /// For a pen that has finished appearing: offers the next pen, or the next wasteland.
    void CreateNextSheepfolds(int index);
    /// For a wasteland that opens: brings its three pens and shows its reward.
    void CreateNextWasteland(int index);

    // Each is null when there is none.

    StructureSheepfold* GetSheepfold(int index) const;
    StructureSheepfold* GetLastSheepfold() const;
    StructureSheepfold* GetLastOpenSheepfold() const;
    StructureWasteland* GetWastelandByListIndex(int listIndex) const;
    /// The one that is on offer or being built.
    StructureWasteland* GetLastOpenWasteLand() const;
    StructureWasteland* GetLastWastedLand() const;

    int GetLastOpenSheepfoldIndex(bool excludeAppearState = false) const;
    bool CheckSheepfoldHasProductWool() const;

    /// The clearing above the last group of pens, where wild visitors stop, and where they come from.
    Vec3 GetWildAnimalArea() const { return m_positionWildAnimalArea; }
    Vec3 GetWildAnimalAreaStartPosition() const;
    Vec3 GetWildAnimalAreaEndPosition() const { return m_positionWildAnimalArea; }
    Vec3 GetLimitCameraPosition() const;
    Vec3 GetBottomCameraPosition() const;

    // Rates: GameSystemInGameRates.cpp. They model the plain chain, without skills, wild sheep or item boosts.

    BigInteger GetSheepfoldProductPerSecond(int mapIndex, int sheepfoldIndex) const;
    BigInteger GetTotalSheepfoldProductPerSecond(int mapIndex) const;
    BigInteger GetFactoryProductPerSecond(int mapIndex) const;
    BigInteger GetTransportProductPerSecond(int mapIndex) const;
    /// The slowest of pens, workers and ships, times the permanent multipliers.
    BigInteger GetMapProductPerSecond(int mapIndex) const;
    /// Credits a shipment with all multipliers, and returns what was credited.
    BigInteger FactoryEarnGold(const BigInteger& gold);

private:
    using Pens = std::vector<Ref<StructureSheepfold>>;

    void CreateSceneObject();
    void ProcessOpenWasteland(int index);
    Pens CreateGroupSheepfold();
    void RelocationForWildArea();
    void LayOutGroup(int firstIndex, float gapAbove);
    void ShowWastelandReward(int wastelandIndex, const Pens& newPens);
    void MoveToNewSheepfold(Vec3 position, bool isLast);
    void UpdateCameraLimit();
    StructureSheepfold* GetLastReachedSheepfold() const;

    Vec3 m_positionWildAnimalArea{0};
};
