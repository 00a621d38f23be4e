/*
 * Keeps the pen's field in step with its saved record while the screen is open. Initialize
 * rebuilds the seeds and the sheep's claims left from the last visit, then fills the empty spots
 * and places the sheep. Later changes of a seed come in through OnChangeSeedState, which writes
 * them to the record; an eaten seed is taken away there and SowSeed throws new ones from the
 * stock. The record's seed states and m_dicSeed describe the same spots, so they have to change
 * together.
 */
#include "ui/collection/CollectionSheepfold.h"

#include "data/save/DataGroupSave.h"
#include "engine/base/Random.h"
#include "engine/resources/Templates.h"
#include "game/systems/GameSystemNotice.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/screens/ManagerUI.h"
#include "shell/sound/ManagerSound.h"
#include "shell/translation/ManagerTranslate.h"
#include "ui/collection/CollectionSeed.h"
#include "ui/collection/CollectionSheep.h"
#include "ui/collection/UICollectionBuySeed.h"
#include "ui/collection/UICollectionSheep.h"

#include <algorithm>

REGISTER_COMPONENT(CollectionSheepfold);

namespace {

/// While the pen is closed, one seed leaves the field every so many seconds.
constexpr int SPEND_TIME = 60;

// Placing the sheep, in world units.
constexpr int PlacementTries = 10;
constexpr float PlacementDistance = 2.5f, FrontMargin = 0.8f;

// A seed that was chosen or half eaten at closing counts too: it is put back as Ready, and
// ReserveSavedClaims can then return it to its sheep.
bool IsGrown(CollectionSeedState state)
{
    return state == CollectionSeedState::Ready || state == CollectionSeedState::Sellected ||
           state == CollectionSeedState::Eat;
}

/// From 0 for an empty bucket to 3 for a full one.
int BucketLevel(int seeds)
{
    constexpr int Box = DataSaveCollect::SeedsPerBox;
    // Each comparison that holds adds one step: if a box held 100 seeds, 60 would give 1 + 1 + 0 =
    // 2.
    return (seeds > 0) + (seeds >= Box / 2) + (seeds >= Box * 3 / 4);
}

} // namespace

void CollectionSheepfold::OnCreate()
{
    m_buttonBuySeed->OnClick.Add({this, &CollectionSheepfold::OnClickBuySeed});
}

void CollectionSheepfold::Initialize(int mapIndex, UICollectionSheep* ui)
{
    m_data = Game::Save().GetCollectInfo(mapIndex);
    m_imageScenery->SetSprite(Sprite::Load(Format("Image/CollectionPen/scenery_{0:00}", mapIndex + 1)));
    InitializeFieldState(DateTime::Now() - m_data->m_lastCloseTime);
    // Before sowing, which could put a new seed on a spot that a sheep still remembers.
    ReserveSavedClaims();
    SowSeed();
    for (const auto& record : m_data->m_listCollectionSheep)
        CreateCollectionSheep(record, ui);
    FollowLanguage({this, &CollectionSheepfold::RefreshUI});
    ListenWhileActive(Game::Notice().NoticeBuySeedBox, this, &CollectionSheepfold::SowSeed);
}

void CollectionSheepfold::Release()
{
    m_data->SetStampCloseTime();
    DestroyNode();
}

// Seeds

void CollectionSheepfold::InitializeFieldState(TimeSpan pastTime)
{
    std::vector<int> grown;
    for (int spot = 0; spot < std::ssize(m_data->m_arraySeedPositionState); ++spot)
        if (IsGrown(m_data->m_arraySeedPositionState[spot]) && m_transformSeedPoints[spot])
            grown.push_back(spot);
    // Whole minutes away, but no more than there are grown seeds, and none if the clock has gone
    // backwards. After 150 seconds two are spent: of the grown spots 0, 2, 3 and 6, the first two
    // go.
    const auto spent = std::clamp<std::int64_t>(pastTime.WholeSeconds() / SPEND_TIME, 0, std::ssize(grown));
    grown.erase(grown.begin(), grown.begin() + spent);

    // Has to wait until the grown spots are collected above, since they are read from the states
    // that this resets. The scattered count starts anew because CreateSeedObject adds one for each
    // seed put back.
    m_data->ResetSeedState();
    m_data->ResetScatterSeed();
    for (const int spot : grown) {
        // The sheep may have eaten most of the stock meanwhile.
        if (m_data->GetTotalSeedExceptScatterSeed() <= 0)
            break;
        CreateSeedObject(spot)->EventState(CollectionSeedState::Ready);
    }
}

/// Each sheep gets back the seed that it had chosen, before any other can look for one.
void CollectionSheepfold::ReserveSavedClaims()
{
    using State = EventCollectionSheepState;
    for (const auto& sheep : m_data->m_listCollectionSheep) {
        CollectionSeed* seed = GetCollectionSeed(sheep->m_seedIndex);
        // Only a Ready seed can be claimed. Once the first sheep's event has moved it on, a second
        // record that names the same spot fails here and loses its claim.
        if (seed && m_data->m_arraySeedPositionState[seed->GetIndex()] == CollectionSeedState::Ready) {
            seed->EventState(sheep->m_eventState == State::Eat ? CollectionSeedState::Eat
                                                               : CollectionSeedState::Sellected);
            continue;
        }
        // Without its seed a sheep can't go on walking to it or eating, so it starts over from
        // Idle.
        sheep->m_seedIndex = -1;
        if (sheep->m_eventState != State::Appear)
            sheep->m_eventState = State::Idle;
    }
}

void CollectionSheepfold::SowSeed()
{
    // Fixed before the loop, since each throw enlarges m_dicSeed. With 7 seeds out and 5 in stock
    // it is min(3, 5) = 3; worked out anew each round, it would end the loop after two.
    const int count = std::min<int>(MAX_SEED - std::ssize(m_dicSeed), m_data->GetTotalSeedExceptScatterSeed());
    for (int sown = 0; sown < count; ++sown) {
        const std::vector<int> empty = GetSeedPositionListOnState(CollectionSeedState::Empty);
        if (!empty.empty())
            ThrowSeed(Random::Pick(empty));
    }
    if (count > 0)
        PlaySound(SoundSFXType::SeedScatter);
    RefreshUI();
}

CollectionSeed* CollectionSheepfold::CreateSeedObject(int index)
{
    auto* seed = ResourceLoader::LoadUISheepfoldSeed<CollectionSeed>(m_transformSeedPoints[index]);
    seed->Initialize(index, {this, &CollectionSheepfold::OnChangeSeedState});
    m_dicSeed[index] = seed;
    m_data->AddScatterSeed(1);
    return seed;
}

void CollectionSheepfold::ThrowSeed(int index)
{
    CollectionSeed* seed = CreateSeedObject(index);
    // Takes the spot at once, so that the next round of SowSeed can't pick it again. The seed's
    // own Appear event is left to the callback given to the effect.
    m_data->SetSeedState(index, CollectionSeedState::Appear);
    Templates::Instantiate<EffectSeed>("UI/Effect/EffectSeed", m_transformEffect)
        ->SetEffect(m_transformEffect->GetPosition(), seed->GetNode()->GetPosition(),
                    {seed, [seed] { seed->EventState(CollectionSeedState::Appear); }});
}

void CollectionSheepfold::OnChangeSeedState(int index, CollectionSeedState state)
{
    m_data->SetSeedState(index, state);
    if (state == CollectionSeedState::Eat_End) {
        // The removal comes first: with all 10 seeds out, SowSeed would find no room until this
        // one has left m_dicSeed.
        RemoveSeedObject(index);
        SowSeed();
    }
}

void CollectionSheepfold::RemoveSeedObject(int index)
{
    // Consumption is booked only if a seed stood here, so a second call for the same spot costs
    // nothing.
    if (CollectionSeed* seed = GetCollectionSeed(index)) {
        seed->Release();
        m_data->SetConsumeSeedWithScatterSeed(1);
    }
    m_dicSeed.erase(index);
    m_data->SetSeedState(index, CollectionSeedState::Empty);
}

std::vector<int> CollectionSheepfold::GetSeedPositionListOnState(CollectionSeedState state) const
{
    const int spotCount = std::min<int>(std::ssize(m_data->m_arraySeedPositionState), m_transformSeedPoints.Count());
    std::vector<int> spots;
    for (int spot = 0; spot < spotCount; ++spot)
        if (m_data->m_arraySeedPositionState[spot] == state)
            spots.push_back(spot);
    return spots;
}

CollectionSeed* CollectionSheepfold::GetGrownSeed() const
{
    const std::vector<int> grown = GetSeedPositionListOnState(CollectionSeedState::Ready);
    return grown.empty() ? nullptr : GetCollectionSeed(Random::Pick(grown));
}

CollectionSeed* CollectionSheepfold::GetCollectionSeed(int index) const
{
    const auto found = m_dicSeed.find(index);
    return found == m_dicSeed.end() ? nullptr : found->second.Get();
}

// Sheep

void CollectionSheepfold::CreateCollectionSheep(const std::shared_ptr<DataSaveCollectionSheep>& record,
                                                UICollectionSheep* ui)
{
    auto* sheep = ResourceLoader::LoadUISheep<CollectionSheep>(m_transformSheepField);
    const CollectionSeed* seed = GetCollectionSeed(record->m_seedIndex);
    // Done before the sheep joins m_listSheep, because RandomSheepPosition measures from the last
    // entry, which must still be the sheep before.
    sheep->GetNode()->SetPosition(seed ? CollectionSheep::PlaceToEat(*seed) : RandomSheepPosition());
    m_listSheep.emplace_back(sheep);
    sheep->Initialize({.data = record, .sheepfold = this, .screen = ui});
}

/// Away from the sheep that was placed last, if such a place is soon found.
Vec2 CollectionSheepfold::RandomSheepPosition() const
{
    const Rect area = GetMoveArea();
    Vec2 place{0};
    // If no try finds enough distance, the last place drawn is used as it is. The first sheep
    // takes its first draw.
    for (int tries = 0; tries < PlacementTries; ++tries) {
        place = {Random::Range(area.min.x, area.max.x), Random::Range(area.min.y + FrontMargin, area.max.y)};
        if (m_listSheep.empty() ||
            glm::distance(place, Vec2{m_listSheep.back()->GetNode()->GetPosition()}) >= PlacementDistance)
            break;
    }
    return place;
}

bool CollectionSheepfold::IsAnySheepTalking() const
{
    return std::ranges::any_of(m_listSheep, [](const Ref<CollectionSheep>& sheep) { return sheep->IsTalking(); });
}

/// The interface is drawn in the tree's order, so the nearer sheep must come later in it.
void CollectionSheepfold::OnLateUpdate()
{
    const auto height = [](const Ref<CollectionSheep>& sheep) { return sheep->GetNode()->GetPosition().y; };
    if (std::ranges::is_sorted(m_listSheep, std::greater{}, height))
        return;
    // Greater y is further back, so heights 2, 0.5, 1 become 2, 1, 0.5 and the last is drawn on
    // top. The sort is stable so that sheep of equal height don't keep swapping places.
    std::ranges::stable_sort(m_listSheep, std::greater{}, height);
    for (CollectionSheep* sheep : m_listSheep)
        sheep->GetNode()->SetAsLastSibling();
}

// The bucket

void CollectionSheepfold::RefreshUI()
{
    const int units = m_data->GetSeedOneBoxUnitsExceptScatterSeed();
    m_textSeedCount->SetText(
        Format("{0} : {1}", Translate("Collection_sheep04"), Translate("Collection_sheep10", units)));
    m_textSeedBoxCount->SetText(std::to_string(m_data->GetSeedBoxCountExceptScatterSeed()));
    m_imageBuySeedBucket->SetSprite(Sprite::Load(Format("Image/CollectionPen/bucket_{0}", BucketLevel(units))));
    // Shows as soon as the stock is used up, even while seeds still lie in the field.
    m_transformPushBuySeed->SetActive(m_data->GetTotalSeedExceptScatterSeed() <= 0);
}

void CollectionSheepfold::OnClickBuySeed()
{
    PlaySound(SoundSFXType::SheepFeedButton);
    OpenUI<UICollectionBuySeed>();
}
