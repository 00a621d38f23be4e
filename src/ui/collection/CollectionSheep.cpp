/*
 * Runs one sheep of the collection pen: it appears, wanders, walks to a grown seed, eats it, gains
 * experience and looks for the next. Each stage is a routine that starts the next one, with
 * EventFind as the hub that chooses between a seed and idling. The stage and the seed's index live
 * in m_data, from which Resume picks up again when the sheep is set up anew. Idle talk runs in a
 * routine of its own beside these stages, and tapping the heart sends affection to the screen
 * independently of them.
 */
#include "ui/collection/CollectionSheep.h"

#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"
#include "data/tables/DataGroupSheep.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "game/effects/EffectsForUI.h"
#include "game/systems/GameSystemNotice.h"
#include "game/systems/GameSystemPool.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/sound/ManagerSound.h"
#include "ui/collection/CollectionSeed.h"
#include "ui/collection/CollectionSheepfold.h"
#include "ui/collection/UICollectionSheep.h"
#include "ui/units/SheepUI.h"

#include <algorithm>
#include <array>
#include <numbers>

REGISTER_COMPONENT(CollectionSheep);

namespace {

using State = EventCollectionSheepState;

/// World units a second.
constexpr float SheepSpeed = 2 * std::numbers::sqrt3_v<float> / 3;
constexpr float WanderReach = 0.8f;
constexpr float MaxFirstRestSeconds = 10, MaxRestSeconds = 5;
constexpr Vec2 MouthOffset{-0.5f, 0};
constexpr double SecondsUntilBleat = 1.225, SecondsAfterBleat = 1, SecondsBetweenBleats = 0.3;
constexpr Spread HeartSpread{-1, 1, 0.2f, 1};

constexpr std::array IdleLines{"Collection_sheep00", "Collection_sheep01", "Collection_sheep02", "Collection_sheep03"};
constexpr int TalkPercent = 50;
constexpr float MinSecondsToTalk = 0.5f, MaxSecondsToTalk = 3, TalkSeconds = 2, SecondsAfterTalk = 0.5f;
constexpr int MinSilence = 5, MaxSilence = 10;

const TableCollectionSheep& SeedTraining()
{
    return Game::Tables().SheepInfo().GetCollectionSheepInfo(CollectionSheepTrainingType::Seed);
}

} // namespace

void CollectionSheep::Initialize(const Setup& setup)
{
    m_data = setup.data;
    m_collectionSheepfold = setup.sheepfold;
    m_UICollection = setup.screen;
    m_index = m_data->m_id;
    m_unitType = GameUnitType::Collection_Sheep;
    LoadModelSheep();

    ExposeToClips("RefreshAffecion", {this, &CollectionSheep::RefreshAffecion});
    m_unitDrag->Initialize(GetNode());
    m_unitDrag->EventDrag.Add({this, &CollectionSheep::OnDragEvent});
    m_clickAffection->OnDown.Add({this, [this](const PointerEvent&) { OnPointerDown(); }});

    // A heart that was still in the air when the screen closed.
    if (m_data->GetTransferAffection() > 0)
        DeliverAffection(m_data->GetTransferAffection());
    RefreshAffecion();
    // OnPointerDown accepts a tap on the heart only while "Idle" is playing, so this also decides
    // whether it can be collected.
    m_animatorAffection->Play(m_data->GetAffection() > 0 ? "Idle" : "None");
    RefreshExpGauge();
    // Comes last, because the stages need the model, the sheepfold and the data set above.
    Resume();
}

void CollectionSheep::LoadModelSheep()
{
    m_animatorSheep = ResourceLoader::LoadUISheepAnimation(static_cast<SheepType>(m_data->m_unitIndex), m_root);
    const TableSheep* kind = Game::Tables().SheepInfo().GetSheepInfo(m_data->m_unitIndex);
    if (m_animatorSheep && kind)
        m_animatorSheep->GetNode()->SetScale(kind->GetSizeScale());
}

Vec2 CollectionSheep::PlaceToEat(const CollectionSeed& seed)
{
    // The mouth is half a unit to the left of the sheep's position, so for a seed at (2, 1) the
    // sheep stands at (2.5, 1).
    return Vec2{seed.GetNode()->GetPosition()} - MouthOffset;
}

// States

void CollectionSheep::Resume()
{
    // A sheep that was on its way to a seed has no case of its own: EventFind starts the walk
    // again with the seed stored in m_data.
    if (m_data->m_eventState == State::Appear)
        SingleStartRoutine(Appear());
    else if (m_data->m_eventState == State::Eat)
        SingleStartRoutine(Eat());
    else
        EventFind();
}

Routine CollectionSheep::Appear()
{
    m_base->SetActive(false);
    // Changed at the start and not at the end, so that a sheep set up again halfway through does
    // not appear a second time.
    m_data->m_eventState = State::Idle;
    Game::Notice().NoticeChangeAlertCollectSheep.SendEventNotice();
    SetSheepAnimation("Appear");
    PlaySound(SoundSFXType::SheepBirth);
    co_await Seconds(SecondsUntilBleat);
    PlaySound(SoundSFXType::SheepCrying);
    co_await Seconds(SecondsAfterBleat);
    m_imageNew->SetActive(true);
    EventFind();
}

/// Goes for its own seed, or for any that is free. With neither it idles.
void CollectionSheep::EventFind()
{
    m_base->SetActive(true);
    CollectionSeed* seed = GetSelectedSeed() ? GetSelectedSeed() : m_collectionSheepfold->GetGrownSeed();
    if (!seed) {
        EventIdle();
        return;
    }
    HideMessageBox();
    seed->EventState(CollectionSeedState::Sellected);
    m_data->m_eventState = State::Find;
    // MoveToSeed and Eat find the seed through this index, so it must be set before the walk
    // starts.
    m_data->m_seedIndex = seed->GetIndex();
    SingleStartRoutine(MoveToSeed());
}

void CollectionSheep::EventIdle()
{
    m_data->m_eventState = State::Idle;
    SetSheepAnimation("Idle_Full");
    // EventIdle can come round again while the talk is still running, and a second routine would
    // use the same bubble.
    if (!m_routineMessage.IsRunning())
        m_routineMessage = StartRoutine(ShowRandomIdleMessage());
    SingleStartRoutine(Wander());
}

Routine CollectionSheep::Wander()
{
    co_await Seconds(Random::Range(0.0f, MaxFirstRestSeconds));
    co_await WalkTo(GetRandomPosition(WanderReach));
    // Looked at only after a walk: a seed that ripens during a rest is noticed once the walk after
    // it has ended.
    while (!m_collectionSheepfold->CheckGrownSeeds()) {
        SetSheepAnimation("Idle_Full");
        co_await Seconds(Random::Range(0.0f, MaxRestSeconds));
        co_await WalkTo(GetRandomPosition(WanderReach));
    }
    EventFind();
}

Routine CollectionSheep::MoveToSeed()
{
    co_await NextFrame();
    co_await WalkTo(PlaceToEat(*GetSelectedSeed()));
    GetSelectedSeed()->EventState(CollectionSeedState::Eat);
    m_data->m_eventState = State::Eat;
    // Stores when the meal ends and not how long it has lasted, so Eat can work out the remainder
    // after an interruption.
    m_data->SetStampEatTime(SeedTraining().training_time);
    SingleStartRoutine(Eat());
}

Routine CollectionSheep::Eat()
{
    // Faces left, toward the seed, which also holds when Eat is resumed without a walk before it.
    SetSheepDirection(true);
    if (m_animatorSheep)
        SheepUI::PlayGrazing(*m_animatorSheep);
    // A clock that was set back must not make the meal endless.
    const double secondsLeft = (m_data->m_timeStamp - DateTime::Now()).TotalSeconds();
    // With a training time of 60, a stamp 20 s ahead waits 20 s and one already past waits 0. If
    // the clock went back an hour, the wait is 60 s.
    co_await Seconds(std::clamp<double>(secondsLeft, 0, SeedTraining().training_time));

    CollectionSeed* seed = GetSelectedSeed();
    // Given up before EventExpUp, whose EventFind would otherwise choose the eaten seed again. The
    // pointer is fetched first, since it is looked up by this index.
    m_data->m_seedIndex = -1;
    seed->EventState(CollectionSeedState::Eat_End);
    EventExpUp(SeedTraining().exp);
}

void CollectionSheep::EventExpUp(int exp)
{
    m_data->m_eventState = State::Idle;
    if (Game::Save().SetCollectionSheepExp(m_data->m_mapIndex, m_data->m_unitIndex, m_data->m_id, exp))
        m_animatorAffection->Play("Increase");
    RefreshExpGauge();
    // A sheep still held when its meal ends only idles. Letting go of it calls EventFind through
    // OnDragEvent.
    if (m_isDrag)
        SetSheepAnimation("Idle_Full");
    else
        EventFind();
}

void CollectionSheep::OnDragEvent(bool isDrag)
{
    // Noted even during a meal, which the drag does not interrupt, because EventExpUp asks for it
    // at the end.
    m_isDrag = isDrag;
    if (m_data->m_eventState == State::Eat)
        return;
    if (isDrag) {
        // A walk left running would go on setting the position against the drag.
        m_routine.Stop();
        SetSheepAnimation("Idle_Full");
    } else {
        HideMessageBox();
        EventFind();
    }
}

// Moving

/// In real time, whatever the farm's speed.
Routine CollectionSheep::WalkTo(Vec2 target)
{
    const Vec2 start = GetNode()->GetPosition();
    const float seconds = glm::distance(start, target) / SheepSpeed;
    SetSheepDirection(target.x <= start.x);
    SetSheepAnimation("Move_Cut");
    // A walk of 0.8 units takes about 0.69 s. When the target is the starting point, `seconds` is
    // 0 and the loop is skipped, so nothing is divided by it.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::UnscaledDeltaTime()) {
        GetNode()->SetPosition(glm::mix(start, target, elapsed / seconds));
        co_await NextFrame();
    }
    // The loop ends short of the full way, and this puts the sheep exactly on the target.
    GetNode()->SetPosition(target);
}

Vec2 CollectionSheep::GetRandomPosition(float offset) const
{
    const Rect area = m_collectionSheepfold->GetMoveArea();
    const Vec2 here = GetNode()->GetPosition();
    // The reach is cut off at the edges of the field: at x = 2.5 in a field that ends at 3, an
    // offset of 0.8 gives 1.7 to 3.
    const Vec2 least = glm::max(area.min, here - offset);
    const Vec2 most = glm::min(area.max, here + offset);
    return {Random::Range(least.x, most.x), Random::Range(least.y, most.y)};
}

CollectionSeed* CollectionSheep::GetSelectedSeed() const
{
    return m_collectionSheepfold->GetCollectionSeed(m_data->m_seedIndex);
}

void CollectionSheep::SetSheepAnimation(std::string_view state)
{
    if (m_animatorSheep)
        m_animatorSheep->Play(state);
}

// The heart

void CollectionSheep::OnPointerDown()
{
    if (!m_routineBleat.IsRunning()) {
        PlaySound(SoundSFXType::SheepCrying);
        // A timer with nothing to do at its end. While it runs, further taps make no sound, but
        // they can still collect the heart.
        m_routineBleat = After(SecondsBetweenBleats, {});
    }
    // A tap during "Increase", or after the heart has been taken, sends nothing.
    if (m_data->GetAffection() <= 0 || !m_animatorAffection->IsPlaying("Idle"))
        return;
    // These points remain in transfer until DeliverAffection. If the screen closes before the
    // heart lands, or the pool gives no heart, the next Initialize delivers them.
    const int points = m_data->TransferAffection();
    m_animatorAffection->Play("None");
    RefreshAffecion();
    if (EffectAffectionForUI* heart = Game::Pool().GetEffectAffectionForUI(m_UICollection->GetEffectParent()))
        heart->SetEffect({.start = m_clickAffection->GetNode()->GetPosition(),
                          .target = m_UICollection->GetAffectionTransform()->GetPosition(),
                          .spread = HeartSpread,
                          .onImpact = {this, [this, points] { DeliverAffection(points); }}});
}

void CollectionSheep::DeliverAffection(int points)
{
    // Subtracts only this heart's points, since another heart may still be in the air: with 5 and
    // 3 under way, the first landing leaves 3.
    m_data->m_transferAffection -= points;
    m_UICollection->AddAffection(points);
}

void CollectionSheep::RefreshAffecion()
{
    m_textAffectionCount->SetText(std::to_string(m_data->GetAffection()));
    m_clickAffection->SetActive(m_data->GetAffection() > 0);
}

void CollectionSheep::RefreshExpGauge()
{
    m_gaugeExp->SetValue(static_cast<float>(m_data->m_exp) / SeedTraining().require_exp);
}

// Talking

Routine CollectionSheep::ShowRandomIdleMessage()
{
    // Has no end of its own. HideMessageBox stops it when the sheep sets off for a seed or is let
    // go after a drag.
    while (true) {
        if (Random::Range(0, 100) < TalkPercent) {
            // The wait comes before the check, so a sheep that began to talk in the meantime is
            // taken into account.
            co_await Seconds(Random::Range(MinSecondsToTalk, MaxSecondsToTalk));
            // Sheep take turns, so that their bubbles never cover one another.
            if (!m_collectionSheepfold->IsAnySheepTalking()) {
                Say(Random::Pick(IdleLines));
                co_await Seconds(TalkSeconds);
                m_messageBox->Hide();
                co_await Seconds(SecondsAfterTalk);
            }
        }
        co_await Seconds(Random::Range(MinSilence, MaxSilence));
    }
}

void CollectionSheep::Say(std::string_view key)
{
    // The bubble leans toward the middle of the field, so that the frame does not cut it off, and rises over a heart.
    constexpr float Lean = 0.27f, HeartHeight = 52;
    Node* bubble = m_messageBox->GetNode();
    // Remembered once, because the position is overwritten below. Read afresh each time, it would
    // add the heart's 52 again at every line spoken over a heart.
    if (!m_bubbleHeight)
        m_bubbleHeight = bubble->GetLocalPosition().y;
    const float height = *m_bubbleHeight + (m_clickAffection->GetNode()->IsActiveSelf() ? HeartHeight : 0);
    // A sheep at x = 100 gets its bubble at -27, and one at -100 gets it at 27.
    bubble->SetLocalPosition(Vec2{-Lean * GetNode()->GetLocalPosition().x, height});
    m_messageBox->Show(key);
}

void CollectionSheep::HideMessageBox()
{
    // Stopped before hiding, or the routine could bring the bubble back later.
    m_routineMessage.Stop();
    m_messageBox->Hide();
}
