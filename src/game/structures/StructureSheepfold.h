#pragma once

#include "core/BigInteger.h"
#include "data/save/DataSaveMap.h"
#include "data/tables/DataGroupSheepfold.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/scene/Wired.h"
#include "game/structures/FieldButtons.h"
#include "game/structures/ObjectStructure.h"
#include "game/structures/SheepfoldCleaningRewards.h"
#include "game/structures/UpgradePlan.h"

#include <memory>
#include <vector>

class SheepfoldField;
class SheepfoldFieldOpen;
class SheepfoldScenery;
class UnitSheep;
class UnitSheepdog;
struct TableSheepIncrease;
struct TableSheepUpgrade;
struct TableSheepfoldUpgrade;

/// A pen: its record, prices, wool, animals and the overlay of its state. SheepfoldNormal adds what it does.
///
/// The commands' arguments are: Production_Wool {Vec3, UnitSheep*}, PickUp_Wool {UnitWorker*},
/// Upgrade {int level, BigInteger cost}, Sheepdog {bool equip, shared_ptr<DataSaveSheepdog>},
/// Skill {SkillState, optional bool start}, Event {EventContentType}, ScreenState {bool}.
class StructureSheepfold : public ObjectStructure {
public:
    static constexpr int MaxSheepCount = DataGroupSheepfold::SheepPerSheepfold;
    /// The level from which a pen takes a sheepdog.
    static constexpr int OpenSheepdogLevel = 5;

    NAMED_MEMBER_ENUM(FieldState, None, Close, Lock, Unlock, Cleaning, Open);

    StructureSheepfold() : ObjectStructure(GameStructureType::Sheepfold) {}

    /// What the maker hands a new pen.
    struct Setup {
        /// Kept and changed in place, so that every change is in the next save.
        std::shared_ptr<DataSaveSheepfold> data;
    };
    virtual void Initialize(const Setup& setup);
    void Release() override;
    virtual void EventState(EventSheepfoldState state, const Args& param = {}) = 0;
    virtual const TableSheepIncrease& GetDataSheepIncrease() const = 0;
    virtual UnitSheep* CreateSheep() = 0;
    virtual UnitSheepdog* CreateSheepdog(std::shared_ptr<DataSaveSheepdog> data) = 0;
    virtual void RemoveSheepdog() = 0;

    // The record and its table rows

    const std::shared_ptr<DataSaveSheepfold>& GetData() const { return m_data; }
    EventSheepfoldState GetSheepfoldState() const { return m_data->m_eventState; }
    /// Open, or about to be.
    bool isOpen() const;
    int GetCurrentLevel() const { return m_data->m_level; }
    int GetMaxLevel() const { return m_LimitLevel; }
    const TableSheepfoldUpgrade& GetSheepfoldInfo() const;
    /// The sheep's eating and walking times at this level.
    const TableSheepUpgrade& GetDataSheepStatus() const;

    // Wool

    const BigInteger& GetStorageWool() const { return m_data->m_storageWool; }
    /// A negative amount takes away, down to nothing. Returns what is stored then.
    BigInteger AddStorageWool(const BigInteger& amount);
    /// A shearing's wool with the wool research's bonus, before the pen's skin and wild sheep: the pen's output and the
    /// farm's rate both start from it.
    static BigInteger WoolWithResearch(const BigInteger& wool);
    /// What one shearing gives.
    BigInteger GetProductionWool(bool isCollectionSheep) const;
    BigInteger GetWoolProductionPerSecond() const;
    int GetSkinEffectValue() const { return m_skinEffectValue; }
    const Color& SheepColor() const { return m_sheepColor; }
    /// Whether a worker is loading here.
    bool IsPickingWool() const { return m_isPicking; }
    void SetPickingWool(bool isPicking) { m_isPicking = isPicking; }

    // Prices

    BigInteger GetCostSheep() const;
    /// For going from this level to the next.
    BigInteger GetCostSheepfoldUpgrade(int level) const;
    /// What the chosen upgrade multiple buys now.
    UpgradePlan PlanUpgrade() const;
    /// Buys the plan, if the gold pays for it, and moves past the milestones up to the level reached. Returns their
    /// gems, for the caller to pay.
    int BuyUpgrade(const UpgradePlan& plan);
    BigInteger GetCostBuyForGold() const;
    int GetCostBuyForGem() const;
    bool CheckAvailableUpgrade() const;
    bool CheckAvailableBuySheep() const;
    bool CheckAvailableBuyForGold() const;
    bool CheckAvailableBuyForGem() const;

    // Animals

    /// The bought sheep in the order of their purchase, then the wild one.
    const std::vector<Ref<UnitSheep>>& GetListSheep() const { return m_listSheep; }
    int GetSheepCount() const { return static_cast<int>(m_listSheep.size()); }
    int GetMaxSheepCount() const { return MaxSheepCount; }
    bool IsMaxSheepCount() const { return GetSheepCount() >= MaxSheepCount; }
    /// Null without a wild sheep.
    const std::shared_ptr<DataSaveWildSheep>& GetWildSheepData() const { return m_wildSheepData; }
    /// Null without a dog.
    UnitSheepdog* GetSheepdog() const { return m_unitSheepdog; }
    void SendEventSheepState(EventSheepState state, const Args& param = {});

    // The sheepdog's skill. Each is 0 unless a skill of that kind runs.

    int GetSkillUpgradeCostDecrease() const { return m_skillUpgradeCostDecrease; }
    float GetSkillEatDecrease() const { return m_skillEatDecrease; }
    float GetSkillMoveDecrease() const { return m_skillMoveDecrease; }

    // What screens point at

    Node* GetCanvas() const { return m_canvas; }
    /// The picture of the pasture.
    Node* GetTransformField() const;
    Node* GetSheepdogPosition() const;
    /// Null until the pen is open.
    SheepfoldFieldOpen* GetSheepfoldOpen() const;
    SheepfoldCleaningRewards& GetCleaningRewards() const { return *m_cleaningRewards; }

    Signal<SkillState> NoticeSheepdogSkillState;
    Signal<const BigInteger&> NoticeChangeStorageWool;

protected:
    /// Sends the command to a few sheep each frame.
    Routine SendRoutineEventSheepState(EventSheepState state, Args param);
    void SendNoticeSheepdogSkillState(SkillState state);
    /// Replaces the overlay by that of a state, unless it is there already.
    void LoadSheepfoldFieldState(EventSheepfoldState state);
    SheepfoldField* GetOverlay() const { return m_overlay; }
    void SetUIState(EventSheepfoldState state);

    Wired<Node> m_transformRoot{this, "m_transformRoot"};
    Wired<Node> m_canvas{this, "m_canvas"};
    Wired<HireButton> m_buttonSheepdog{this, "m_buttonSheepdog"};
    Wired<Image> m_imageStoragetWool{this, "m_imageStoragetWool"};
    WiredList<Animator> m_animatorsCutting{this, "m_animatorsCutting"};

    std::shared_ptr<DataSaveSheepfold> m_data;
    std::shared_ptr<DataSaveWildSheep> m_wildSheepData;
    std::vector<Ref<UnitSheep>> m_listSheep;
    Ref<UnitSheepdog> m_unitSheepdog;
    int m_skillUpgradeCostDecrease = 0;
    float m_skillEatDecrease = 0;
    float m_skillMoveDecrease = 0;

private:
    void TintWool();
    void RefreshFoodSkin();

    Wired<Node> m_transformBase{this, "m_transformBase"};
    Wired<Node> m_transformFieldParent{this, "m_transformFieldParent"};
    Wired<SheepfoldCleaningRewards> m_cleaningRewards{this, "m_cleaningRewards"};
    Ref<SheepfoldScenery> m_scenery;
    Ref<SheepfoldField> m_overlay;
    FieldState m_fieldState = FieldState::None;
    Color m_sheepColor;
    int m_LimitLevel = 0;
    int m_skinEffectValue = 0;
    bool m_isPicking = false;
};
