#pragma once

#include "data/save/DataGroupSave.h"
#include "data/tables/DataGroupItem.h"
#include "game/Game.h"
#include "game/systems/GameSystemDataPart.h"
#include "game/systems/NoticeEnums.h"

/// The wallet: gold of each farm, gems, gem pieces, research and production points, the amounts put aside for rewards
/// still on their way, and the farm's gold per second.
/// Game code reaches it as `Game::Wallet()`.
class GameSystemDataWallet : public GameSystemDataPart {
public:
    using GameSystemDataPart::GameSystemDataPart;

    // An Add returns the new amount; spend by adding a negative one, after checking the balance. A reward is first put
    // aside with a positive AddStorage, and moved into the balance with negative ones as its icons land.

    BigInteger GetGold() const { return MapData()->m_gold; }
    BigInteger GetGold(int mapIndex) const { return Save().GetGold(mapIndex); }
    BigInteger AddGold(const BigInteger& value) { return AddGold(GetMapIndex(), value); }
    BigInteger AddGold(int mapIndex, const BigInteger& value);
    BigInteger GetStorageGold() const { return MapData()->m_storageGold; }
    BigInteger AddStorageGold(const BigInteger& value);
    BigInteger AllTransitionStorageGold(bool isUseNotice);
    int GetGem() const { return Save().GetGem(); }
    int AddGem(int value);
    int GetStorageGem() const { return Save().GetStorageGem(); }
    int AddStorageGem(int value);
    int AllTransitionStorageGem(bool isUseNotice);
    int GetGemPieces() const { return Save().GetGemPieces(); }
    int AddGemPieces(int value);
    int GetResearchPoint() const { return MapData()->m_researchPoint; }
    int AddResearchPoint(int value) { return AddResearchPoint(GetMapIndex(), value); }
    int AddResearchPoint(int mapIndex, int value);
    int GetProductionPoint() const { return Save().GetProductionPoint(); }
    int AddProductionPoint(int point);

    /// Computes the farm's gold per second afresh, stores it and announces it.
    BigInteger GetMapProductPerSecond();
    /// As last computed.
    const BigInteger& GetProductPerSecond() const { return m_productPerSecond; }
    BigInteger GetFactoryProductPerSecond() const;
    BigInteger GetTotalSheepfoldProductPerSecond() const;
    BigInteger GetSheepfoldProductPerSecond(int sheepfoldIndex) const;

    const TableRewardContents* GetTableRewardContents(RewardContentsType contents, int index) const;
    void ReceiveCommonReward(RewardContentsType contents, int index);

private:
    static void AnnounceGold(const BigInteger& balance, const BigInteger& change);

    BigInteger m_productPerSecond;
};
