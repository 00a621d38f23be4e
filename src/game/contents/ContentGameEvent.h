#pragma once

#include "core/BigInteger.h"
#include "data/tables/TableEnums.h"
#include "engine/base/Args.h"
#include "engine/base/DateTime.h"
#include "game/contents/BaseGameSystemContents.h"

#include <set>

struct TableEventContent;
struct TableEventMusician;

/// Starts a random event now and then, and keeps what its characters and screens share. None of it is saved.
///
/// An event lives on `NoticeEventContents(type, isOn, param)`. Without a parameter, on is its start and off its end.
/// The musician adds {true} when the fever starts and {false} when he has gone; the mole and the chest add {false} when
/// their time is up. The emergency is on with {false} when accepted and {true} when it runs, and off with whether it
/// was won; it is over only at the notice without a parameter, or when its running flag is cleared.
class ContentGameEvent : public BaseGameSystemContents {
public:
    void Initialize() override;
    void Release() override;

    static const TableEventContent& GetEventInfo(EventContentType type);
    /// Tells everyone that an event is over.
    static void SendEventEnd(EventContentType type, const Args& param = {});

    void RegisterTimerEventContent();
    /// Refused while that event runs and, unless forced, while any other does.
    bool StartEventContent(EventContentType type, bool isForce);
    bool GetEventActiveState(EventContentType type) const { return m_activeEvents.contains(type); }
    /// Clearing the flag sets the timer for the next event.
    void SetEventActiveState(EventContentType type, bool isActive);

    /// The pen with the mole or the chest; null when there is none.
    Node* GetEventMoleSheepfold() const;
    Node* GetEventTreasureHuntSheepfold() const;
    void ResetEventMoleIndex() { m_eventMoleIndex = NoPen; }
    void ResetEventTreasureHuntIndex() { m_eventTreasureHuntIndex = NoPen; }
    DateTime SetStampEventTreasureHunt();
    DateTime GetEventTreasureHuntTime() const { return m_eventTreasureHuntTime; }

    /// Null on a farm that no musician visits.
    const TableEventMusician* GetMusicianInfo() const { return m_musicianInfo; }
    /// How long the musician's fever lasts: the event's standard length, stretched by the speed-up research.
    static int GetFeverSeconds();
    void SetStampEventFeverTime(double seconds) { m_eventFeverTime = DateTime::Now().AddSeconds(seconds); }
    DateTime GetFeverTimer() const { return m_eventFeverTime; }
    bool CheckIsFeverTime() const { return m_eventFeverTime > DateTime::Now(); }

    const BigInteger& GetEventEmergencyTarget() const { return m_eventEmergencyTarget; }
    const BigInteger& GetEventEmergencyVolume() const { return m_eventEmergencyVolume; }
    BigInteger GetEventEmergencyLeftVolume() const;
    DateTime GetEventEmergencyTimer() const { return m_eventEmergencyTime; }
    void SetEventEmergencyTarget(const BigInteger& target) { m_eventEmergencyTarget = target; }
    void ResetEventEmergencyVolume() { m_eventEmergencyVolume = 0; }
    void SetStampEventEmergency(int minutes) { m_eventEmergencyTime = DateTime::Now().AddMinutes(minutes); }
    /// Whether the target is met afterwards. Nothing is added once it is.
    bool AddEventEmergencyVolume(const BigInteger& value);
    bool CheckEventEmergencySuccess() const { return m_eventEmergencyTarget <= m_eventEmergencyVolume; }

private:
    static constexpr int NoPen = -1;

    void OnTimeEventContent();
    void OnChangeEventEndContent(EventContentType type, bool isOn, const Args& param);
    bool CanStart(EventContentType type, bool isForce) const;
    void Stage(EventContentType type);
    void StageTreasureHunt();
    Routine CreateEventMusicianUnit();

    std::set<EventContentType> m_activeEvents;
    const TableEventMusician* m_musicianInfo = nullptr;
    int m_eventMoleIndex = NoPen;
    int m_eventTreasureHuntIndex = NoPen;
    DateTime m_eventFeverTime;
    DateTime m_eventTreasureHuntTime;
    DateTime m_eventEmergencyTime;
    BigInteger m_eventEmergencyTarget;
    BigInteger m_eventEmergencyVolume;
};
