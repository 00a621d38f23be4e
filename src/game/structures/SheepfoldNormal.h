/*
 * Declares the pen that plays through the whole course from closed to open. Its private methods
 * fall into three groups, for states, wool and animals, and EventState is the door through which
 * the overlays, sheep and workers reach them. The groups share the save record and the on-screen
 * flag.
 */
#pragma once

#include "data/tables/TableEnums.h"
#include "engine/animation/Animator.h"
#include "game/structures/StructureSheepfold.h"

class UnitWorker;

/// Takes a pen from closed to open, and there keeps its sheep, its dog and its pile of wool.
class SheepfoldNormal : public StructureSheepfold {
public:
    void Initialize(const Setup& setup) override;
    void OnGameStart() override;
    // Takes states and commands alike; what `param` must hold depends on which one is sent.
    void EventState(EventSheepfoldState state, const Args& param = {}) override;
    const TableSheepIncrease& GetDataSheepIncrease() const override;
    UnitSheep* CreateSheep() override;
    UnitSheepdog* CreateSheepdog(std::shared_ptr<DataSaveSheepdog> data) override;
    void RemoveSheepdog() override;

private:
    // States and commands
    void EnterState(EventSheepfoldState state);
    Routine EventAppear();
    // Ends by sending Unlock, which leads on to EventAppear.
    Routine EventCleaning();
    void EventUnlock();
    void EventOpen();
    void EventUpgrade(int level, const BigInteger& cost);
    // Does nothing when the pen is already marked as on or off screen accordingly.
    void EventScreenState(bool isOnScreen);
    bool IsNearScreen() const;

    // Wool
    void InitializeWoolPile();
    void EventProductionWool(Vec3 position, const UnitSheep& sheep);
    void EventPickUpWool(UnitWorker& worker);
    Routine ScreenOffProduction();
    void StoreWool(const BigInteger& amount);
    void ShowWoolPile(int step);
    void HideWoolEffects();
    void ShowWoolRising(const BigInteger& wool);

    // Animals
    void InitializeAnimals();
    void AppearSheepCreate();
    UnitSheep* CreateWildSheep();
    void RemoveWildSheep();
    void OnChangeEquipCollectUnit(bool isEquip, int sheepfoldIndex);
    void EventSheepdog(bool isEquip, const Args& param);
    void EventSkill(SkillState state, bool isSkillStart);
    void ApplySkill();
    void EventContent(EventContentType type);
    void RefreshSheepdogButton();
    void OnClickSheepdog();

    Wired<Animator> m_animator{this, "m_animator"};
    Wired<Node> m_transformFittings{this, "m_transformFittings"};
    Wired<Node> m_transformField{this, "m_transformField"};
    Wired<Node> m_transformEvent{this, "m_transformEvent"};
    Wired<Node> m_transformSheepdog{this, "m_transformSheepdog"};
    Wired<Node> m_transformEffect{this, "m_transformEffect"};
    // Wired under the name m_transformStorage, unlike its neighbours, whose wired names match
    // their fields.
    Wired<Animator> m_animatorStorage{this, "m_transformStorage"};

    Ref<UnitSheep> m_wildSheep;
    // Runs only while an open pen is off screen.
    RoutineHandle m_routineScreenOffProduction;
    int m_woolStep = 0;
    // Starts at -1, so it differs from m_woolStep's first value of 0.
    int m_shownWoolStep = -1;
};
