/*
 * Estimates what the farm earns per second and credits shipments. Each stage divides one load by
 * the seconds of its cycle, and the map's rate follows the slowest stage, since the goods pass
 * through all three. Pens are read from the map's saved records, while workers and ships are
 * measured on the structures in the scene. A stage that lacks its structures or table rows gives
 * 0.
 */
#include "core/UtilBigInteger.h"
#include "data/ManagerData.h"
#include "data/tables/DataGroupFactory.h"
#include "data/tables/DataGroupSheep.h"
#include "data/tables/ProductionModel.h"
#include "game/structures/StructureFactory.h"
#include "game/structures/StructureSheepfold.h"
#include "game/systems/GameSystemDataFarm.h"
#include "game/systems/GameSystemDataItems.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemInGame.h"
#include "game/systems/GameSystemMaker.h"

#include <cmath>

namespace {

/// The way back to the factory, with the cart, takes this share of the way up to the last pen.
constexpr float ReturnShare = 1 / ProductionModel::DeliverSpeedMultiply;

} // namespace

BigInteger GameSystemInGame::GetSheepfoldProductPerSecond(int mapIndex, int sheepfoldIndex) const
{
    const auto& pens = Game::Farm().GetMapData(mapIndex)->m_listSheepfoldData;
    if (sheepfoldIndex < 0 || sheepfoldIndex >= std::ssize(pens))
        return 0;
    const DataSaveSheepfold& pen = *pens[sheepfoldIndex];
    const auto* level = Game::Tables().SheepfoldInfo().GetSheepfoldUpgradeInfo(sheepfoldIndex, pen.m_level);
    const auto* sheep = Game::Tables().SheepInfo().GetSheepUpgradeInfo(pen.m_level);
    if (!level || !sheep)
        return 0;
    const BigInteger wool = StructureSheepfold::WoolWithResearch(level->product_wool);
    // A sheep yields one load of wool per round of eating, moving and shearing: 600 wool over 12
    // seconds with 4 sheep makes 50 * 4 = 200.
    const float cycle = sheep->eating_time + sheep->move_time + ProductionModel::ShearingSeconds;
    return UtilBigInteger::BigIntegerDivideByFloat(wool, cycle) * pen.m_sheepCount;
}

BigInteger GameSystemInGame::GetTotalSheepfoldProductPerSecond(int mapIndex) const
{
    BigInteger total;
    for (const auto& pen : Game::Farm().GetMapData(mapIndex)->m_listSheepfoldData)
        total += GetSheepfoldProductPerSecond(mapIndex, pen->m_index);
    return total;
}

BigInteger GameSystemInGame::GetFactoryProductPerSecond(int mapIndex) const
{
    const StructureFactory* factory = Game::Maker().GetFactory();
    const StructureSheepfold* last = GetLastOpenSheepfold();
    const auto record = Game::Farm().GetMapData(mapIndex)->m_factoryData;
    if (!factory || !last || !record)
        return 0;
    const auto distanceTo = [factory](const StructureSheepfold* pen) {
        return std::abs(factory->GetWorkerParent()->GetPosition().y - pen->GetNode()->GetPosition().y);
    };
    // The pickup time is spent once at each open pen, so the trip needs their number.
    const auto stops = std::ranges::count_if(Game::Maker().GetTotalListSheepfold(),
                                             [](const StructureSheepfold* pen) { return pen->isOpen(); });
    const LocalDataFactory level = factory->GetDataFactoryUpgrade();
    // worker_speed acts as the seconds to the first pen, so a larger value means a slower worker.
    // At 2, with the first pen 3 away and the last 9, the walk takes 2 * 9 / 3 = 6 seconds.
    const float walk = level.worker_speed * distanceTo(last) / distanceTo(GetSheepfold(0));
    const float trip = walk * ReturnShare + walk + level.worker_pickup_time * static_cast<float>(stops) +
                       ProductionModel::UnloadingSeconds;
    return UtilBigInteger::BigIntegerDivideByFloat(factory->GetWorkerCapacity(), trip) * record->m_workerCount;
}

BigInteger GameSystemInGame::GetTransportProductPerSecond(int) const
{
    const StructureFactory* factory = Game::Maker().GetFactory();
    if (!factory)
        return 0;
    // ship_speed is likewise a time: a capacity of 1000 at 8 gives 1000 / (8 * 0.5) = 250.
    return UtilBigInteger::BigIntegerDivideByFloat(factory->GetShipCapacity(),
                                                   factory->GetDataFactoryUpgrade().ship_speed * 0.5f);
}

BigInteger GameSystemInGame::GetMapProductPerSecond(int mapIndex) const
{
    const BigInteger slowest = std::min({GetTransportProductPerSecond(mapIndex), GetFactoryProductPerSecond(mapIndex),
                                         GetTotalSheepfoldProductPerSecond(mapIndex)});
    // Unlike in a sale, the doubles are added to a farm's plain 1.
    const GameSystemDataItems& data = Game::Items();
    // A reset effect of 1 with both boosts active gives 1 + 2 + 2 = 5.
    const int multiplier =
        data.GetResetEffect() + (data.CheckADBoostActive() ? 2 : 0) + (data.CheckUnlimitedDubleActive() ? 2 : 0);
    // A zero rate is raised to 1 before multiplying, so a stalled stage does not by itself bring
    // the result to 0.
    return (slowest.IsZero() ? BigInteger(1) : slowest) * multiplier;
}

// The gold must come in without multipliers, since they are applied here.
BigInteger GameSystemInGame::FactoryEarnGold(const BigInteger& gold)
{
    const BigInteger credited = UtilBigInteger::BigIntegerMultiplyByFloat(gold, Game::Items().GetTotalEffectMultiply());
    Game::Wallet().AddGold(credited);
    return credited;
}
