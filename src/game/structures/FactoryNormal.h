#pragma once

#include "engine/animation/Animator.h"
#include "engine/text/Text.h"
#include "game/structures/FieldButtons.h"
#include "game/structures/StructureFactory.h"

/// Sends workers for wool and ships out with it, sells each shipment, and takes upgrades and a manager.
class FactoryNormal : public StructureFactory {
public:
    void Initialize(const Setup& setup) override;
    void OnGameStart() override;
    void EventState(EventFactoryState state, const Args& param = {}) override;
    UnitWorker* CreateWorker() override;
    UnitTransport* CreateTransport() override;
    UnitManager* CreateUnitManager(std::shared_ptr<DataSaveUnitManager> data) override;
    void RemoveUnitManager() override;
    void SetWorkerTransportAvailable() override { m_workerTransportAvailable = true; }
    void OnCloseUpgradeUI() override { RefreshManagerButton(); }

private:
    static constexpr float PollSeconds = 0.1f;

    // States
    Routine EventAppear();
    void EventOpen();
    void RefreshStorage();
    void RefreshUpgradeInfo();

    // From wool to gold
    Routine WorkerLoop();
    Routine TransportLoop();
    UnitWorker* FindWorkerToDispatch() const;
    /// Keeps the workers from hiding each other.
    void OnLateUpdate() override;
    void ArrangeWorkers();
    void EventSaveWool(const BigInteger& amount);
    void EventShipmentWoolStart(UnitTransport& transport);
    void EventAddGold(const BigInteger& wool);

    // Upgrades
    void EventUpgrade(int level, const BigInteger& cost);
    void RefreshUpgradeReward(bool isFirst);
    void QuickUpgrade(const UpgradePlan& plan);
    void OpenUpgradeUI();

    // The manager
    void EventManager(bool isEquip, const Args& param);
    void EventSkill(SkillState state, bool isSkillStart);
    void RefreshManagerButton();
    void OnClickManager();

    Wired<Animator> m_animator{this, "m_animator"};
    Wired<Animator> m_animatorHopper{this, "m_animatorHopper"};
    Wired<Node> m_transfromManager{this, "m_transfromManager"};
    Wired<HireButton> m_buttonManager{this, "m_buttonManager"};
    Wired<Text> m_textStorage{this, "m_textStorage"};

    /// A worker whose label the factory places, and the height on the lane that his labels rise from. The lists are
    /// kept between frames, so that placing the labels allocates nothing.
    struct OnLane {
        UnitWorker* worker;
        float height;
    };
    std::vector<OnLane> m_loadedOnLane, m_emptyOnLane;
    std::vector<float> m_labelsTaken;
    RoutineHandle m_routineWorkerLoop;
    bool m_workerTransportAvailable = false;
};
