#pragma once

#include "core/BigInteger.h"
#include "data/save/DataSaveMap.h"
#include "data/tables/DataGroupFactory.h"
#include "engine/render/Image.h"
#include "engine/scene/Wired.h"
#include "game/structures/FieldButtons.h"
#include "game/structures/ObjectStructure.h"
#include "game/structures/UpgradePlan.h"

#include <memory>
#include <vector>

class UnitManager;
class UnitTransport;
class UnitWorker;

/// The factory: its record, store, capacities and prices. FactoryNormal adds what it does.
///
/// The commands' arguments are: Upgrade {int level, BigInteger cost}, Save_Wool {BigInteger},
/// Shipment_Wool_Start {UnitTransport*}, Add_Gold {BigInteger wool},
/// Manager {bool equip, shared_ptr<DataSaveUnitManager>}, Skill {SkillState, optional bool start}.
class StructureFactory : public ObjectStructure {
public:
    /// From this level on, a manager can be hired.
    static constexpr int OpenManagerLevel = 5;

    StructureFactory() : ObjectStructure(GameStructureType::Factory) {}

    /// What the maker hands a new factory.
    struct Setup {
        /// Kept and changed in place, so that every change is in the next save.
        std::shared_ptr<DataSaveFactory> data;
    };
    virtual void Initialize(const Setup& setup);
    void Release() override;
    virtual void EventState(EventFactoryState state, const Args& param = {}) = 0;
    virtual UnitWorker* CreateWorker() = 0;
    virtual UnitTransport* CreateTransport() = 0;
    virtual UnitManager* CreateUnitManager(std::shared_ptr<DataSaveUnitManager> data) = 0;
    virtual void RemoveUnitManager() = 0;
    /// A worker has turned back, so the next may set off.
    virtual void SetWorkerTransportAvailable() = 0;
    /// For the upgrade popup to call when it closes.
    virtual void OnCloseUpgradeUI() = 0;

    // The record and its level

    const std::shared_ptr<DataSaveFactory>& GetData() const { return m_data; }
    int GetCurrentLevel() const { return m_data->m_level; }
    int GetMaxLevel() const { return m_LimitLevel; }
    LocalDataFactory GetDataFactoryUpgrade() const;
    /// Both with the bonus of their skin.
    BigInteger GetWorkerCapacity() const;
    BigInteger GetShipCapacity() const;
    /// How many times as fast as at level 1 the ships are.
    float GetTransportSpeedRate() const;
    /// For going from this level to the next.
    BigInteger GetCostFactoryUpgrade(int level) const;
    /// What the chosen upgrade multiple buys now.
    UpgradePlan PlanUpgrade() const;
    /// Buys the plan, if the gold pays for it, and moves past the milestones up to the level reached. Returns their
    /// gems, for the caller to pay.
    int BuyUpgrade(const UpgradePlan& plan);

    // Wool

    /// Returns what is stored then.
    BigInteger AddStorageWool(const BigInteger& amount);
    /// Takes up to this much out of the store.
    BigInteger GetStorageWool(const BigInteger& amount);
    BigInteger GetStorageWoolAndClear();
    bool CheckStorageWool() const { return !m_data->m_storageWool.IsZero(); }
    /// Carts and ships book their loads here, so that quitting on the way loses none.
    void AddTransferWool(const BigInteger& amount);
    void RemoveTransferWool(const BigInteger& amount);

    // Units and places

    /// 1 until the first worker has come.
    int GetWorkerCount() const;
    /// Null without a manager.
    UnitManager* GetUnitManager() const { return m_unitManager; }
    Node* GetCanvas() const { return m_canvas; }
    Node* GetWorkerParent() const { return m_transfromWorker; }
    Node* GetTransportParent() const { return m_transfromTransport; }
    Node* GetPipePisition() const { return m_transfromPipe; }
    Node* GetRectTransformButtonUpgrade() const;

    Signal<SkillState> NoticeManagerSkillState;

protected:
    void SendNoticeManagerSkillState(SkillState state);

    Wired<FieldUpgradeButton> m_buttonUpgrade{this, "m_buttonUpgrade"};

    std::shared_ptr<DataSaveFactory> m_data;
    std::vector<Ref<UnitWorker>> m_listWorker;
    std::vector<Ref<UnitTransport>> m_listTransport;
    Ref<UnitManager> m_unitManager;
    int m_skillUpgradeCostDecrease = 0;

private:
    void RefreshSkinEffectValues();

    Wired<Node> m_canvas{this, "m_canvas"};
    Wired<Node> m_transfromWorker{this, "m_transfromWorker"};
    Wired<Node> m_transfromTransport{this, "m_transfromTransport"};
    Wired<Node> m_transfromPipe{this, "m_transfromPipe"};
    Wired<Image> m_spriteFactory{this, "m_spriteFactory"};
    int m_LimitLevel = 0;
    int m_skinWorkerEffectValue = 0;
    int m_skinTransportEffectValue = 0;
    float m_standardTransportTime = 0;
};
