/*
 * Turns clicks on a list of buttons into commands that change the running game. OnCreate gives
 * each button its place in the list as an index, OnClickChat checks that against the range of
 * Command, and Run carries the command out through the game's wallet, items, progress and
 * contents. The enum's order is therefore tied to the screen's button list: a command put in the
 * middle shifts the buttons after it.
 */
#include "devtools/UICheat.h"

#include "data/ManagerData.h"
#include "engine/base/Random.h"
#include "game/contents/ContentCollection.h"
#include "game/contents/ContentGameEvent.h"
#include "game/contents/ContentWildAnimal.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemDataItems.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemDataWallet.h"

#include <algorithm>

REGISTER_COMPONENT(UICheat);

namespace {

constexpr int GoldGrowth = 1000;
constexpr int GemGift = 1000;
constexpr int PointGift = 100;
constexpr int GemPieceGift = 50;
constexpr int CounterStep = 1000;

void AddEveryBoost()
{
    for (const TableItemBoost& boost : Game::Tables().ItemInfo().GetTableItemBoosts())
        Game::Items().AddItemBoost(boost.index, 1);
}

void AddEveryTimeTicket()
{
    for (const TableItemTimeTicket& ticket : Game::Tables().ItemInfo().GetTableItemTimeTickets())
        Game::Items().AddItemTimeTicket(ticket.index, 1);
}

/// The first that the player lacks, or else any.
void AddProduct()
{
    const auto& products = Game::Tables().ItemInfo().GetTableItemProducts();
    const TableItemProduct& drawn = Game::Progress().GetRandomTableItemCollect();
    // Goes in table order: with counts of 2, 0 and 0 the second row is chosen. The random draw
    // above is made in any case, but used only when no count is 0.
    const auto missing = std::ranges::find_if(
        products, [](const TableItemProduct& row) { return Game::Save().GetDataSaveProduct(row.index)->count == 0; });
    Game::Contents().Collection().AddProduct(missing != products.end() ? missing->index : drawn.index, 1);
}

void AdvanceQuests()
{
    // Walks the numeric values from 0 up to and including Use_ItemBoost, so a quest type placed
    // after that one would not be advanced.
    for (int type = 0; type <= static_cast<int>(QuestType::Use_ItemBoost); ++type)
        Game::Progress().AddQuestValue(static_cast<QuestType>(type), CounterStep);
}

void AdvanceAchievements()
{
    for (const ACHIEVEMENT_TYPE type : EnumValues<ACHIEVEMENT_TYPE>())
        Game::Progress().AddAchievement(type, CounterStep);
}

void ForceEvent(EventContentType type)
{
    Game::Contents().GameEvent().StartEventContent(type, true);
}

void CallWildVisitor()
{
    const bool isSheep = Random::Range(0, 2) == 0;
    Game::Contents().WildAnimal().StartWildAnimalContent(isSheep ? WildAnimalType::Wild_Sheep
                                                                 : WildAnimalType::Wild_Animal);
}

/// Sends no notice, so open story screens do not follow.
void ResetStories()
{
    DataSaveUserInfo& user = Game::Save().UserData();
    user.m_currentStoryOldmanIndex = 0;
    user.m_currentStoryOldmanState = STORY_STATE::OPEN;
    user.m_currentStoryGirlIndex = 0;
    user.m_currentStoryGirlState = STORY_STATE::OPEN;
    user.m_listCatchingStorySheep.Ensure().clear();
}

} // namespace

void UICheat::OnCreate()
{
    m_buttonClose->OnClick.Add({this, &UICheat::CloseSelf});
    // Each handler keeps its own copy of i, since the loop's variable is gone by the time of a
    // click.
    for (int i = 0; i < m_buttonTests.Count(); ++i)
        m_buttonTests[i]->OnClick.Add({this, [this, i] { OnClickChat(i); }});
}

void UICheat::OnClickChat(int index)
{
    // The cast may come before the check, because an enum class over int can hold any int. Index
    // 20 lies past ResetStories, which is 19, and is dropped.
    const auto command = static_cast<Command>(index);
    if (command < Command::GrowingGold || command > Command::ResetStories)
        return;
    Run(command);
    // AngelSheep is 12, so buttons 12 to 19 close the panel, and buttons 0 to 11 leave it open for
    // further clicks.
    if (command >= Command::AngelSheep)
        CloseSelf();
}

void UICheat::Run(Command command)
{
    switch (command) {
    case Command::GrowingGold:
        // The exchange pays the old amount and stores the new one: the first use gives 10,000 and
        // leaves 10,000,000 for the next.
        Game::Wallet().AddGold(std::exchange(m_nextGold, m_nextGold * GoldGrowth));
        break;
    case Command::TypedGold:
        // Text that does not parse adds 0.
        Game::Wallet().AddGold(BigInteger::Parse(m_inputField->GetText()).value_or(0));
        break;
    case Command::Gems:
        Game::Wallet().AddGem(GemGift);
        break;
    case Command::ResearchPoints:
        Game::Wallet().AddResearchPoint(PointGift);
        break;
    case Command::Boosts:
        AddEveryBoost();
        break;
    case Command::TimeTickets:
        AddEveryTimeTicket();
        break;
    case Command::Product:
        AddProduct();
        break;
    case Command::GemPieces:
        Game::Wallet().AddGemPieces(GemPieceGift);
        break;
    case Command::UnlimitedDouble:
        Game::Items().AddItemBoost(DataGroupSave::UnlimitedDoubleIndex, 1);
        break;
    case Command::Quests:
        AdvanceQuests();
        break;
    case Command::Achievements:
        AdvanceAchievements();
        break;
    case Command::ProductionPoints:
        Game::Wallet().AddProductionPoint(PointGift);
        break;
    case Command::AngelSheep:
        ForceEvent(EventContentType::EventAngelSheep);
        break;
    case Command::Mole:
        ForceEvent(EventContentType::EventMole);
        break;
    case Command::Musician:
        ForceEvent(EventContentType::EventMusician);
        break;
    case Command::Emergency:
        ForceEvent(EventContentType::EventEmergency);
        break;
    case Command::TreasureHunt:
        ForceEvent(EventContentType::EventTreasureHunt);
        break;
    case Command::WildVisitor:
        CallWildVisitor();
        break;
    // Changes nothing in the game but holds its place in the numbering; the panel still closes.
    case Command::Nothing:
        break;
    case Command::ResetStories:
        ResetStories();
        break;
    }
}
