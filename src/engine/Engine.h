#pragma once

#include "engine/base/Math.h"

#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

class Display;
struct DisplayEvent;
class Node;
class World;

struct EngineOptions {
    std::string title;
    /// In window points.
    int width = 720, height = 1280;
    /// No window and no sound device; frames are drawn off screen, and only when asked.
    bool isHeadless = false;
    /// Where drawn pictures are kept between runs; empty keeps none.
    std::filesystem::path rasterFolder;
    /// A screen that opens is shown once its pictures are drawn, on threads of their own, rather than in one long
    /// frame: see Display::HoldUntilReady.
    bool spreadsOpenings = false;
    /// How long such a screen may wait for its pictures before it is drawn anyway.
    double longestHoldSeconds = 0.25;
};

/// A service that takes a step each frame, after the routines and before the animators.
class Ticker {
public:
    virtual ~Ticker() = default;
    virtual void Tick() = 0;
};

/// The tree, the clocks and the frame. There is one at a time. Destroying it runs no hooks, as if the process died.
class Engine {
public:
    /// Throws std::runtime_error, with a message for the player, when no window can be opened.
    explicit Engine(const EngineOptions& options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get() { return *s_current; }
    static bool Exists() { return s_current; }

    /// This engine's one T, made on first use and gone with the engine. A Ticker is stepped each frame.
    template <class T>
    static T& Service()
    {
        static const std::size_t slot = s_serviceSlots++;
        if (void* service = Get().FindService(slot))
            return *static_cast<T*>(service);
        const auto service = std::make_shared<T>();
        Ticker* ticker = nullptr;
        if constexpr (std::is_base_of_v<Ticker, T>)
            ticker = service.get();
        Get().AddService(slot, service, ticker);
        return *service;
    }

    const EngineOptions& Options() const { return m_options; }
    Node& Root();
    World& GetWorld() { return *m_world; }
    Display& GetDisplay() { return *m_display; }

    /// Plays in the window until it is closed, a signal arrives or RequestQuit is called, and then quits.
    void Run();

    /// One frame, undrawn: input, updates, routines, tickers, animators, late updates, destruction, layout.
    void Step(double realSeconds);
    void Draw();
    /// Lets real time pass without a frame, as it does during a pause.
    void SkipRealTime(double seconds);

    /// Sends the pause hook when the state changes, so pause and resume come strictly in pairs.
    void SetPaused(bool paused);
    bool IsPaused() const { return m_isPaused; }

    /// Ends the loop after this frame.
    void RequestQuit() { m_isQuitRequested = true; }
    bool IsQuitRequested() const { return m_isQuitRequested; }
    /// Sends the quit hook, once.
    void Quit();

private:
    void* FindService(std::size_t slot) const { return slot < m_slots.size() ? m_slots[slot] : nullptr; }
    void AddService(std::size_t slot, std::shared_ptr<void> service, Ticker* ticker);
    void AdvanceClocks(double realSeconds);
    void Handle(const DisplayEvent& event);

    static inline Engine* s_current = nullptr;
    static inline std::size_t s_serviceSlots = 0;

    EngineOptions m_options;
    std::unique_ptr<Display> m_display;
    std::unique_ptr<World> m_world;
    std::vector<std::shared_ptr<void>> m_services;
    std::vector<void*> m_slots;
    std::vector<Ticker*> m_tickers;
    bool m_isPaused = false;
    bool m_isQuitRequested = false;
    bool m_hasQuit = false;
};
