/*
 * Keeps the factory's wool, works out its capacities, ship speed and prices from level, skin and
 * research, and buys its upgrades. Initialize takes the shared save record, and the methods that
 * move wool write straight to it. Stored wool and wool in transit are separate sums there, joined
 * again at the next Initialize. BuyUpgrade sends the purchase through the virtual EventState and
 * then reads the level back to find the milestones reached.
 */
#include "game/structures/StructureFactory.h"

#include "data/ManagerData.h"
#include "data/save/DataSaveEnvironment.h"
#include "engine/render/Image.h"
#include "game/Game.h"
#include "game/structures/FieldButtons.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/screens/Bindings.h"

namespace {
/// Factories count from 1, and a farm has one.
constexpr int FactoryIndex = 1;
} // namespace

void StructureFactory::Initialize(const Setup& setup)
{
    ObjectStructure::Initialize();
    m_index = FactoryIndex;
    m_data = setup.data;
    // Loads still in transit at the last save go back into the store. The sum is emptied in the
    // same step, so they are not credited twice: 500 stored and 200 in transit become 700 and 0.
    AddStorageWool(std::exchange(m_data->m_storageTransferWool, {}));

    const DataGroupFactory& tables = Game::Tables().FactoryInfo();
    m_standardTransportTime = tables.GetFactoryUpgradeInfo(1).ship_speed;
    m_LimitLevel = tables.GetMaxUpgradeCount();
    m_spriteFactory->SetSprite(ResourceLoader::LoadSpriteFactory(Game::Data().GetMapIndex()));
    // Called once directly, because the listener on the next line only brings later changes.
    RefreshSkinEffectValues();
    ListenWhileActive(Game::Notice().NoticeChangeSkinEffectValue, this, &StructureFactory::RefreshSkinEffectValues);
}

void StructureFactory::Release()
{
    m_listWorker.clear();
    m_listTransport.clear();
    ObjectStructure::Release();
}

void StructureFactory::RefreshSkinEffectValues()
{
    m_skinWorkerEffectValue = Game::Progress().GetIncreaseEffectValue(INCREASE_EFFECT::TRANSPORT);
    m_skinTransportEffectValue = Game::Progress().GetIncreaseEffectValue(INCREASE_EFFECT::SELL);
}

LocalDataFactory StructureFactory::GetDataFactoryUpgrade() const
{
    return Game::Tables().FactoryInfo().GetFactoryUpgradeInfo(GetCurrentLevel());
}

BigInteger StructureFactory::GetWorkerCapacity() const
{
    const BigInteger capacity = GetDataFactoryUpgrade().worker_capacity;
    return capacity + Bonus(capacity, m_skinWorkerEffectValue);
}

BigInteger StructureFactory::GetShipCapacity() const
{
    const BigInteger capacity = GetDataFactoryUpgrade().ship_capacity;
    return capacity + Bonus(capacity, m_skinTransportEffectValue);
}

float StructureFactory::GetTransportSpeedRate() const
{
    // ship_speed works as a duration here, so a smaller value is faster: 10 at level 1 and 4 now
    // give a rate of 2.5.
    return m_standardTransportTime / GetDataFactoryUpgrade().ship_speed;
}

BigInteger StructureFactory::GetCostFactoryUpgrade(int level) const
{
    const BigInteger cost = Game::Tables().FactoryInfo().GetCostFactoryUpgrade(level);
    // The discounts follow one another and are not summed. As percentages, 20 and then 10 take a
    // cost of 1000 to 800 and then to 720, not to 700.
    return Discounted(Discounted(cost, m_skillUpgradeCostDecrease),
                      Game::Progress().GetResearchEffectToPersentage(ResearchType::Decrease_Upgrade_Cost_Factory));
}

UpgradePlan StructureFactory::PlanUpgrade() const
{
    return UpgradePlan::ForFactory(Game::Data().GameOption().GetFactoryMultiple(), GetCurrentLevel(), m_LimitLevel,
                                   Game::Wallet().GetGold(),
                                   [this](int level) { return GetCostFactoryUpgrade(level); });
}

int StructureFactory::BuyUpgrade(const UpgradePlan& plan)
{
    EventState(EventFactoryState::Upgrade, {GetCurrentLevel() + plan.levels, plan.cost});
    const UpgradeRewardTotal earned =
        Game::Tables().ItemInfo().GetTotalRewardFactoryUpgrade(m_data->m_upgradeRewardIndex, GetCurrentLevel());
    // A milestone that brings only a worker moves the index as well, although the value returned
    // counts gems alone.
    if (earned.addWorker + earned.addGem > 0)
        m_data->m_upgradeRewardIndex = earned.nextIndex;
    return ReportMilestoneGems(earned.addGem, ITEM_ID::FactoryUpgrade);
}

BigInteger StructureFactory::AddStorageWool(const BigInteger& amount)
{
    // Withdrawals come in as negative amounts, and the store stops at zero.
    return m_data->m_storageWool = std::max(m_data->m_storageWool + amount, BigInteger());
}

BigInteger StructureFactory::GetStorageWool(const BigInteger& amount)
{
    // Limited first, so that the result is what really left the store: asking for 300 when 200 are
    // stored returns 200. The floor in AddStorageWool alone would hide the missing 100.
    const BigInteger taken = std::min(amount, m_data->m_storageWool);
    AddStorageWool(-taken);
    return taken;
}

BigInteger StructureFactory::GetStorageWoolAndClear()
{
    return std::exchange(m_data->m_storageWool, {});
}

void StructureFactory::AddTransferWool(const BigInteger& amount)
{
    m_data->m_storageTransferWool += amount;
}

void StructureFactory::RemoveTransferWool(const BigInteger& amount)
{
    m_data->m_storageTransferWool = std::max(m_data->m_storageTransferWool - amount, BigInteger());
}

int StructureFactory::GetWorkerCount() const
{
    return std::max(static_cast<int>(m_listWorker.size()), 1);
}

Node* StructureFactory::GetRectTransformButtonUpgrade() const
{
    return m_buttonUpgrade->GetNode();
}

void StructureFactory::SendNoticeManagerSkillState(SkillState state)
{
    Game::Notice().NoticeChangeUnitSkillState.SendEventNotice(state);
    NoticeManagerSkillState.Send(state);
}
