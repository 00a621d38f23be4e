#include "playtest/Campaign.h"

#include "core/UtilBigInteger.h"
#include "data/save/DataGroupSave.h"
#include "engine/base/Time.h"
#include "game/Game.h"
#include "game/contents/ContentOfflineReward.h"
#include "game/contents/ContentQuest.h"
#include "game/structures/SheepfoldFieldOpen.h"
#include "game/structures/StructureFactory.h"
#include "game/structures/StructureSheepfold.h"
#include "game/structures/StructureWasteland.h"
#include "game/structures/UpgradePlan.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataFarm.h"
#include "game/systems/GameSystemDataUnits.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemInGame.h"
#include "game/systems/GameSystemMaker.h"
#include "game/systems/GameSystemRoot.h"
#include "game/systems/MoveCamera.h"
#include "playtest/CampaignMarks.h"
#include "playtest/Sight.h"
#include "shell/scenes/ManagerScene.h"
#include "shell/screens/ManagerUI.h"
#include "ui/units/UIUnitManager.h"
#include "ui/units/UIUnitSheepdog.h"
#include "ui/worldmap/FarmReset.h"

#include <ostream>

namespace {

constexpr double Minute = 60;
constexpr double Hour = 60 * Minute;
constexpr double VisitSeconds = 10 * Minute;
/// Visits begin at nine, one, five and nine o'clock.
constexpr double VisitsADay = 4;
constexpr double GapsBetweenVisits[] = {4 * Hour, 4 * Hour, 4 * Hour, 12 * Hour};
/// Longer steps than a frame: the farm's routines do not mind, and the campaign runs three times as fast.
constexpr double StepSeconds = 1.0 / 60;
constexpr double ThinkSeconds = 1;
/// A purchase this close is waited for rather than put off by smaller ones.
constexpr double SavingUpSeconds = 90;
constexpr int PensAFarm = 30;
/// A further dog or manager is only a chance at a better one: the bot takes it when it costs at most this much income.
constexpr double SpareUnitMinutes = 2;
/// ... and not while the next pen is within this many times the income that a purchase is saved up for.
constexpr double SpareWaitsForPen = 4;
constexpr double GiveUpAfterDays = 120;

/// What a new player is promised on the first farm.
constexpr double SecondPenMinutes = 2;
constexpr double FourthPenMinutes = 20;
constexpr double OpeningMinutes = 30;
constexpr double LongestWaitInOpening = 60;
constexpr double FirstFarmFewestDays = 3;
constexpr double FirstFarmMostDays = 7;

/// The buttons that a player without a wallet presses on the farm's structures.
constexpr std::string_view FreeButtons[] = {"m_buttonBuyGold", "m_buttonConstructionFree", "m_buttonOpen"};
/// The buttons that move a popup on; none of them asks for gems or shows an ad.
constexpr std::string_view OnwardButtons[] = {"m_buttonSkip",    "m_btnSkip",     "m_buttonOk", "m_btnConfirm",
                                              "m_buttonConfirm", "m_buttonClose", "m_btnClose", "m_btnNext"};

std::string_view PlainName(std::string_view name)
{
    return name.substr(0, name.find('#'));
}

std::string Clock(double seconds)
{
    const auto minutes = static_cast<long>(seconds / Minute);
    return fmt::format("{}h{:02}m", minutes / 60, minutes % 60);
}

struct Choice {
    BigInteger cost;
    std::function<void()> buy;
    /// Only a chance at a better unit: never saved up for, and never with the gold for the next level.
    bool isSpare = false;
};

bool HasActive(const Node& node, std::string_view name)
{
    if (!node.IsActiveInHierarchy())
        return false;
    if (node.GetName() == name)
        return true;
    return std::ranges::any_of(node.Children(), [name](const auto& child) { return HasActive(*child, name); });
}

bool HasButton(const ObjectStructure& structure, std::string_view name)
{
    return HasActive(*structure.GetNode(), name);
}

/// A pen off screen hides its buttons, which a player scrolls to, so they count as shown while it is open.
bool HasPenButton(const StructureSheepfold& pen, std::string_view name)
{
    return HasButton(pen, name) || (pen.GetSheepfoldState() == EventSheepfoldState::Open && !pen.IsOnScreen());
}

/// The cheapest step that speeds up the pens: a sheep or the next levels of an open pen.
std::optional<Choice> CheapestForPens()
{
    std::optional<Choice> cheapest;
    const auto consider = [&cheapest](BigInteger cost, std::function<void()> buy) {
        if (!cheapest || cost < cheapest->cost)
            cheapest = Choice{std::move(cost), std::move(buy)};
    };
    const BigInteger gold = Game::Wallet().GetGold();
    for (StructureSheepfold* pen : Game::Maker().GetTotalListSheepfold()) {
        if (!pen->isOpen())
            continue;
        if (!pen->IsMaxSheepCount() && HasPenButton(*pen, "m_buttonBuySheep"))
            consider(pen->GetCostSheep(), [pen] {
                if (auto* field = pen->GetNode()->GetComponentInChildren<SheepfoldFieldOpen>())
                    field->OnClickPurchaseSheep();
            });
        const UpgradePlan plan =
            UpgradePlan::ForSheepfold(0, pen->GetCurrentLevel(), pen->GetMaxLevel(), gold,
                                      [pen](int level) { return pen->GetCostSheepfoldUpgrade(level); });
        if (!plan.IsAtMaximum() && HasPenButton(*pen, "m_buttonUpgrade"))
            consider(plan.cost, [pen, plan] {
                if (const int gems = pen->BuyUpgrade(plan); gems > 0)
                    Game::Wallet().AddGem(gems);
            });
    }
    return cheapest;
}

class Campaign {
public:
    Campaign(Driver& driver, const CampaignOptions& options, std::ostream& out)
        : m_driver(driver), m_options(options), m_out(out), m_marks(out, options.failingMarks)
    {
    }

    std::vector<std::string> Play()
    {
        Begin();
        for (int visit = 0; !IsDone(); ++visit) {
            Visit();
            if (IsDone())
                break;
            m_driver.Away(GapsBetweenVisits[visit % 4] - VisitSeconds);
            m_days += 1 / VisitsADay;
            if (m_days > GiveUpAfterDays) {
                m_faults.push_back(fmt::format("farm {} is stuck at pen {} after {} days", m_farm + 1, CountOpenPens(),
                                               GiveUpAfterDays));
                break;
            }
        }
        m_marks.Summarise();
        std::vector<std::string> faults = m_marks.Faults();
        faults.insert(faults.end(), m_faults.begin(), m_faults.end());
        return faults;
    }

private:
    bool IsDone() const
    {
        return m_farmsDone >= m_options.farms ||
               (m_options.playedMinutes > 0 && m_played >= m_options.playedMinutes * Minute);
    }

    /// Through the cartoon and past the tutorial, which is played by its own test.
    void Begin()
    {
        m_driver.Until("UIIntroCartoon");
        m_driver.Tap("m_btnSkip");
        m_driver.Until(EnumName(SceneType::Scene_Game));
        m_driver.Until("the tutorial's Skip", [] {
            std::string whyNot;
            return Sight::AimAtName("m_buttonSkip", whyNot).has_value();
        });
        m_driver.Tap("m_buttonSkip");
        Play(1);
        Tidy();
        m_lastPens = CountOpenPens();
        m_marks.BeginFarm(m_farm, 0, m_played, Game::Wallet().GetMapProductPerSecond());
    }

    void Visit()
    {
        // The absence's gold waits in its popup, which the first tidying takes.
        const BigInteger absence = m_played > 0 ? Game::Contents().OfflineReward().GetOfflineGold() : BigInteger(0);
        m_marks.BeginVisit(m_played, m_isFirstVisit ? BigInteger(0) : absence, Game::Wallet().GetMapProductPerSecond());
        m_isFirstVisit = false;
        for (double spent = 0; spent < VisitSeconds && !IsDone(); spent += ThinkSeconds) {
            Tidy();
            if (spent == 0 && m_options.takesResets)
                TakeResetIfPaidFor();
            bool couldAfford = false;
            SpendAll(couldAfford);
            ClaimGoals();
            NoteWaiting(couldAfford);
            Play(ThinkSeconds);
            NotePens();
        }
    }

    /// Buys until nothing more is worth it. A tap that buys nothing, such as on a button that something covers, is
    /// tried again a few times and then left for the next thought.
    void SpendAll(bool& couldAfford)
    {
        constexpr int MostTapsInVain = 3;
        BigInteger gold = Game::Wallet().GetGold();
        for (int inVain = 0; inVain < MostTapsInVain && Spend(couldAfford);) {
            Tidy();
            const BigInteger now = Game::Wallet().GetGold();
            inVain = now == gold ? inVain + 1 : 0;
            gold = now;
        }
    }

    /// Takes every gold goal that has been reached, as a player taps the top panel's button when it shows.
    void ClaimGoals()
    {
        ContentQuest& quest = Game::Contents().Quest();
        while (quest.GetQuestGoldCurrentSaveGold() >= quest.GetTargetQuestGold()) {
            const BigInteger target = quest.GetTargetQuestGold();
            const BigInteger reward = quest.GetQuestGoldRewardGold();
            m_marks.NoteGoal(m_played, target, Game::Wallet().GetMapProductPerSecond());
            if (!TapNamed("m_buttonQuestGold"))
                throw PlaytestFailure("the gold goal is reached but its button cannot be tapped");
            Play(0.5);
            const BigInteger before = quest.GetQuestGoldCurrentSaveGold();
            Tidy();
            m_marks.NoteGoalReward(reward, before, quest.GetQuestGoldCurrentSaveGold(), quest.GetTargetQuestGold());
        }
    }

    /// A real tap on a live button of that name on the interface, wherever it is.
    bool TapNamed(std::string_view name)
    {
        for (const Sight::Tappable& button : Sight::Buttons()) {
            if (button.isEnabled && PlainName(button.name) == name && button.node->GetLayer() == Layer::Interface) {
                m_driver.TapAt(button.point);
                return true;
            }
        }
        return false;
    }

    void Play(double seconds)
    {
        for (double played = 0; played < seconds; played += StepSeconds)
            m_driver.Step(StepSeconds);
        m_played += seconds;
    }

    static bool IsOnMainScreen()
    {
        return Sight::IsSettledIn(SceneType::Scene_Game) && Managers::UI()->GetCountShowUI() <= 1 && Time::Scale() > 0;
    }

    /// Closes whatever has opened over the farm: a reward, a new sheep, an event's offer, the tutorial.
    void Tidy()
    {
        constexpr int Attempts = 80;
        for (int attempt = 0; attempt < Attempts; ++attempt) {
            if (IsOnMainScreen())
                return;
            if (!TapOnward() && attempt % 2 == 0)
                m_driver.Back();
            Play(0.5);
        }
        throw PlaytestFailure("the campaign cannot get back to the farm; open: {}", Sight::DescribeScreens());
    }

    bool TapOnward()
    {
        if (Managers::UI()->GetCountShowUI() <= 1)
            return false;
        return std::ranges::any_of(OnwardButtons, [this](std::string_view name) { return TapNamed(name); });
    }

    /// A real tap on one of the structure's own buttons, with the camera on it.
    bool TapButtonOf(const ObjectStructure& structure, std::string_view name)
    {
        Game::Root().GetMoveCamera()->SetWorldPosition(structure.GetNode()->GetPosition());
        Play(0.25);
        for (const Sight::Tappable& button : Sight::Buttons()) {
            if (button.isEnabled && PlainName(button.name) == name && button.node->IsWithin(structure.GetNode())) {
                m_driver.TapAt(button.point);
                return true;
            }
        }
        return false;
    }

    /// Buys one thing, if one is worth buying now. `couldAfford` tells whether anything at all was affordable.
    bool Spend(bool& couldAfford)
    {
        GameSystemDataWallet& data = Game::Wallet();
        const BigInteger gold = data.GetGold();
        std::optional<Choice> next = NextStructure();
        std::optional<Choice> better = Bottleneck();
        couldAfford = couldAfford || (next && next->cost <= gold) || (better && better->cost <= gold);

        if (next && next->cost <= gold) {
            next->buy();
            return true;
        }
        const BigInteger income = std::max(data.GetMapProductPerSecond(), BigInteger(1));
        const BigInteger nearby = UtilBigInteger::BigIntegerMultiplyByFloat(income, SavingUpSeconds);
        const bool isSavingUp = next && next->cost - gold <= nearby;
        // A dog for a pen or the factory's manager comes before the next level, and is saved up for as the next pen is.
        const BigInteger spareWaits =
            UtilBigInteger::BigIntegerMultiplyByFloat(income, SavingUpSeconds * SpareWaitsForPen);
        std::optional<Choice> unit = NextUnit(next && next->cost - gold <= spareWaits);
        couldAfford = couldAfford || (unit && unit->cost <= gold);
        const bool leavesNextLevel = !unit || !unit->isSpare || !better || gold - unit->cost >= better->cost;
        if (unit && unit->cost <= gold && !isSavingUp && leavesNextLevel) {
            unit->buy();
            // A screen that did not sell, such as one that a visitor kept from opening, ends this thought.
            return m_hasBought;
        }
        if (unit && !unit->isSpare && unit->cost - gold <= nearby)
            return false;
        if (better && better->cost <= gold && !isSavingUp) {
            better->buy();
            return true;
        }
        return false;
    }

    /// The next pen or wasteland on sale, or one that only waits for a tap to open.
    std::optional<Choice> NextStructure()
    {
        for (StructureWasteland* wasteland : Game::Maker().GetTotalListWasteland()) {
            for (const std::string_view name : {"m_buttonConstructionFree", "m_buttonOpen"}) {
                if (wasteland->GetWastelandState() != EventWastelandState::Close && HasButton(*wasteland, name))
                    return Choice{0, [this, wasteland, name] { TapButtonOf(*wasteland, name); }};
            }
            if (wasteland->GetWastelandState() == EventWastelandState::Lock)
                return Choice{wasteland->GetCostBuyForGold(),
                              [this, wasteland] { TapButtonOf(*wasteland, FreeButtons[0]); }};
        }
        for (StructureSheepfold* pen : Game::Maker().GetTotalListSheepfold()) {
            if (pen->GetSheepfoldState() == EventSheepfoldState::Lock)
                return Choice{pen->GetCostBuyForGold(), [this, pen] { TapButtonOf(*pen, FreeButtons[0]); }};
        }
        return std::nullopt;
    }

    /// A dog for a pen that takes one and has none, the factory's first manager, or else a further dog or manager, a
    /// chance at a better one, while it costs little.
    std::optional<Choice> NextUnit(bool isPenNear)
    {
        GameSystemData& data = Game::Data();
        DataGroupSave& save = Game::Save();
        const int farm = data.GetMapIndex();
        const bool hasRoomForDogs = !save.CheckUnitSheepdogMax(farm);
        StructureSheepfold* withDog = nullptr;
        for (StructureSheepfold* pen : Game::Maker().GetTotalListSheepfold()) {
            if (!pen->isOpen())
                continue;
            if (save.GetEquipSheepdogData(farm, pen->GetData()->m_index))
                withDog = pen;
            else if (pen->GetCurrentLevel() >= StructureSheepfold::OpenSheepdogLevel && hasRoomForDogs)
                return Choice{Game::Units().GetSheepdogCost(), [this, pen] { BuySheepdog(*pen); }};
        }
        StructureFactory* factory = Game::Maker().GetFactory();
        const bool takesManager = factory && factory->GetCurrentLevel() >= StructureFactory::OpenManagerLevel &&
                                  !save.CheckUnitManagerMax(farm);
        if (takesManager && !Game::Units().GetEquipManagerData())
            return Choice{Game::Units().GetManagerCost(), [this, factory] { BuyManager(*factory); }};

        const BigInteger spare = UtilBigInteger::BigIntegerMultiplyByFloat(Game::Wallet().GetMapProductPerSecond(),
                                                                           SpareUnitMinutes * Minute);
        std::optional<Choice> cheapest;
        if (isPenNear)
            return cheapest;
        if (withDog && hasRoomForDogs && Game::Units().GetSheepdogCost() <= spare)
            cheapest = Choice{Game::Units().GetSheepdogCost(), [this, withDog] { BuySheepdog(*withDog); }, true};
        if (takesManager && Game::Units().GetManagerCost() <= spare &&
            (!cheapest || Game::Units().GetManagerCost() < cheapest->cost))
            cheapest = Choice{Game::Units().GetManagerCost(), [this, factory] { BuyManager(*factory); }, true};
        return cheapest;
    }

    void BuySheepdog(StructureSheepfold& pen)
    {
        const BigInteger price = Game::Units().GetSheepdogCost();
        // A pen offers a dog while it has none; the dog at work opens the same screen when tapped.
        if (!TapButtonOf(pen, "m_buttonSheepdog"))
            OpenUI<UIUnitSheepdog>()->SetSheepdogData(pen.GetData()->m_index);
        BuyOnScreen("UIUnitSheepdog", CampaignMarks::Unit::Dog, price,
                    [] { return Game::Save().GetMapData(Game::Data().GetMapIndex())->GetSheepdogTotalCount(); });
    }

    void BuyManager(StructureFactory& factory)
    {
        const BigInteger price = Game::Units().GetManagerCost();
        // The factory offers a manager while it has none; the one at work opens the same screen when tapped.
        if (!TapButtonOf(factory, "m_buttonManager"))
            OpenUI<UIUnitManager>()->SetManagerData();
        BuyOnScreen("UIUnitManager", CampaignMarks::Unit::Manager, price,
                    [] { return Game::Save().GetMapData(Game::Data().GetMapIndex())->GetManagerTotalCount(); });
    }

    void BuyOnScreen(std::string_view screen, CampaignMarks::Unit unit, const BigInteger& price,
                     const std::function<int()>& count)
    {
        const BigInteger income = Game::Wallet().GetMapProductPerSecond();
        // A visitor's offer may have opened first; the purchase waits for the next thought.
        m_hasBought = false;
        if (!m_driver.TryUntil([screen] { return Sight::IsOpen(screen); }, 5)) {
            Tidy();
            return;
        }
        Play(0.5);
        const int before = count();
        TapNamed("m_buttonBuy");
        Play(0.5);
        m_hasBought = count() > before;
        if (m_hasBought)
            m_marks.NotePurchase(m_played, unit, count(), price, income);
        Tidy();
    }

    /// The cheapest step that speeds up the slowest link of the chain: pens, workers or ships.
    std::optional<Choice> Bottleneck()
    {
        GameSystemInGame& inGame = Game::InGame();
        const int farm = Game::Data().GetMapIndex();
        const BigInteger pens = inGame.GetTotalSheepfoldProductPerSecond(farm);
        const BigInteger carts = inGame.GetFactoryProductPerSecond(farm);
        const BigInteger ships = inGame.GetTransportProductPerSecond(farm);
        if (pens <= carts && pens <= ships)
            return CheapestForPens();
        return FactoryLevel();
    }

    std::optional<Choice> FactoryLevel()
    {
        StructureFactory* factory = Game::Maker().GetFactory();
        if (!factory)
            return std::nullopt;
        const UpgradePlan plan =
            UpgradePlan::ForFactory(0, factory->GetCurrentLevel(), factory->GetMaxLevel(), Game::Wallet().GetGold(),
                                    [factory](int level) { return factory->GetCostFactoryUpgrade(level); });
        // The factory's button only shows once the farm has been introduced.
        if (plan.IsAtMaximum() || !HasButton(*factory, "m_buttonUpgrade"))
            return CheapestForPens();
        return Choice{plan.cost, [factory, plan] {
                          if (const int gems = factory->BuyUpgrade(plan); gems > 0)
                              Game::Wallet().AddGem(gems);
                      }};
    }

    static int CountOpenPens()
    {
        const auto& pens = Game::Maker().GetTotalListSheepfold();
        return static_cast<int>(
            std::ranges::count_if(pens, [](const StructureSheepfold* pen) { return pen->isOpen(); }));
    }

    void NoteWaiting(bool couldAfford)
    {
        if (m_farm != 0 || m_played > OpeningMinutes * Minute)
            return;
        m_waited = couldAfford ? 0 : m_waited + ThinkSeconds;
        if (m_waited > LongestWaitInOpening && !m_hasWaitedTooLong) {
            m_hasWaitedTooLong = true;
            const std::optional<Choice> next = NextStructure();
            const std::optional<Choice> better = Bottleneck();
            m_marks.Fault(4, fmt::format("at {} of play nothing has been affordable for over a minute: {} gold, the "
                                         "next pen {}, the next level {}",
                                         Clock(m_played), UtilBigInteger::BigIntegerToString(Game::Wallet().GetGold()),
                                         next ? UtilBigInteger::BigIntegerToString(next->cost) : "none",
                                         better ? UtilBigInteger::BigIntegerToString(better->cost) : "none"));
        }
    }

    void NotePens()
    {
        const int pens = CountOpenPens();
        for (; m_lastPens < pens; ++m_lastPens) {
            const double onFarm = m_played - m_farmStart;
            m_marks.NotePen(m_lastPens + 1, m_played, m_days - m_farmStartDay, m_played);
            // The opening is promised to a new player, not to a farm played again after its reset.
            if (m_farm == 0 && m_resets == 0)
                CheckOpening(m_lastPens + 1, onFarm);
        }
        if (pens >= PensAFarm)
            FinishFarm();
    }

    void CheckOpening(int pen, double played)
    {
        const auto late = [&](double minutes) {
            m_marks.Fault(4, fmt::format("pen {} of the first farm came after {}, not within {} minutes", pen,
                                         Clock(played), minutes));
        };
        if (pen == 2 && played > SecondPenMinutes * Minute)
            late(SecondPenMinutes);
        if (pen == 4 && played > FourthPenMinutes * Minute)
            late(FourthPenMinutes);
    }

    void FinishFarm()
    {
        const double days = m_days - m_farmStartDay;
        m_out << fmt::format("farm {} done: {:.2f} days, {} of play", m_farm + 1, days, Clock(m_played - m_farmStart))
              << std::endl;
        if (m_farm == 0 && (days < FirstFarmFewestDays || days > FirstFarmMostDays))
            m_marks.Fault(4, fmt::format("the first farm took {:.2f} days, not {} to {}", days, FirstFarmFewestDays,
                                         FirstFarmMostDays));
        if (++m_farmsDone >= m_options.farms || m_farm + 1 >= 5)
            return;
        MoveToNextFarm();
    }

    /// With the absence's gold in hand, resets the farm through the world map as soon as that gold pays for the
    /// reset, and plays it again from its start.
    void TakeResetIfPaidFor()
    {
        const DataSaveMap& farm = *Game::Farm().GetCurrentMapData();
        if (farm.GetResetCount() >= m_options.mostResets)
            return;
        // The absence's gold reaches the wallet as its coins land.
        constexpr double LongestFlight = 5;
        for (double waited = 0; Game::Wallet().GetStorageGold() > 0 && waited < LongestFlight; waited += 0.5)
            Play(0.5);
        if (!FarmReset::IsAffordable(farm))
            return;
        const int resets = farm.GetResetCount() + 1;
        m_out << fmt::format("farm {} reset {}: {} gold, at {} on the farm", m_farm + 1, resets,
                             UtilBigInteger::BigIntegerToString(FarmReset::PriceFor(farm)),
                             Clock(m_played - m_farmStart))
              << std::endl;
        m_driver.Tap("TabWorldMap");
        m_driver.Until("UIWorldMap");
        m_driver.Tap("UIWorldMap/m_btnReset");
        m_driver.Until("UIResetList");
        Play(0.5);
        // The list has a row for each farm, in order; another farm's row may be affordable too.
        std::vector<Sight::Tappable> rows;
        std::ranges::copy_if(Sight::Buttons(), std::back_inserter(rows),
                             [](const Sight::Tappable& button) { return PlainName(button.name) == "m_btn"; });
        if (std::ssize(rows) <= m_farm || !rows[m_farm].isEnabled)
            throw PlaytestFailure("the reset is affordable but the reset list does not offer it");
        m_driver.TapAt(rows[m_farm].point);
        m_driver.Until("UIReset");
        Play(0.5);
        m_driver.Tap("UIReset/m_btnReset");
        m_driver.Until(
            "the farm after its reset",
            [resets] { return Sight::IsSettledIn(SceneType::Scene_Game) && Game::Data().GetResetCount() == resets; },
            30);
        Tidy();
        m_resets = resets;
        m_lastPens = CountOpenPens();
        m_marks.BeginFarm(m_farm, resets, m_played, Game::Wallet().GetMapProductPerSecond());
    }

    /// Opens the next farm on the world map, takes its gift, and moves there.
    void MoveToNextFarm()
    {
        const std::string island = fmt::format("Farm{}", m_farm + 2);
        Play(3);
        Tidy();
        m_driver.Tap("TabWorldMap");
        m_driver.Until("UIWorldMap");
        m_driver.Tap(island);
        if (m_driver.TryUntil([] { return Sight::IsOpen("UIOpenMap"); }, 3)) {
            m_driver.Back();
            m_driver.Until("UIOpenMapReward");
            m_driver.Tap("UIOpenMapReward/m_btnConfirm");
            Play(1);
            m_driver.Tap(island);
        }
        m_driver.Until("UITipLoading");
        m_driver.Until("UIGame", 30);
        Tidy();
        ++m_farm;
        m_resets = 0;
        m_farmStart = m_played;
        m_farmStartDay = m_days;
        m_lastPens = CountOpenPens();
        m_marks.BeginFarm(m_farm, Game::Data().GetResetCount(), m_played, Game::Wallet().GetMapProductPerSecond());
    }

    Driver& m_driver;
    CampaignOptions m_options;
    std::ostream& m_out;
    CampaignMarks m_marks;
    std::vector<std::string> m_faults;
    bool m_isFirstVisit = true;
    bool m_hasBought = false;
    int m_farm = 0;
    int m_resets = 0;
    int m_farmsDone = 0;
    int m_lastPens = 0;
    double m_played = 0;
    double m_days = 0;
    double m_farmStart = 0;
    double m_farmStartDay = 0;
    double m_waited = 0;
    bool m_hasWaitedTooLong = false;
};

} // namespace

std::optional<BigInteger> CheapestStepForPens()
{
    std::optional<Choice> step = CheapestForPens();
    return step ? std::optional(step->cost) : std::nullopt;
}

std::vector<std::string> RunCampaign(const DriverOptions& options, const CampaignOptions& campaign, std::ostream& out)
{
    DriverOptions fresh = options;
    fresh.start = Start::New;
    Driver driver(fresh);
    Campaign player(driver, campaign, out);
    std::vector<std::string> faults = player.Play();
    driver.Quit();
    return faults;
}
