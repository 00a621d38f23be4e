/*
 * Runs the factory by events: EventState takes a state with its arguments and calls the matching
 * handler or starts a routine. Initialize creates the saved units hidden, OnGameStart enters the
 * saved state, and opening wakes the units and starts the worker and transport loops. Level,
 * worker count, state and reward index live in the save record, so handlers change that first and
 * then refresh the buttons and labels that show it.
 */
#include "game/structures/FactoryNormal.h"

#include "core/UtilBigInteger.h"
#include "data/ManagerData.h"
#include "data/tables/DataGroupItem.h"
#include "engine/text/Text.h"
#include "game/Game.h"
#include "game/contents/ContentAchievement.h"
#include "game/structures/FieldButtons.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataUnits.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemInGame.h"
#include "game/systems/GameSystemMaker.h"
#include "game/systems/GameSystemNotice.h"
#include "game/units/UnitManager.h"
#include "game/units/UnitTransport.h"
#include "game/units/UnitWorker.h"
#include "shell/screens/Bindings.h"
#include "shell/screens/ManagerUI.h"
#include "ui/units/UIUnitManager.h"
#include "ui/upgrade/UIFactoryUpgrade.h"

REGISTER_COMPONENT(FactoryNormal);

namespace {

constexpr int FirstTransportCount = 4;

/// The milestones that the factory has reached and not yet been paid for.
UpgradeRewardTotal EarnedRewards(const DataSaveFactory& factory)
{
    return Game::Tables().ItemInfo().GetTotalRewardFactoryUpgrade(factory.m_upgradeRewardIndex, factory.m_level);
}

// Touches inactive units only, so that one already at work is not thrown back to idle when the
// factory opens.
template <class Unit, class State>
void WakeHidden(const std::vector<Ref<Unit>>& units, State idle)
{
    for (Unit* unit : units) {
        if (!unit->IsActiveSelf()) {
            unit->SetActive(true);
            unit->EventState(idle);
        }
    }
}

} // namespace

void FactoryNormal::Initialize(const Setup& setup)
{
    StructureFactory::Initialize(setup);
    m_buttonUpgrade->OnOpenPopup = {this, &FactoryNormal::OpenUpgradeUI};
    m_buttonUpgrade->OnQuickUpgrade = {this, &FactoryNormal::QuickUpgrade};
    m_buttonManager->OnClick = {this, &FactoryNormal::OnClickManager};
    m_buttonManager->IsAffordable = [] { return Game::Units().CheckBuyManagerCostEnough(); };
    ListenWhileActive(Game::Notice().NoticeChangeGold, this, &FactoryNormal::RefreshUpgradeInfo);
    ListenWhileActive(Game::Notice().NoticeChangeUpgradeMultiply, this, &FactoryNormal::RefreshUpgradeInfo);

    // These workers are already in the saved count, so it is not raised here as it is in
    // RefreshUpgradeReward. They stay hidden until EventOpen wakes them.
    for (int i = 0; i < m_data->m_workerCount; ++i)
        CreateWorker()->SetActive(false);
    for (int i = 0; i < FirstTransportCount; ++i)
        CreateTransport()->SetActive(false);
    if (auto record = Game::Units().GetEquipManagerData())
        CreateUnitManager(std::move(record))->EventState(EventManagerState::Idle);

    // A factory that is not open yet keeps its canvas hidden; EventAppear shows it at the first
    // wool.
    GetCanvas()->SetActive(m_data->m_eventState == EventFactoryState::Open);
    RefreshManagerButton();
    RefreshStorage();
    RefreshUpgradeInfo();
}

void FactoryNormal::OnGameStart()
{
    EventState(m_data->m_eventState);
    RefreshUpgradeInfo();
}

// Arguments are read by position and type, so a sender has to match the case: Upgrade takes the
// level and then the cost, Manager the equip flag and then the manager's record.
void FactoryNormal::EventState(EventFactoryState state, const Args& param)
{
    using enum EventFactoryState;
    switch (state) {
    case Appear:
        StartRoutine(EventAppear());
        return;
    case Close:
        m_data->m_eventState = Close;
        return;
    case Open:
        return EventOpen();
    case Upgrade:
        return EventUpgrade(param.Get<int>(0), param.Get<BigInteger>(1));
    case Worker_Loop:
        return ReplaceRoutine(m_routineWorkerLoop, WorkerLoop());
    case Transport_Loop:
        return SingleStartRoutine(TransportLoop());
    case Save_Wool:
        return EventSaveWool(param.Get<BigInteger>(0));
    case Shipment_Wool_Start:
        // A ship that is gone by the time its command arrives has nothing left to load.
        if (UnitTransport* transport = param.Get<UnitTransport*>(0))
            EventShipmentWoolStart(*transport);
        return;
    case Add_Gold:
        return EventAddGold(param.Get<BigInteger>(0));
    case Manager:
        return EventManager(param.Get<bool>(0), param);
    case Skill:
        return EventSkill(param.Get<SkillState>(0), param.GetOr(1, false));
    case Shipment_Wool_End:
    case Add_Worker:
    case Event:
    case ScreenState:
        return;
    }
}

/// A new farm wakes step by step: the first wool brings the first worker, and his first delivery the ships.
Routine FactoryNormal::EventAppear()
{
    // Recorded as open before the waking is over. A game loaded from such a record goes through
    // EventOpen instead, which makes up for a first worker not yet hired.
    m_data->m_eventState = EventFactoryState::Open;
    bool hasSeenWool = false;
    do {
        co_await Seconds(PollSeconds);
        // The flag lets this happen once, although the loop goes on polling every 0.1 seconds
        // until wool reaches the storage.
        if (!hasSeenWool && Game::InGame().CheckSheepfoldHasProductWool()) {
            hasSeenWool = true;
            RefreshUpgradeReward(true);
            GetCanvas()->SetActive(true);
        }
    } while (!CheckStorageWool());
    EventState(EventFactoryState::Open);
}

void FactoryNormal::EventOpen()
{
    // Empty means that no worker was saved and none has appeared since. Without this the worker
    // loop would have nobody to send.
    if (m_listWorker.empty())
        RefreshUpgradeReward(true);
    WakeHidden(m_listWorker, EventWorkerState::Idle);
    WakeHidden(m_listTransport, EventTransportState::Idle);
    GetCanvas()->SetActive(m_data->m_eventState == EventFactoryState::Open);
    EventState(EventFactoryState::Worker_Loop);
    EventState(EventFactoryState::Transport_Loop);
}

void FactoryNormal::RefreshStorage()
{
    m_textStorage->SetText(UtilBigInteger::BigIntegerToString(m_data->m_storageWool));
}

void FactoryNormal::RefreshUpgradeInfo()
{
    m_buttonUpgrade->Show(GetCurrentLevel(), PlanUpgrade());
}

void FactoryNormal::EventUpgrade(int level, const BigInteger& cost)
{
    // The cost was worked out by the sender, so the gold is compared again at the moment of
    // paying. A refusal changes nothing.
    if (Game::Wallet().GetGold() < cost)
        return;
    // Stores the new level and yields the old one in a single step: going from 10 to 25 gives 15,
    // which the quest and the achievement both count.
    const int levelsGained = level - std::exchange(m_data->m_level, level);
    Game::Wallet().AddGold(-cost);
    Game::Progress().AddQuestValue(QuestType::Factory_Upgrage, levelsGained);
    Game::Contents().Achievement().AddAchievement(ACHIEVEMENT_TYPE::UPGRADE_FACTORY, levelsGained);
    // Has to follow the level change, since the milestones are worked out from the saved level and
    // the manager button depends on it as well.
    RefreshUpgradeReward(false);
    RefreshManagerButton();
    Game::Notice().NoticeChangeFactory.SendEventNotice(EventFactoryState::Upgrade);
    Game::Wallet().GetMapProductPerSecond();
}

/// Hires the workers of the milestones reached. After an upgrade, whoever asked for it pays the gems and moves on to
/// the next milestone.
void FactoryNormal::RefreshUpgradeReward(bool isFirst)
{
    const UpgradeRewardTotal earned = EarnedRewards(*m_data);
    // Nobody else moves the index on for a first call. Left where it was, it would make the next
    // upgrade count the same milestones again and hire their workers twice.
    if (isFirst && earned.addWorker + earned.addGem > 0)
        m_data->m_upgradeRewardIndex = earned.nextIndex;
    for (int i = 0; i < earned.addWorker; ++i) {
        // The saved count grows along with the list, so that Initialize creates the same number of
        // workers after a load.
        ++m_data->m_workerCount;
        CreateWorker()->EventState(EventWorkerState::Appear, {isFirst});
    }
}

void FactoryNormal::QuickUpgrade(const UpgradePlan& plan)
{
    // The quick upgrade is itself the one that asked, so it pays out the gems that BuyUpgrade
    // returns. Zero means there is nothing to pay.
    if (const int gems = BuyUpgrade(plan); gems > 0)
        Game::Wallet().AddGem(gems);
}

void FactoryNormal::OpenUpgradeUI()
{
    OpenUI<UIFactoryUpgrade>()->SetUpgradeData({this, &FactoryNormal::OnCloseUpgradeUI});
}

UnitManager* FactoryNormal::CreateUnitManager(std::shared_ptr<DataSaveUnitManager> data)
{
    m_unitManager = Game::Maker().CreateManager(m_transfromManager);
    if (m_unitManager)
        m_unitManager->Initialize({.factory = this, .data = std::move(data)});
    return m_unitManager;
}

void FactoryNormal::RemoveUnitManager()
{
    // The member is cleared before the removal, so that nothing called during it finds a manager
    // on its way out. Without a manager this does nothing.
    if (UnitManager* manager = std::exchange(m_unitManager, nullptr))
        Game::Maker().RemoveManager(manager);
}

void FactoryNormal::EventManager(bool isEquip, const Args& param)
{
    if (m_unitManager) {
        // The skill goes off while the manager is still there: EventSkill does nothing without
        // one, and the lower upgrade cost or the workers' skill would outlast him.
        EventSkill(SkillState::Skill_Off, false);
        RemoveUnitManager();
    }
    // A manager may arrive with his skill already running. Its effect is applied, but passing
    // false keeps him from being told to start it again. The record is read only when equipping,
    // so a removal needs just the flag.
    if (isEquip)
        EventSkill(CreateUnitManager(param.Get<std::shared_ptr<DataSaveUnitManager>>(1))->GetSkillState(), false);
    RefreshManagerButton();
}

void FactoryNormal::EventSkill(SkillState state, bool isSkillStart)
{
    if (!m_unitManager)
        return;
    const bool isOn = state == SkillState::Skill_On;
    if (isOn && isSkillStart)
        m_unitManager->EventState(EventManagerState::Skill, {state, true});

    // A cost decrease is kept as a number on the factory, 0 while the skill is off, and the
    // upgrade button is redrawn for it. Other skills are passed on to each worker instead.
    if (m_unitManager->GetSkillType() == ManagerSkillType::UpgradeCostDecrease) {
        m_skillUpgradeCostDecrease = isOn ? m_unitManager->GetSkillEffect() : 0;
        RefreshUpgradeInfo();
    } else {
        for (UnitWorker* worker : m_listWorker)
            worker->EventState(EventWorkerState::Skill, {state});
    }
    // Sent last, so that listeners find the effect already in place.
    SendNoticeManagerSkillState(state);
}

void FactoryNormal::RefreshManagerButton()
{
    // Depends on both the level and the manager, so a change to either has to be followed by this
    // call.
    m_buttonManager->Show(GetCurrentLevel() >= OpenManagerLevel && !m_unitManager);
}

void FactoryNormal::OnClickManager()
{
    OpenUI<UIUnitManager>()->SetManagerData();
}
