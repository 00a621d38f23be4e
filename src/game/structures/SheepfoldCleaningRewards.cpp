/*
 * Draws what a pen's cleaning turns up, shows it, and pays it out on one tap. Prepare writes the
 * draw into the pen's save record while the cleaning runs, Reveal brings the icons into view
 * afterwards, and Collect credits the finds, starts their flights to the interface and empties the
 * record. Because the finds live in the record, Initialize can put them back when the pen is
 * loaded again. The icons and the record's list run in parallel: index i must mean the same find
 * in both until Collect clears the two together.
 */
#include "game/structures/SheepfoldCleaningRewards.h"

#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"
#include "data/tables/DataGroupItem.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "game/Game.h"
#include "game/effects/EffectCleaningRewardItem.h"
#include "game/effects/EffectsForUI.h"
#include "game/systems/GameSystemDataItems.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemInGame.h"
#include "game/systems/GameSystemPool.h"
#include "shell/screens/ManagerUI.h"
#include "shell/services/AnalyticsManager.h"
#include "shell/sound/ManagerSound.h"
#include "shell/widgets/EventTriggerOnClick.h"
#include "ui/main/UIGame.h"
#include "ui/shop/UINoticePiecesGem.h"

REGISTER_COMPONENT(SheepfoldCleaningRewards);

namespace {

/// A new player meets the finds, and gem pieces, at this pen.
constexpr int ContentOpenMapIndex = 0;
// Counted from zero: index 5 is the pen numbered 6 on screen.
constexpr int ContentOpenSheepfoldIndex = 5;
constexpr float RevealSeconds = 0.3f;
constexpr int PiecesPerIcon = 6;
constexpr float LongestPieceDelay = 0.3f;

Node* FlightLayer()
{
    return Managers::UI()->GetLayerParent(DisplayLayerType::Local_Effect);
}

Flight FlightToInventory(Vec2 start)
{
    return {
        .start = start, .target = GetUI<UIGame>()->GetInventoryPosition()->GetPosition(), .spread = Spread::Narrow()};
}

void ReportItem(ITEM_TYPE type, int index)
{
    AnalyticsManager::Instance()->GetItem(type, ITEM_PLACE_01::Reward, ITEM_PLACE_02::FarmClear, index, 1);
}

void CollectBoost(int index, Vec2 start)
{
    Game::Items().AddItemBoost(index, 1, true);
    ReportItem(ITEM_TYPE::Boost, index);
    // The item has been added by now, so an index without a table row loses only the flight.
    // CollectTimeTicket works the same way.
    if (const TableItemBoost* boost = Game::Tables().ItemInfo().GetItemBoostInfo(index))
        Game::Pool().GetEffectItemBoostForUI(FlightLayer())->SetEffect(boost->icon, FlightToInventory(start));
}

void CollectTimeTicket(int index, Vec2 start)
{
    Game::Items().AddItemTimeTicket(index, 1, true);
    ReportItem(ITEM_TYPE::TimeTicket, index);
    if (const TableItemTimeTicket* ticket = Game::Tables().ItemInfo().GetItemTimeTicketInfo(index))
        Game::Pool().GetEffectItemTimeTicketForUI(FlightLayer())->SetEffect(ticket->time, FlightToInventory(start));
}

/// The gem-repair box stays open while any pen's pieces are on their way to it.
void CountPieceFlights(int change)
{
    // The count is shared by the pens and changes even with no game screen to tell, so that each
    // +1 keeps its -1. With two pens collecting it goes 1, 2, 1, 0, and the box closes only at 0.
    Game::InGame().m_piecesGemEffectCount += change;
    if (UIGame* screen = GetUI<UIGame>())
        screen->SetGemRepairBoxIconState(Game::InGame().m_piecesGemEffectCount > 0);
}

void CollectGemPieces(int pieces, Vec2 start)
{
    Game::Wallet().AddGemPieces(pieces);
    AnalyticsManager::Instance()->GetResource(RESOURCE_TYPE::Farm, ITEM_ID::FarmClear, CURRENCY::GemPiece,
                                              static_cast<float>(pieces));
    const Vec2 box = GetUI<UIGame>()->GetGemRepairPosition()->GetPosition();
    // Rounds down: 20 pieces send 3 icons, and fewer than 6 send none. The wallet has been given
    // the full number either way.
    const int iconCount = pieces / PiecesPerIcon;
    for (int i = 1; i <= iconCount; ++i) {
        Flight flight{
            .start = start, .target = box, .spread = Spread::Narrow(), .delay = Random::Range(0.0f, LongestPieceDelay)};
        // Only the last icon is counted, one for the whole batch. It gets the longest delay, so no
        // other icon of the batch starts after it, and its landing takes the count back down.
        if (i == iconCount) {
            CountPieceFlights(1);
            flight.delay = LongestPieceDelay;
            flight.onEnd = {&Game::InGame(), [] { CountPieceFlights(-1); }};
        }
        Game::Pool().GetEffectPieceGemForUI(FlightLayer())->SetEffect(std::move(flight));
    }
}

void IntroduceGemPieces()
{
    // Shown once per save. The same flag makes MayHaveFinds true for every pen on every map from
    // then on.
    if (Game::Save().GetOpenContentState(OpenContentType::RepairGemShopGuide))
        return;
    Game::Save().SetOpenContentState(OpenContentType::RepairGemShopGuide, true);
    OpenUI<UINoticePiecesGem>();
}

} // namespace

void SheepfoldCleaningRewards::Initialize(std::shared_ptr<DataSaveSheepfold> data)
{
    m_data = std::move(data);
    GetNode()->GetComponent<EventTriggerOnClick>()->AddListener({this, &SheepfoldCleaningRewards::Collect});
    // A cleaning that was cut short runs again, and reveals the finds at its end.
    const bool isRevealed = m_data->m_eventState != EventSheepfoldState::Cleaning;
    // Finds of a finished cleaning are shown at once. For an unfinished one the icons are made but
    // stay hidden until Reveal, and Prepare will not make them again.
    CreateIcons(isRevealed);
    SetCollectable(isRevealed && !m_icons.empty());
}

bool SheepfoldCleaningRewards::MayHaveFinds() const
{
    // Until the guide has been shown, only map 0 from pen index 5 on can have finds: index 4 has
    // none, while 5 and 6 may.
    const bool isOpen = Game::Save().GetOpenContentState(OpenContentType::RepairGemShopGuide) ||
                        (m_data->m_mapIndex == ContentOpenMapIndex && m_data->m_index >= ContentOpenSheepfoldIndex);
    Log::Debug("[FirstCleaningOpenCondition] {0} / mapindex {1} == ContentOpenMapIndex {2} / sheepfoldIndex {3} == "
               "ContentOpenSheepfoldIndex {4}",
               isOpen, m_data->m_mapIndex, ContentOpenMapIndex, m_data->m_index, ContentOpenSheepfoldIndex);
    return isOpen;
}

void SheepfoldCleaningRewards::Prepare()
{
    // A list that exists has been drawn already, and Initialize has made its icons. Going on would
    // draw a second time and double both.
    if (!m_data->m_listCleaningReward.IsNone())
        return;
    auto& finds = m_data->GetCleaningRewardData();
    if (MayHaveFinds())
        for (const auto& find : Game::Tables().ItemInfo().GetSheepfoldCleanRandomReward(m_data->m_index))
            finds.push_back(std::make_shared<DataSaveSheepfoldCleanReward>(find));
    CreateIcons(false);
}

void SheepfoldCleaningRewards::CreateIcons(bool isShown)
{
    for (const auto& find : m_data->m_listCleaningReward) {
        const bool isPieces = find->m_type == SheepfoldCleaningRewardType::PieceGem;
        EffectCleaningRewardItem* icon = Game::Pool().GetEffectCleaningRewardItem(m_transformItem);
        // The second and third arguments exclude each other, with -1 for the unused one: 12 gem
        // pieces pass (-1, 12), a boost of index 3 passes (3, -1).
        icon->SetData(find->m_type, isPieces ? -1 : find->m_value, isPieces ? find->m_value : -1,
                      isShown ? "Idle" : "Appear");
        if (isShown)
            icon->ShowEffect("Idle");
        m_icons.emplace_back(icon);
    }
}

Routine SheepfoldCleaningRewards::Reveal()
{
    if (m_icons.empty())
        co_return;
    PlaySound(SoundSFXType::TransformComplete);
    for (std::size_t i = 0; i < m_icons.size(); ++i) {
        m_icons[i]->ShowEffect("Appear");
        co_await Seconds(RevealSeconds);
        // Checked after the wait, so the icon has had its 0.3 seconds before the notice opens over
        // it.
        if (m_data->m_listCleaningReward.at(i)->m_type == SheepfoldCleaningRewardType::PieceGem)
            IntroduceGemPieces();
    }
    // Comes last because a tap empties m_icons and the record, which the loop above still reads
    // between its waits.
    SetCollectable(true);
}

void SheepfoldCleaningRewards::SetCollectable(bool isCollectable)
{
    GetNode()->GetComponent<EventTriggerOnClick>()->SetCollider(isCollectable);
}

void SheepfoldCleaningRewards::Collect()
{
    // Closed first, so that a second tap cannot pay the same finds again.
    SetCollectable(false);
    for (std::size_t i = 0; i < m_icons.size(); ++i) {
        const DataSaveSheepfoldCleanReward& find = *m_data->m_listCleaningReward.at(i);
        // The icon floats in the farm's layer but the flight is drawn in the interface's, so the
        // start has to be converted while the icon is still in place.
        const Vec2 start = ConvertBetweenLayers(m_icons[i]->GetNode()->GetPosition(), Layer::Farm, Layer::Interface);
        if (find.m_type == SheepfoldCleaningRewardType::BoostItem)
            CollectBoost(find.m_value, start);
        else if (find.m_type == SheepfoldCleaningRewardType::TimeTicketItem)
            CollectTimeTicket(find.m_value, start);
        else
            CollectGemPieces(find.m_value, start);
    }
    // Must follow the loop, where `find` refers into this list.
    m_data->RemoveCleaningRewardData();
    // The exchange leaves m_icons empty before the first icon is hidden.
    for (EffectCleaningRewardItem* icon : std::exchange(m_icons, {}))
        icon->HideEffect();
}
