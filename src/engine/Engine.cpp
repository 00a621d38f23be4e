/*
 * Runs the frame loop and owns the display, the scene tree and the services. Run polls events,
 * passes them to Handle, and steps and draws unless paused or asked to quit. The clocks in Time
 * are global state: a step advances them all, a pause only real time.
 */
#include "engine/Engine.h"

#include "engine/base/DateTime.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/scene/World.h"

#include <chrono>

Engine::Engine(const EngineOptions& options)
    : m_options(options), m_display(std::make_unique<Display>(options)), m_world(std::make_unique<World>())
{
    s_current = this;
    Time::s_state = {.scale = 1};
    // Real time starts again, and with it the device clock's guard: a new run trusts what its save has seen.
    DateTime::ForgetSeenTimes();
}

Engine::~Engine()
{
    // The world goes first and s_current is cleared last, so component destructors can still reach
    // the services and the display. Services go in reverse order, so one that another's
    // constructor asked for, and which was therefore added earlier, outlives it.
    m_world.reset();
    while (!m_services.empty())
        m_services.pop_back();
    m_display.reset();
    s_current = nullptr;
}

Node& Engine::Root()
{
    return m_world->Root();
}

void Engine::AddService(std::size_t slot, std::shared_ptr<void> service, Ticker* ticker)
{
    // Slot numbers are shared by all engines of the process, so there may be gaps: adding slot 4
    // to two slots makes five, and 2 and 3 stay null.
    m_slots.resize(std::max(m_slots.size(), slot + 1));
    m_slots[slot] = service.get();
    m_services.push_back(std::move(service));
    if (ticker)
        m_tickers.push_back(ticker);
}

void Engine::Run()
{
    constexpr double PausedSleepSeconds = 0.5;
    auto last = std::chrono::steady_clock::now();
    const auto lap = [&last] {
        const auto now = std::chrono::steady_clock::now();
        return std::chrono::duration<double>(now - std::exchange(last, now)).count();
    };

    while (!m_isQuitRequested) {
        const bool wasPaused = m_isPaused;
        const auto events = m_display->PollEvents(wasPaused ? PausedSleepSeconds : 0);
        // Takes the pause out of the next step: after 0.4 s of waiting and a restore, realTime
        // gains the 0.4 s here and the step gets just the moment since.
        if (wasPaused)
            SkipRealTime(lap());
        for (const DisplayEvent& event : events)
            Handle(event);
        if (!m_isPaused && !m_isQuitRequested) {
            Step(lap());
            Draw();
        }
    }
    Quit();
}

void Engine::Handle(const DisplayEvent& event)
{
    using Kind = DisplayEvent::Kind;
    if (event.kind == Kind::Close)
        RequestQuit();
    else if (event.kind == Kind::Minimised || event.kind == Kind::Restored)
        SetPaused(event.kind == Kind::Minimised);
    else if (!m_isPaused)
        Input::Get().Post(event);
}

void Engine::Step(double realSeconds)
{
    // Drawing and sending the last frame have pushed what the step and the next drawing read out of the caches.
    m_display->AskForLastFrame();
    AdvanceClocks(realSeconds);
    m_world->Routines().CollectDue();
    Input::Get().Dispatch();
    m_world->Update();
    m_world->Routines().ResumeDue();
    // By index, since a Tick may ask for a new service and so grow the list; a ticker added this
    // way runs in the same frame.
    for (std::size_t i = 0; i < m_tickers.size(); ++i)
        m_tickers[i]->Tick();
    m_world->StepAnimators();
    m_world->LateUpdate();
    m_world->DestroyDoomed();
    m_world->RunLayouts();
}

void Engine::AdvanceClocks(double realSeconds)
{
    Time::State& time = Time::s_state;
    const double clamped = std::clamp(realSeconds, 0.0, double{Time::MaxDeltaTime});
    time.unscaledDeltaTime = static_cast<float>(clamped);
    time.deltaTime = static_cast<float>(clamped * time.scale);
    time.gameTime += clamped * time.scale;
    // Not clamped, unlike the deltas, so realTime keeps up through a long frame.
    time.realTime += realSeconds;
    ++time.frameCount;
}

void Engine::Draw()
{
    m_world->RunLayouts();
    m_display->Draw(Root());
}

void Engine::SkipRealTime(double seconds)
{
    Time::s_state.realTime += seconds;
}

void Engine::SetPaused(bool paused)
{
    // Once the engine has quit, the first test ends the condition early and the pause state stays
    // as it was.
    if (m_hasQuit || std::exchange(m_isPaused, paused) == paused)
        return;
    if (paused)
        Input::Get().CancelPress();
    m_world->ForEachActive([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Engine::Quit()
{
    m_isQuitRequested = true;
    // The flag is set before the hooks run, so a hook that calls Quit does not send them again.
    if (!std::exchange(m_hasQuit, true))
        m_world->ForEachActive([](Component& component) { component.OnApplicationQuit(); });
}
