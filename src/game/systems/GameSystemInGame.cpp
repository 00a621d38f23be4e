/*
 * Builds the farm scene from the saved records, extends it as pens and wastelands open, and works
 * out the camera's range. The structures come from the maker, which also keeps the lists searched
 * here. Pens run downward in groups, with the wild visitors' clearing between the last two groups.
 * When pens are added the order matters: create them, lay out the groups, place the wastelands
 * below, then update the camera limit.
 */
#include "game/systems/GameSystemInGame.h"

#include "data/ManagerData.h"
#include "engine/base/Log.h"
#include "game/structures/StructureSheepfold.h"
#include "game/structures/StructureWasteland.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataFarm.h"
#include "game/systems/GameSystemDataWallet.h"
#include "game/systems/GameSystemMaker.h"
#include "game/systems/GameSystemRoot.h"
#include "game/systems/MoveCamera.h"
#include "shell/screens/ManagerUI.h"
#include "ui/rewards/UIWastelandReward.h"
#include "ui/units/UINewSheep.h"

#include <ranges>

namespace {

constexpr int GroupSize = DataGroupSheepfold::SheepfoldsPerWasteland;
constexpr int LastPen = GameSystemData::MaxSheepfold - 1;

// Null entries are skipped before the test runs, so the test may take a reference.
template <class T, class Test>
T* FindLast(const std::vector<Ref<T>>& list, Test test)
{
    for (T* object : std::views::reverse(list))
        if (object && test(*object))
            return object;
    return nullptr;
}

float HeightOf(const Component& object)
{
    return object.GetNode()->GetPosition().y;
}

// With no popup the callback runs at once, because the new pens wait for it to start.
void IntroduceSheep(int sheep, const Callback<>& onClose)
{
    auto* popup = OpenUI<UINewSheep>();
    if (!popup) {
        onClose();
        return;
    }
    popup->SetSheepData(sheep);
    popup->AddOnClose(onClose);
}

} // namespace

void GameSystemInGame::Initialize()
{
    Log::Debug("[GameSystemInGame] Initialize");
    CreateSceneObject();
}

void GameSystemInGame::CreateSceneObject()
{
    GameSystemDataFarm& data = Game::Farm();
    Game::Maker().CreateFactory(data.GetFactoryData());
    for (const auto& pen : data.GetAllSheepfoldData())
        Game::Maker().CreateSheepfold(pen);
    // Comes before the wastelands, because they are placed by distance from the last pen, which
    // this may move.
    RelocationForWildArea();
    for (const auto& wasteland : data.GetAllWastelandData())
        if (wasteland->m_eventState != EventWastelandState::Open)
            Game::Maker().CreateWasteland(wasteland);
    UpdateCameraLimit();
}

// Offers what follows the pen: the next pen if the list has one, otherwise the wasteland after the
// pen's own.
void GameSystemInGame::CreateNextSheepfolds(int index)
{
    const StructureSheepfold* pen = GetSheepfold(index);
    if (!pen)
        return;
    if (StructureSheepfold* next = GetSheepfold(index + 1))
        next->EventState(EventSheepfoldState::Lock);
    else if (StructureWasteland* land = Game::Maker().GetWasteland(pen->GetData()->m_wastelandIndex + 1))
        land->EventState(EventWastelandState::Lock);

    Game::Farm().SetOpenEnableNextMap(index);
    Game::Wallet().GetMapProductPerSecond();
    // The first pen needs no camera move. In groups of three, pen 5 gives 5 % 3 = 2 and counts as
    // the last of its group.
    if (index > 0)
        MoveToNewSheepfold(pen->GetNode()->GetPosition(), index % GroupSize == GroupSize - 1);
    UpdateCameraLimit();
}

void GameSystemInGame::CreateNextWasteland(int index)
{
    ProcessOpenWasteland(index);
    UpdateCameraLimit();
}

void GameSystemInGame::ProcessOpenWasteland(int index)
{
    const Pens pens = CreateGroupSheepfold();
    RelocationForWildArea();
    // This wasteland was placed from the old last pen. The new group now takes up that space, so
    // it moves to below the new last pen.
    if (const StructureWasteland* next = Game::Maker().GetWasteland(index + 1)) {
        const Vec3 below{0, GameSystemMaker::DISTANCE_WASTELAND, 0};
        next->GetNode()->SetLocalPosition(GetLastSheepfold()->GetNode()->GetLocalPosition() - below);
    }
    // Two wastelands lie ahead for as long as the farm has that many left.
    if (index + 2 < GameSystemData::MaxWasteland)
        if (auto* land = Game::Maker().CreateWasteland(Game::Farm().CreateWastelandData(EventWastelandState::Close)))
            land->OnGameStart();

    ShowWastelandReward(index, pens);
    MoveToNewSheepfold(pens.front()->GetNode()->GetPosition(), false);
}

GameSystemInGame::Pens GameSystemInGame::CreateGroupSheepfold()
{
    Pens pens;
    for (const auto& record : Game::Farm().CreateGroupSheepfoldData())
        pens.emplace_back(Game::Maker().CreateSheepfold(record));
    return pens;
}

// The new pens start working only once the popups have been closed.
void GameSystemInGame::ShowWastelandReward(int wastelandIndex, const Pens& newPens)
{
    const int sheep = Game::Farm().GetWastelandSheep(wastelandIndex);
    const bool isNewSheep = Game::Farm().CollectSheep(sheep);
    // The list is copied into the callback, since the caller's own is gone by the time a popup
    // closes.
    const Callback<> startPens{this, [newPens] {
                                   for (StructureSheepfold* pen : newPens)
                                       if (pen)
                                           pen->OnGameStart();
                               }};
    // For a new sheep the chain is reward popup, sheep popup, pens; for a known one the sheep
    // popup drops out.
    const Callback<> onClose =
        isNewSheep ? Callback<>{this, [sheep, startPens] { IntroduceSheep(sheep, startPens); }} : startPens;
    const TableRewardWasteland* reward =
        Game::Tables().ItemInfo().GetRewardWastedlandInfo(Game::Farm().GetWastelandReward(wastelandIndex));
    if (auto* popup = OpenUI<UIWastelandReward>())
        popup->SetData(wastelandIndex, reward, onClose);
    else
        onClose();
}

void GameSystemInGame::RelocationForWildArea()
{
    // The size is cast before the subtraction, so an empty list gives -1 / 3 = 0 and returns below
    // instead of wrapping round. With nine pens in groups of three, 8 / 3 = 2 and the last group
    // starts at pen 6.
    const int lastGroup = (static_cast<int>(Game::Maker().GetTotalListSheepfold().size()) - 1) / GroupSize;
    if (lastGroup < 1)
        return;
    const int first = lastGroup * GroupSize;
    // The group before may still lie below an earlier clearing, so it closes up to the ordinary
    // gap. It must move before its last pen is measured for the new clearing.
    if (lastGroup > 1)
        LayOutGroup(first - GroupSize, GameSystemMaker::DISTANCE_WASTELAND);

    m_positionWildAnimalArea = GetSheepfold(first - 1)->GetNode()->GetPosition() +
                               Vec3{1.5f, -GameSystemMaker::DISTANCE_WILDSHEEP_AREA / 2, 0};
    Node* clearing = Game::Root().GetRoot(GameSystemRoot::GameRootType::WildAreaControl);
    clearing->SetPosition(m_positionWildAnimalArea + Vec3{0, 0, 5});
    clearing->SetActive(true);
    LayOutGroup(first, GameSystemMaker::DISTANCE_WILDSHEEP_AREA);
}

// Works from the top down, because each pen is placed from the one above it; firstIndex must be at
// least 1. With pen 5 at y -20 and a gap of 6, pens 6 to 8 land at -26, -28.62 and -31.24.
void GameSystemInGame::LayOutGroup(int firstIndex, float gapAbove)
{
    for (int index = firstIndex; index < firstIndex + GroupSize && GetSheepfold(index); ++index) {
        const Vec2 above = GetSheepfold(index - 1)->GetNode()->GetLocalPosition();
        const float gap = index == firstIndex ? gapAbove : GameSystemMaker::DISTANCE_SHEEPFOLD;
        GetSheepfold(index)->GetNode()->SetLocalPosition(above - Vec2{0, gap});
    }
}

// Only a pen that opens at the very foot of the screen draws the camera after it.
void GameSystemInGame::MoveToNewSheepfold(Vec3 position, bool isLast)
{
    constexpr float FootHeight = 51.75f;
    constexpr float LiftShare = 0.34375f;
    if (!Game::Root().CheckOnVisableScreenHeight(position, FootHeight, 1))
        return;
    const View view = View::Of(Layer::Farm);
    // On a canvas 1920 units high the lift is 660. The last pen of a group gets none, and the
    // camera aims straight at its height.
    const Vec2 lift{0, isLast ? 0 : view.canvasSize.y * LiftShare};
    const Vec2 target = view.ScreenToWorld(view.WorldToScreen({0, position.y}) + lift);
    Game::Root().GetMoveCamera()->ShortMoveToWorldPosition({target, 0});
}

void GameSystemInGame::UpdateCameraLimit()
{
    Game::Root().GetMoveCamera()->SetLimitPoistion(GetLimitCameraPosition());
}

// A pen on offer already counts as reached. The first pen stands in when all are closed, so a farm
// without pens is what gives null.
StructureSheepfold* GameSystemInGame::GetLastReachedSheepfold() const
{
    StructureSheepfold* pen = FindLast(Game::Maker().GetTotalListSheepfold(), [](const StructureSheepfold& pen) {
        return pen.GetSheepfoldState() != EventSheepfoldState::Close;
    });
    return pen ? pen : GetSheepfold(0);
}

Vec3 GameSystemInGame::GetLimitCameraPosition() const
{
    const StructureSheepfold* reached = GetLastReachedSheepfold();
    if (!reached)
        return Vec3{0};
    // Integer division finds the group's first pen: for pen 7 in groups of three, 7 / 3 * 3 = 6.
    const int first = reached->Index() / GroupSize * GroupSize;
    const bool isLastGroup = first + GroupSize > LastPen;
    return {0, HeightOf(*GetSheepfold(first)) - (isLastGroup ? 8 : 12), 0};
}

Vec3 GameSystemInGame::GetBottomCameraPosition() const
{
    if (const StructureWasteland* wasteland = GetLastOpenWasteLand())
        return {0, HeightOf(*wasteland) + 2.26f, 0};
    const StructureSheepfold* pen = GetLastReachedSheepfold();
    if (!pen)
        return Vec3{0};
    const bool showsArtist = pen->Index() == LastPen && Game::Maker().CheckEventArtistUnit();
    return {0, HeightOf(*pen) + (showsArtist ? -3.54f : 4), 0};
}

// The start shares the clearing's height and depth, so visitors come in level with it. Both stay
// zero until a second group of pens has been laid out.
Vec3 GameSystemInGame::GetWildAnimalAreaStartPosition() const
{
    const float offScreen = View::Of(Layer::Farm).ViewportToWorld({1.2f, 0}).x;
    return {offScreen, m_positionWildAnimalArea.y, m_positionWildAnimalArea.z};
}

StructureSheepfold* GameSystemInGame::GetSheepfold(int index) const
{
    return Game::Maker().GetSheepfold(index);
}

StructureSheepfold* GameSystemInGame::GetLastSheepfold() const
{
    return FindLast(Game::Maker().GetTotalListSheepfold(), [](const auto&) { return true; });
}

// Unlike the last reached pen, one that is on offer or being cleaned does not count.
StructureSheepfold* GameSystemInGame::GetLastOpenSheepfold() const
{
    return FindLast(Game::Maker().GetTotalListSheepfold(), [](const StructureSheepfold& pen) {
        using enum EventSheepfoldState;
        const EventSheepfoldState state = pen.GetSheepfoldState();
        return state != Close && state != Lock && state != Cleaning;
    });
}

int GameSystemInGame::GetLastOpenSheepfoldIndex(bool excludeAppearState) const
{
    return Game::Save().GetLastOpenSheepfoldIndex(Game::Data().GetMapIndex(), excludeAppearState);
}

// listIndex is a place in the list, not the wasteland's own index: open wastelands get no
// structure on loading, so the two can differ.
StructureWasteland* GameSystemInGame::GetWastelandByListIndex(int listIndex) const
{
    const auto& wastelands = Game::Maker().GetTotalListWasteland();
    return listIndex >= 0 && listIndex < std::ssize(wastelands) ? wastelands[listIndex].Get() : nullptr;
}

StructureWasteland* GameSystemInGame::GetLastOpenWasteLand() const
{
    return FindLast(Game::Maker().GetTotalListWasteland(), [](const StructureWasteland& wasteland) {
        return wasteland.GetWastelandState() != EventWastelandState::Close && !wasteland.isOpen();
    });
}

StructureWasteland* GameSystemInGame::GetLastWastedLand() const
{
    return FindLast(Game::Maker().GetTotalListWasteland(), [](const auto&) { return true; });
}

bool GameSystemInGame::CheckSheepfoldHasProductWool() const
{
    return std::ranges::any_of(Game::Maker().GetTotalListSheepfold(), [](const StructureSheepfold* pen) {
        return pen->isOpen() && pen->GetStorageWool() > 0;
    });
}
