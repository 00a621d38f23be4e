/*
 * Supplies the shared upgrade popup with the factory's level, plan, rewards and stats.
 * SetUpgradeData has to come first: it sets m_factory, which the overrides use without a check,
 * and then calls Fill to draw. Purchases go through the factory, after which the base redraws the
 * popup. Stepping to either side closes it and opens the popup of a pen.
 */
#include "ui/upgrade/UIFactoryUpgrade.h"

#include "data/ManagerData.h"
#include "data/tables/DataGroupItem.h"
#include "game/contents/ContentSkin.h"
#include "game/structures/StructureFactory.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataUnits.h"
#include "game/systems/GameSystemInGame.h"
#include "game/systems/GameSystemMaker.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/screens/ManagerUI.h"
#include "ui/upgrade/UISheepfoldUpgrade.h"

REGISTER_COMPONENT(UIFactoryUpgrade);

UIFactoryUpgrade::UIFactoryUpgrade() : UpgradePopup(GameStructureType::Factory, "Factory00") {}

void UIFactoryUpgrade::SetUpgradeData(Callback<> onClose)
{
    m_factory = Game::Maker().GetFactory();
    AddOnClose(std::move(onClose));
    m_imageFactory->SetSprite(ResourceLoader::LoadSpriteFactory(Game::Data().GetMapIndex()));
    // Without a current ship skin the image keeps the sprite it has.
    if (const TableSkin* ship = Game::Contents().Skin().GetCurrentTableSkin(SKIN_TYPE::SHIP))
        m_imageShip->SetSprite(ContentSkin::GetSkinIcon(SKIN_TYPE::SHIP, *ship));
    Fill();
}

int UIFactoryUpgrade::GetLevel() const
{
    return m_factory->GetCurrentLevel();
}

UpgradePlan UIFactoryUpgrade::Plan() const
{
    return m_factory->PlanUpgrade();
}

int UIFactoryUpgrade::Buy(const UpgradePlan& plan)
{
    const int gems = m_factory->BuyUpgrade(plan);
    // Compared with >= because one purchase can raise several levels and jump past the exact one.
    if (GetLevel() >= StructureFactory::OpenManagerLevel)
        Game::Units().SetContentManager(true);
    return gems;
}

std::optional<UpgradePopup::Milestone> UIFactoryUpgrade::NextMilestone() const
{
    const auto& track = Game::Tables().ItemInfo().GetRewardFactoryUpgradeInfo();
    // Points at the first reward not yet earned; an index past the end means that all are taken.
    // With rewards at levels 10 and 25, index 1 makes the gauge run from 10 to 25, and index 0
    // from 0 to 10.
    const int index = m_factory->GetData()->m_upgradeRewardIndex;
    if (index < 0 || index >= std::ssize(track))
        return std::nullopt;
    // `gems` holds the reward's value even when it is a worker, so isWorker has to be looked at
    // first.
    return Milestone{.previousLevel = index > 0 ? track[index - 1].level : 0,
                     .level = track[index].level,
                     .gems = track[index].reward_value,
                     .isWorker = track[index].reward_type == FactoryUpgradeRewardType::Add_Worker};
}

void UIFactoryUpgrade::ShowStats(std::optional<int> upgradedLevel)
{
    const DataGroupFactory& table = Game::Tables().FactoryInfo();
    const LocalDataFactory now = table.GetFactoryUpgradeInfo(GetLevel());
    // Kept in a local so that the addresses handed to the stats stay valid through the calls. At
    // the maximum level there is no next row, and the stats get null and show no gain.
    const auto next = upgradedLevel ? std::optional(table.GetFactoryUpgradeInfo(*upgradedLevel)) : std::nullopt;

    ShowWorkers(upgradedLevel);
    m_statWorkerCapacity->ShowAmount(now.worker_capacity, next ? &next->worker_capacity : nullptr);
    m_statPickUpTime->ShowSeconds(now.worker_pickup_time, next ? &next->worker_pickup_time : nullptr);
    m_statWorkerSpeed->ShowSeconds(now.worker_speed, next ? &next->worker_speed : nullptr);
    m_statShipCapacity->ShowAmount(now.ship_capacity, next ? &next->ship_capacity : nullptr);
    m_statShipSpeed->ShowSeconds(now.ship_speed, next ? &next->ship_speed : nullptr);
}

void UIFactoryUpgrade::ShowWorkers(std::optional<int> upgradedLevel)
{
    std::string gain;
    // The count runs from the first unearned reward to the planned level, so a step of many levels
    // covers more than the next milestone. NextMilestone serves as the check that the index still
    // lies within the track.
    if (upgradedLevel && NextMilestone()) {
        const int firstUnearned = m_factory->GetData()->m_upgradeRewardIndex;
        gain = Format("+{0}",
                      Game::Tables().ItemInfo().GetTotalNewWorkerRewardFactoryUpgrade(firstUnearned, *upgradedLevel));
    }
    m_statWorkers->Show(std::to_string(m_factory->GetWorkerCount()), gain);
}

void UIFactoryUpgrade::MoveToSheepfold(bool isNext)
{
    // Forward leads to the first pen, back to the last open one. With pens 0 to 4 open, back gives
    // 4; a negative answer becomes 0.
    const int target = isNext ? 0 : std::max(Game::InGame().GetLastOpenSheepfoldIndex(true), 0);
    CloseSelf();
    OpenUI<UISheepfoldUpgrade>({.useAnimation = false})->SetUpgradeData(target);
}
