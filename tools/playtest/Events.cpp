/*
 * Starts, awaits and catches the farm's random events for scripts. Three small predicates and
 * helpers read the game's state, and the commands wait on them through Driver::Until, which plays
 * frames. Events are started directly or brought on by moving the device's clock.
 */
#include "playtest/Events.h"
#include "engine/base/Time.h"
#include "game/contents/ContentGameEvent.h"
#include "game/systems/GameSystemContents.h"
#include "game/systems/GameSystemMaker.h"
#include "playtest/Script.h"
#include "playtest/Sight.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array RandomEvents{EventContentType::EventAngelSheep, EventContentType::EventMusician,
                                  EventContentType::EventMole, EventContentType::EventEmergency,
                                  EventContentType::EventTreasureHunt};
/// Longer than the tables let pass between two events.
constexpr double SecondsToNextEvent = 300;

bool IsAnyEventRunning()
{
    return std::ranges::any_of(
        RandomEvents, [](EventContentType type) { return Game::Contents().GameEvent().GetEventActiveState(type); });
}

// The event's state alone is not enough: its units must have left the farm and time must run at
// normal speed again.
bool IsEventOver()
{
    return !IsAnyEventRunning() && Game::Maker().GetTotalListEventUnit().empty() && Time::Scale() == 1;
}

void SkipToNextEvent(Driver& driver)
{
    driver.MoveDeviceClock(SecondsToNextEvent);
    // The clock has already jumped, so 60 frames suffice. An event that is running beforehand
    // satisfies this at once.
    driver.Until("the next event comes", IsAnyEventRunning, 1);
}

} // namespace

void StartEvent(EventContentType type)
{
    if (!Game::Contents().GameEvent().StartEventContent(type, true))
        throw PlaytestFailure("{} is running already", EnumName(type));
}

void Catch(Driver& driver, std::string_view name, double seconds)
{
    std::string whyNot;
    const auto aim = [&] { return Sight::AimAtName(name, whyNot); };
    if (!driver.TryUntil([&] { return aim().has_value(); }, seconds))
        throw PlaytestFailure("{} never came within reach: {}", name, whyNot);
    // No frame has passed since the last test, so aiming again still finds the target. Unlike
    // Driver::Tap, this does not wait for it to rest.
    driver.TapAt(*aim());
}

PLAYTEST_COMMAND(event)
{
    const std::string word = words.Text();
    if (word == "over")
        driver.Until("the event is over", IsEventOver, words.NumberOr(Driver::DefaultPatience));
    else if (word == "next")
        SkipToNextEvent(driver);
    else if (word == "comes")
        driver.Until("an event to come", IsAnyEventRunning, words.NumberOr(Driver::DefaultPatience));
    else if (const auto type = ParseEnum<EventContentType>("Event" + word))
        StartEvent(*type);
    else
        throw PlaytestFailure("no event is called {}", word);
}

PLAYTEST_COMMAND(catch)
{
    const std::string name = words.Text();
    Catch(driver, name, words.NumberOr(Driver::DefaultPatience));
}
