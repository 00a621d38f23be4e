/*
 * Runs a cycle of random events: a timer fires, an event is drawn, checked, marked active and
 * staged, and a notice tells the rest of the game. The cycle goes on when an off notice clears the
 * active flag, which sets the next timer. If a firing leaves no event active, the timer is set
 * again at once. Pens, end times and the emergency's volumes are held here for the event's
 * characters and screens to read.
 */
#include "game/contents/ContentGameEvent.h"

#include "data/ManagerData.h"
#include "data/tables/DataGroupContents.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/structures/StructureSheepfold.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataProgress.h"
#include "game/systems/GameSystemInGame.h"
#include "game/systems/GameSystemMaker.h"
#include "game/systems/GameSystemNotice.h"
#include "game/systems/GameSystemRoot.h"
#include "game/systems/GameSystemTimer.h"
#include "game/units/events/Musicians.h"
#include "shell/screens/ManagerUI.h"
#include "shell/services/AnalyticsManager.h"
#include "ui/events/UIEventAngelSheep.h"
#include "ui/events/UIEventTreasureHunt.h"

namespace {

// Stands in the musician_chorus column for a musician who plays alone.
constexpr int NoChorus = -1;
constexpr float ChorusDistance = 0.55f;
constexpr float SecondsBetweenMusicians = 0.6f;

void ReportStart(EVENT_CATEGORY category)
{
    AnalyticsManager::Instance()->EventState(category, EVENT_RESULT::Start);
}

/// From now on the event takes part in the draw, if the farm has come far enough for it.
void Unlock(EventContentType type, OpenContentType flag)
{
    if (Game::Progress().CheckOpenEventContent(type))
        Game::Save().SetOpenContentState(flag, true);
}

/// Has any open pen host the event, and returns its index.
int SendToRandomPen(EventContentType type)
{
    // The index is returned even if no pen is found for it, so later lookups through PenNode can
    // still give null.
    const int index = Random::Range(0, Game::InGame().GetLastOpenSheepfoldIndex() + 1);
    if (StructureSheepfold* pen = Game::InGame().GetSheepfold(index))
        pen->EventState(EventSheepfoldState::Event, {type});
    return index;
}

Node* PenNode(int index)
{
    const StructureSheepfold* pen = Game::InGame().GetSheepfold(index);
    return pen ? pen->GetNode() : nullptr;
}

template <class Musician>
void SendOnStage(int type, float x)
{
    Node* stage = Game::Root().GetRoot(GameSystemRoot::GameRootType::EventRoot);
    if (auto* musician = Game::Maker().CreateEventMusician<Musician>(stage))
        musician->Initialize({.type = static_cast<EventMusicianType>(type), .place = Vec3{x, 0, 0}});
}

} // namespace

void ContentGameEvent::Initialize()
{
    m_musicianInfo = Game::Tables().ContentsInfo().GetEventMusicianInfo(Game::Data().GetMapIndex());
    // The angel sheep is put in the draw without the progress check that Unlock makes for other
    // events.
    Game::Save().SetOpenContentState(OpenContentType::EventAngelSheep, true);
    RegisterTimerEventContent();
    Game::Notice().NoticeEventContents.AddEventListener({this, &ContentGameEvent::OnChangeEventEndContent});
}

void ContentGameEvent::Release()
{
    BaseGameSystemContents::Release();
    Game::Tables().ContentsInfo().ResetEventContentTime();
    m_musicianInfo = nullptr;
    m_activeEvents.clear();
}

// The fraction of a second is dropped: a base of 25 with research of 0.1 gives 27.5, returned as
// 27.
int ContentGameEvent::GetFeverSeconds()
{
    const float research = Game::Progress().GetResearchEffect(ResearchType::Increase_Speed_Up_Duration);
    const int base = GetEventInfo(EventContentType::EventMusician).standard_multiply;
    return static_cast<int>((1 + research) * static_cast<float>(base));
}

const TableEventContent& ContentGameEvent::GetEventInfo(EventContentType type)
{
    return Game::Tables().ContentsInfo().GetTableEventContentInfo(type);
}

void ContentGameEvent::SendEventEnd(EventContentType type, const Args& param)
{
    // The active flag isn't touched here. OnChangeEventEndContent, listening to this same notice,
    // clears it and so sets the next timer.
    Game::Notice().NoticeEventContents.SendEventNotice(type, false, param);
}

void ContentGameEvent::RegisterTimerEventContent()
{
    // One timer serves all the events.
    const DateTime next = Game::Progress().GetEventContentTime();
    // EventAngelSheep serves only as the timer's key. Which event starts is not drawn until the
    // timer fires.
    Game::Timer().CreateTimer(EventContentType::EventAngelSheep, next, {},
                              {this, [this](int, TimeSpan) { OnTimeEventContent(); }});
    Log::Debug("이벤트 타이머 등록함 / Time : {0}", next.ToString());
}

void ContentGameEvent::OnTimeEventContent()
{
    // CheckTutorialProgress is true while the tutorial is still running. A firing then starts
    // nothing, and neither does a refused draw, such as the musician on a farm he doesn't visit.
    // With no event active, the timer is simply set again.
    if (Game::Progress().CheckTutorialProgress())
        Log::Debug("[OnTimeEventContent] Tutorial isn't Complete");
    else
        StartEventContent(Game::Progress().GetRandomEventContent(), false);
    // Otherwise the end of the running event sets the timer.
    if (m_activeEvents.empty())
        RegisterTimerEventContent();
}

bool ContentGameEvent::StartEventContent(EventContentType type, bool isForce)
{
    if (!CanStart(type, isForce))
        return false;
    // The order matters to listeners: by the time the notice goes out, the event counts as active
    // and its pen index is set.
    m_activeEvents.insert(type);
    Stage(type);
    Game::Notice().NoticeEventContents.SendEventNotice(type, true, {});
    return true;
}

bool ContentGameEvent::CanStart(EventContentType type, bool isForce) const
{
    // Types beyond EventTreasureHunt are turned away because the default case in Stage would treat
    // them as a treasure hunt. This test depends on the order of the enum.
    if (type > EventContentType::EventTreasureHunt || (type == EventContentType::EventMusician && !m_musicianInfo))
        return false;
    if (GetEventActiveState(type)) {
        Log::Debug("[이벤트 발동중] {0}", type);
        return false;
    }
    // Force lifts only the rule of one event at a time. The refusals above hold for forced starts
    // too.
    return isForce || m_activeEvents.empty();
}

void ContentGameEvent::Stage(EventContentType type)
{
    switch (type) {
    case EventContentType::EventAngelSheep:
        OpenUI<UIEventAngelSheep>(
            {.layer = DisplayLayerType::Local_Game, .useBackground = false, .isIgnoreEscape = true});
        ReportStart(EVENT_CATEGORY::AngelSheep);
        break;
    case EventContentType::EventMusician:
        Unlock(type, OpenContentType::EventMusician);
        // The cast may take 1.2 seconds to arrive, so it runs as a routine and the start notice
        // doesn't wait for it.
        StartRoutine(CreateEventMusicianUnit());
        ReportStart(EVENT_CATEGORY::MusicPerformance);
        break;
    case EventContentType::EventMole:
        Unlock(type, OpenContentType::EventMole);
        m_eventMoleIndex = SendToRandomPen(type);
        ReportStart(EVENT_CATEGORY::MoleCatch);
        break;
    case EventContentType::EventEmergency:
        // An emergency only gets its flag here. Its start becomes known through the notice that
        // StartEventContent sends next.
        Unlock(type, OpenContentType::EventEmergency);
        break;
    default:
        StageTreasureHunt();
    }
}

void ContentGameEvent::StageTreasureHunt()
{
    // The end time is stamped before the pen is given the event, so it is already valid when the
    // pen reacts.
    SetStampEventTreasureHunt();
    m_eventTreasureHuntIndex = SendToRandomPen(EventContentType::EventTreasureHunt);
    // Until a first hunt has been completed, each new one shows the explanation and moves the
    // camera to the pen. The pen's index must be stored by then, as the lookup below reads it.
    if (!Game::Save().GetOpenContentState(OpenContentType::EventTreasureHunt_First_Complete)) {
        OpenUI<UIEventTreasureHuntInfo>();
        if (const Node* pen = GetEventTreasureHuntSheepfold())
            Game::Root().GetMoveCamera()->SetWorldPosition(pen->GetPosition());
        Game::Save().SetOpenContentState(OpenContentType::EventTreasureHunt, true);
    }
    ReportStart(EVENT_CATEGORY::TreasureHunt);
}

Routine ContentGameEvent::CreateEventMusicianUnit()
{
    // A copy, because the routine continues after its waits, and Release may have set
    // m_musicianInfo to null by then.
    const TableEventMusician cast = *m_musicianInfo;
    if (cast.musician_chorus == NoChorus) {
        SendOnStage<MusicianNormal>(cast.musician_main, 0);
        co_return;
    }
    // The chorus musician appears twice, around the main one: at x -0.55 at once, the main at 0
    // after 0.6 seconds, and the second chorus at 0.55 after 1.2 seconds.
    SendOnStage<MusicianChorus>(cast.musician_chorus, -ChorusDistance);
    co_await Seconds(SecondsBetweenMusicians);
    SendOnStage<MusicianNormal>(cast.musician_main, 0);
    co_await Seconds(SecondsBetweenMusicians);
    SendOnStage<MusicianChorus>(cast.musician_chorus, ChorusDistance);
}

void ContentGameEvent::SetEventActiveState(EventContentType type, bool isActive)
{
    // Setting the flag neither stages the event nor sends a notice. Clearing it sets the timer
    // even if a forced event is still running; a draw made meanwhile is refused, and that event's
    // end sets the timer again.
    if (isActive) {
        m_activeEvents.insert(type);
    } else {
        m_activeEvents.erase(type);
        RegisterTimerEventContent();
    }
}

void ContentGameEvent::OnChangeEventEndContent(EventContentType type, bool isOn, const Args& param)
{
    // An emergency that was won or lost lasts until its popup has paid or been turned down.
    const bool isEmergencyResult = type == EventContentType::EventEmergency && param.Count() > 0;
    // Any other event ends at an off notice, with or without a parameter. Notices that are on
    // never clear the flag.
    if (!isOn && !isEmergencyResult)
        SetEventActiveState(type, false);
}

Node* ContentGameEvent::GetEventMoleSheepfold() const
{
    return PenNode(m_eventMoleIndex);
}

Node* ContentGameEvent::GetEventTreasureHuntSheepfold() const
{
    return PenNode(m_eventTreasureHuntIndex);
}

DateTime ContentGameEvent::SetStampEventTreasureHunt()
{
    const TableEventContent& hunt = GetEventInfo(EventContentType::EventTreasureHunt);
    // More open pens give more time to search. With a limit of 60, a multiplier of 5 and a last
    // pen index of 4, the hunt lasts 60 + 4 * 5 = 80 seconds.
    const int seconds = hunt.limit_time + Game::InGame().GetLastOpenSheepfoldIndex() * hunt.standard_multiply;
    m_eventTreasureHuntTime = DateTime::Now().AddSeconds(seconds);
    return m_eventTreasureHuntTime;
}

BigInteger ContentGameEvent::GetEventEmergencyLeftVolume() const
{
    // The last addition may overshoot the target, so a volume of 120 against 100 gives 0 here and
    // not -20.
    return CheckEventEmergencySuccess() ? BigInteger(0) : m_eventEmergencyTarget - m_eventEmergencyVolume;
}

bool ContentGameEvent::AddEventEmergencyVolume(const BigInteger& value)
{
    // The addition that reaches the target is counted in full, and later ones are ignored. A
    // target of 0 counts as met from the start, so the target has to be set before volume is
    // added.
    if (!CheckEventEmergencySuccess())
        m_eventEmergencyVolume += value;
    return CheckEventEmergencySuccess();
}
