/*
 * Shows and buys upgrades for one pen, and lets the player page through the open pens and the
 * factory as a ring. SetUpgradeData points the popup at a pen and redraws it, both on opening and
 * on each step to a neighbour, so paging between pens needs no new popup. The overrides read
 * m_sheepfold, which is why it is set before Fill.
 */
#include "ui/upgrade/UISheepfoldUpgrade.h"

#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"
#include "data/tables/DataGroupItem.h"
#include "data/tables/DataGroupSheep.h"
#include "game/structures/StructureFactory.h"
#include "game/structures/StructureSheepfold.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemInGame.h"
#include "game/systems/GameSystemMaker.h"
#include "shell/screens/ManagerUI.h"
#include "ui/upgrade/UIFactoryUpgrade.h"

REGISTER_COMPONENT(UISheepfoldUpgrade);

UISheepfoldUpgrade::UISheepfoldUpgrade() : UpgradePopup(GameStructureType::Sheepfold, "SheepPen00") {}

void UISheepfoldUpgrade::SetUpgradeData(int index)
{
    m_sheepfold = Game::Maker().GetSheepfold(index);
    m_textIndex->SetText(std::to_string(index + 1));
    m_stars->SetData(Game::Data().GetResetCount());
    ShowSheep();
    Fill();
}

void UISheepfoldUpgrade::ShowSheep()
{
    // Initialize comes first, as GetData below is asked for the kind that was just set. If there
    // is none, the name label keeps its old text.
    m_sheep->Initialize(m_sheepfold->GetData()->m_sheepType);
    m_sheep->SetAnimation(SheepUI::SheepUIAnimationType::Eat);
    if (const TableSheep* kind = m_sheep->GetData())
        SetTextKey(m_textSheepName, kind->name);
}

int UISheepfoldUpgrade::GetLevel() const
{
    return m_sheepfold->GetCurrentLevel();
}

UpgradePlan UISheepfoldUpgrade::Plan() const
{
    return m_sheepfold->PlanUpgrade();
}

int UISheepfoldUpgrade::Buy(const UpgradePlan& plan)
{
    return m_sheepfold->BuyUpgrade(plan);
}

std::optional<UpgradePopup::Milestone> UISheepfoldUpgrade::NextMilestone() const
{
    const auto& track = Game::Tables().ItemInfo().GetRewardSheepfoldUpgradeInfo();
    // Index 0 measures from level 0, later ones from the reward before: with rewards at 10 and 20,
    // index 1 runs from 10 to 20. Pens give gems only, so isWorker is left at its default.
    const int index = m_sheepfold->GetData()->m_rewardUpgradeIndex;
    if (index < 0 || index >= std::ssize(track))
        return std::nullopt;
    return Milestone{
        .previousLevel = index > 0 ? track[index - 1].level : 0, .level = track[index].level, .gems = track[index].gem};
}

void UISheepfoldUpgrade::ShowStats(std::optional<int> upgradedLevel)
{
    const ManagerData& tables = Game::Tables();
    // Wool depends on the pen and the level, the sheep's times on the level alone. A null row, as
    // at the maximum, leaves its stats without a gain.
    const TableSheepfoldUpgrade* pen =
        upgradedLevel ? tables.SheepfoldInfo().GetSheepfoldUpgradeInfo(m_sheepfold->Index(), *upgradedLevel) : nullptr;
    const TableSheepUpgrade* sheep = upgradedLevel ? tables.SheepInfo().GetSheepUpgradeInfo(*upgradedLevel) : nullptr;

    m_statProduction->ShowAmount(m_sheepfold->GetSheepfoldInfo().product_wool, pen ? &pen->product_wool : nullptr);
    m_statEating->ShowSeconds(m_sheepfold->GetDataSheepStatus().eating_time, sheep ? &sheep->eating_time : nullptr);
    m_statMoving->ShowSeconds(m_sheepfold->GetDataSheepStatus().move_time, sheep ? &sheep->move_time : nullptr);
}

/// The factory lies between the last pen and the first.
void UISheepfoldUpgrade::MoveToSheepfold(bool isNext)
{
    // Asked once and then kept for as long as this popup lives.
    if (!m_maxIndex)
        m_maxIndex = Game::InGame().GetLastOpenSheepfoldIndex(false);
    // With pens 0 to 3 open, forward from 3 gives 4 and back from 0 gives -1; both fall outside
    // the range and lead to the factory.
    const int target = m_sheepfold->Index() + (isNext ? 1 : -1);
    if (target >= 0 && target <= *m_maxIndex) {
        SetUpgradeData(target);
        return;
    }
    CloseSelf();
    // The factory's popup gets the callback that its structure expects when that popup is left.
    OpenUI<UIFactoryUpgrade>({.useAnimation = false})
        ->SetUpgradeData({Game::Maker().GetFactory(), &StructureFactory::OnCloseUpgradeUI});
}
