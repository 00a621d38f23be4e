/*
 * Holds what a pen needs whatever animals it has: its saved record, scenery, overlay, wool yield,
 * prices and upgrades. Initialize binds the record first, since the level, map and sheep type that
 * the rest depends on are read from it. LoadSheepfoldFieldState swaps the overlay, and SetUIState
 * shows the scenery according to whether one is present at that moment, so the order of those two
 * calls affects the floor. Prices are worked out anew at each call, so a change of skill or
 * research shows at once.
 */
#include "game/structures/StructureSheepfold.h"

#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"
#include "data/tables/DataGroupContents.h"
#include "data/tables/DataGroupSheep.h"
#include "data/tables/DataGroupSheepfold.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/render/Image.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Attributes.h"
#include "game/Game.h"
#include "game/structures/FieldButtons.h"
#include "game/structures/SheepfoldCleaningRewards.h"
#include "game/structures/SheepfoldFieldOpen.h"
#include "game/structures/SheepfoldScenery.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemNotice.h"
#include "game/units/UnitSheep.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/screens/Bindings.h"

namespace {

constexpr int SheepPerFrame = 3;

StructureSheepfold::FieldState ConvertToFieldState(EventSheepfoldState state)
{
    using FieldState = StructureSheepfold::FieldState;
    // Relies on the order of EventSheepfoldState from Close to Open, and the cast on FieldState
    // using the same numbers. Reordering either enum would load the wrong overlay.
    const bool hasOverlay = state >= EventSheepfoldState::Close && state <= EventSheepfoldState::Open;
    return hasOverlay ? static_cast<FieldState>(state) : FieldState::None;
}

std::string OverlayPath(StructureSheepfold::FieldState state, int mapIndex)
{
    // All maps share the Open overlay. The others come from a folder per map, counted from 1, so
    // map index 0 reads from Sheepfold_1. The last part is the enumerator's name, so renaming a
    // FieldState changes the path.
    if (state == StructureSheepfold::FieldState::Open)
        return "Game/Structure/Sheepfold/Common/Open";
    return Format("Game/Structure/Sheepfold/Sheepfold_{0}/{1}", mapIndex + 1, EnumName(state));
}

/// The row of a level that the tables must have. Without it the game goes on with an empty one.
template <class Row>
const Row& Required(const Row* row, int level)
{
    // Static because callers get a reference, which must outlive this call.
    static const Row empty;
    if (!row)
        Log::Error("The tables lack a row for pen level {}", level);
    return row ? *row : empty;
}

} // namespace

void StructureSheepfold::Initialize(const Setup& setup)
{
    ObjectStructure::Initialize();
    m_data = setup.data;
    m_index = m_data->m_index;
    // The number of upgrade rows for this pen is its highest level.
    m_LimitLevel = static_cast<int>(Game::Tables().SheepfoldInfo().GetSheepfoldUpgradeInfo(m_index).size());

    const auto path = Format("Game/Structure/Sheepfold/Sheepfold_{0}/Sheepfold_Field_{0}", m_data->m_mapIndex + 1);
    // Must come before RefreshFoodSkin and SetUIState, which both use m_scenery.
    m_scenery = Templates::Instantiate<SheepfoldScenery>(path, m_transformFieldParent);
    RefreshFoodSkin();
    TintWool();
    SetUIState(GetSheepfoldState());
    m_cleaningRewards->Initialize(m_data);

    ListenWhileActive(Game::Notice().NoticeChangeSkinEffectValue, this, &StructureSheepfold::RefreshFoodSkin);
    ListenWhileActive(Game::Notice().NoticeChangeSkinState, this, &StructureSheepfold::RefreshFoodSkin);
}

void StructureSheepfold::Release()
{
    m_listSheep.clear();
    m_unitSheepdog = nullptr;
    ObjectStructure::Release();
}

void StructureSheepfold::RefreshFoodSkin()
{
    m_skinEffectValue = Game::Progress().GetIncreaseEffectValue(INCREASE_EFFECT::WOOL);
    const int food = Game::Save().UserData().m_currentSkinFood;
    // An unknown skin leaves the trough's picture as it was, though the wool bonus above has
    // already been refreshed.
    if (const TableSkin* skin = Game::Tables().ContentsInfo().GetTableSkin(SKIN_TYPE::FOOD, food))
        m_scenery->SetFood(ResourceLoader::LoadSpriteSkin(SKIN_TYPE::FOOD, skin->image, false));
}

void StructureSheepfold::TintWool()
{
    // A colour that does not parse leaves the wool white.
    if (const TableSheep* sheep = Game::Tables().SheepInfo().GetSheepInfo(m_data->m_sheepType))
        ParseValue("#" + sheep->color_rgb, m_sheepColor);
    m_imageStoragetWool->SetColor(m_sheepColor);
    // Goes by node names: only images whose node starts with "Fleece" take the wool's colour, so
    // renaming those nodes would leave them untinted.
    for (Animator* shears : m_animatorsCutting)
        for (Image* image : shears->GetNode()->GetComponentsInChildren<Image>())
            if (image->GetNode()->GetName().starts_with("Fleece"))
                image->SetColor(m_sheepColor);
}

bool StructureSheepfold::isOpen() const
{
    return GetSheepfoldState() == EventSheepfoldState::Open || GetSheepfoldState() == EventSheepfoldState::Appear;
}

const TableSheepfoldUpgrade& StructureSheepfold::GetSheepfoldInfo() const
{
    const int level = GetCurrentLevel();
    return Required(Game::Tables().SheepfoldInfo().GetSheepfoldUpgradeInfo(m_index, level), level);
}

const TableSheepUpgrade& StructureSheepfold::GetDataSheepStatus() const
{
    return Required(Game::Tables().SheepInfo().GetSheepUpgradeInfo(GetCurrentLevel()), GetCurrentLevel());
}

BigInteger StructureSheepfold::AddStorageWool(const BigInteger& amount)
{
    m_data->m_storageWool = std::max(m_data->m_storageWool + amount, BigInteger());
    // Listeners get the total and not the change. Writing to m_storageWool directly would leave
    // them showing the old amount.
    NoticeChangeStorageWool.Send(m_data->m_storageWool);
    return m_data->m_storageWool;
}

BigInteger StructureSheepfold::GetProductionWool(bool isCollectionSheep) const
{
    BigInteger base = GetSheepfoldInfo().product_wool;
    // The multiplier comes on top of the normal yield: 100 with a multiplier of 2 gives 300.
    // Without wild sheep data the normal yield stands.
    if (isCollectionSheep && m_wildSheepData)
        base += base * m_wildSheepData->m_woolMultiply;
    // Research and skin bonuses both start from the same base and do not compound. On 300, bonuses
    // of 10 and 20 percent give 330 + 60 = 390, not 396.
    return WoolWithResearch(base) + Bonus(base, m_skinEffectValue);
}

BigInteger StructureSheepfold::WoolWithResearch(const BigInteger& wool)
{
    return wool + Bonus(wool, Game::Progress().GetResearchEffectToPersentage(ResearchType::Increase_Product_Wool));
}

BigInteger StructureSheepfold::GetWoolProductionPerSecond() const
{
    return Game::Wallet().GetSheepfoldProductPerSecond(m_index);
}

BigInteger StructureSheepfold::GetCostSheep() const
{
    // Prices count from 0 for the second sheep, so a pen with one sheep asks for entry 0. With a
    // count of 0 the entry would be -1, so the first sheep must be there already.
    return Discounted(Game::Tables().SheepInfo().GetSheepCost(m_index, m_data->m_sheepCount - 1),
                      Game::Progress().GetResearchEffectToPersentage(ResearchType::Decrease_Purchase_Sheep_Cost));
}

BigInteger StructureSheepfold::GetCostSheepfoldUpgrade(int level) const
{
    const BigInteger cost = Game::Tables().SheepfoldInfo().GetCostSheepfoldUpgrade(m_index, level);
    // The sheepdog's skill comes off first and research off what is left. Once the skill ends its
    // part is 0 and the price goes back up.
    return Discounted(Discounted(cost, m_skillUpgradeCostDecrease),
                      Game::Progress().GetResearchEffectToPersentage(ResearchType::Decrease_Upgrade_Cost_Sheepfold));
}

UpgradePlan StructureSheepfold::PlanUpgrade() const
{
    return UpgradePlan::ForSheepfold(Game::Data().GameOption().GetSheepfoldMultiple(), GetCurrentLevel(), m_LimitLevel,
                                     Game::Wallet().GetGold(),
                                     [this](int level) { return GetCostSheepfoldUpgrade(level); });
}

int StructureSheepfold::BuyUpgrade(const UpgradePlan& plan)
{
    EventState(EventSheepfoldState::Upgrade, {GetCurrentLevel() + plan.levels, plan.cost});
    // The level is read again after the event, so milestones count up to the level really reached
    // and not the one planned.
    const UpgradeRewardTotal earned =
        Game::Tables().ItemInfo().GetTotalRewardSheepfoldUpgrade(m_data->m_rewardUpgradeIndex, GetCurrentLevel());
    // Moving the index keeps the next purchase from paying the same gems again.
    if (earned.addGem > 0)
        m_data->m_rewardUpgradeIndex = earned.nextIndex;
    return ReportMilestoneGems(earned.addGem, ITEM_ID::SheepfoldUpgrade);
}

BigInteger StructureSheepfold::GetCostBuyForGold() const
{
    return Game::Tables().SheepfoldInfo().GetCostSheepfoldForGold(m_index);
}

int StructureSheepfold::GetCostBuyForGem() const
{
    return Game::Tables().SheepfoldInfo().GetCostSheepfoldForGem(m_index);
}

bool StructureSheepfold::CheckAvailableUpgrade() const
{
    // The level is tested first, so no price is looked up for a pen already at its limit.
    return GetCurrentLevel() < m_LimitLevel && Game::Wallet().GetGold() >= GetCostSheepfoldUpgrade(GetCurrentLevel());
}

bool StructureSheepfold::CheckAvailableBuySheep() const
{
    return !IsMaxSheepCount() && Game::Wallet().GetGold() >= GetCostSheep();
}

bool StructureSheepfold::CheckAvailableBuyForGold() const
{
    return Game::Wallet().GetGold() >= GetCostBuyForGold();
}

bool StructureSheepfold::CheckAvailableBuyForGem() const
{
    return Game::Wallet().GetGem() >= GetCostBuyForGem();
}

void StructureSheepfold::SendEventSheepState(EventSheepState state, const Args& param)
{
    // A sheep's EventState must not add to or remove from m_listSheep, as that would upset this
    // loop.
    for (UnitSheep* sheep : m_listSheep)
        sheep->EventState(state, param);
}

// The arguments are taken by value because the routine goes on over later frames, when the
// caller's own may be gone.
Routine StructureSheepfold::SendRoutineEventSheepState(EventSheepState state, Args param)
{
    // The count is read again on each pass, since the flock can change while the routine waits.
    for (int i = 0; i < GetSheepCount(); ++i) {
        m_listSheep[i]->EventState(state, param);
        // Waits after sheep 0, 3, 6 and so on: the first goes alone, then three go in each frame,
        // which spreads the work.
        if (i % SheepPerFrame == 0)
            co_await NextFrame();
    }
}

void StructureSheepfold::SendNoticeSheepdogSkillState(SkillState state)
{
    Game::Notice().NoticeChangeUnitSkillState.SendEventNotice(state);
    NoticeSheepdogSkillState.Send(state);
}

Node* StructureSheepfold::GetTransformField() const
{
    return m_scenery->GetGrass();
}

Node* StructureSheepfold::GetSheepdogPosition() const
{
    return m_buttonSheepdog->GetNode();
}

SheepfoldFieldOpen* StructureSheepfold::GetSheepfoldOpen() const
{
    // Null when there is no overlay or when it is of another kind, so callers have to check.
    return dynamic_cast<SheepfoldFieldOpen*>(m_overlay.Get());
}

void StructureSheepfold::LoadSheepfoldFieldState(EventSheepfoldState state)
{
    const FieldState fieldState = ConvertToFieldState(state);
    // Records the new state and stops if it is the same, so an overlay already up is not rebuilt.
    if (std::exchange(m_fieldState, fieldState) == fieldState)
        return;
    m_canvas->DestroyChildren();
    // Cleared along with the children, so that SetUIState and GetSheepfoldOpen do not go on seeing
    // the old overlay when the new state has none.
    m_overlay = nullptr;
    if (fieldState == FieldState::None)
        return;
    m_overlay = Templates::Instantiate<SheepfoldField>(OverlayPath(fieldState, m_data->m_mapIndex), m_canvas);
    if (m_overlay)
        m_overlay->Initialize(*this);
}

void StructureSheepfold::SetUIState(EventSheepfoldState state)
{
    m_transformBase->SetActive(state == EventSheepfoldState::Appear || state == EventSheepfoldState::Open);
    m_scenery->Show(*m_data, state, m_overlay != nullptr);
}
