#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "playtest/Starts.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class Application;
class DataGroupSave;
class TempFolder;
enum class SceneType : int;
enum class StandInMode : int;

/// What a driver throws when the game does not do as asked.
class PlaytestFailure : public std::runtime_error {
public:
    template <typename... Values>
    explicit PlaytestFailure(fmt::format_string<const Values&...> format, const Values&... values)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(values...)))
    {
    }
};

struct DriverOptions {
    Start start = Start::New;
    /// The farm that a prepared start plays on.
    int farm = 0;
    /// Empty for a temporary one.
    std::filesystem::path dataFolder;
    /// Where drawn pictures are kept between runs; empty keeps none, so that every run draws them afresh.
    std::filesystem::path rasterFolder;
    /// As the game does: a screen that opens is shown once its pictures are drawn. Off, a screen is drawn in the frame
    /// it opens, whatever that costs.
    bool spreadsOpenings = false;
    /// How long such a screen may wait for its pictures before it is drawn anyway.
    double longestHoldSeconds = 0.25;
    std::string locale = "en_US";
    /// A language as if chosen in the settings (SC, TC, which no device locale selects); empty for the device's.
    std::string language;
    int width = 720;
    int height = 1280;
    unsigned seed = 1;
    DateTime now{2026, 3, 1, 9, 0, 0, DateTimeKind::Local};
};

/// Plays the whole game with no window, on virtual clocks. Anything that plays a frame throws a PlaytestFailure when
/// the game has logged an error, or missed a picture, that was not allowed.
class Driver {
public:
    static constexpr double FrameSeconds = 1.0 / 60;
    static constexpr double DefaultPatience = 60;
    static constexpr int DragFrames = 12;

    /// Starts the game. From a prepared start it plays on until the main screen is idle.
    explicit Driver(DriverOptions options = {});
    /// Ends the game with no warning, unless it has quit.
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    const DriverOptions& Options() const { return m_options; }
    Application& App() { return *m_application; }
    DataGroupSave& Save();

    // Time

    void Step(double seconds = FrameSeconds);
    void Wait(double seconds);
    void AfterEachFrame(std::function<void()> observer) { m_afterFrame = std::move(observer); }
    /// False when the condition did not come true in time.
    bool TryUntil(const std::function<bool()>& condition, double seconds);
    void Until(std::string_view what, const std::function<bool()>& condition, double seconds = DefaultPatience);
    /// Until the screen of this class is open, or the scene of this name has been changed to.
    void Until(std::string_view screenOrScene, double seconds = DefaultPatience);
    /// Pauses, moves the real and the device's clock on, and resumes.
    void Away(double seconds);
    void MoveDeviceClock(double seconds);

    // The finger. Points are in screen space, with y up.

    /// Taps a name as Sight describes it, or, with TapLabel, a label that holds the text. Either waits briefly for its
    /// target to come within reach and to rest.
    void Tap(std::string_view name, double holdSeconds = 0);
    void TapLabel(std::string_view text, double holdSeconds = 0);
    void TapAt(Vec2 point, double holdSeconds = 0);
    /// Presses, moves over `frames` and lets go.
    void Drag(Vec2 from, Vec2 to, int frames = DragFrames);
    void Back();

    // The process

    /// A clean quit; harmless when the game has quit already.
    void Quit();
    bool HasQuit() const { return m_hasQuit; }
    /// Both start again at the logo, on the same data folder, with the device's clock moved on (or back) this far
    /// while the game was down.
    void Restart(double clockSeconds = 0);
    void Kill(double clockSeconds = 0);
    /// Quits cleanly, and starts again with no scene: the caller loads the first.
    void RestartWithoutScene();
    /// Kills the game, as Kill() does, when it next reaches the fault point of this name: the data folder is left as
    /// it was at that moment, whatever the rest of that frame would have written.
    void KillAt(std::string faultPoint);
    /// How many times an armed fault point has killed the game.
    int GetFaultKills() const { return m_faultKills; }
    /// How a stand-in answers from now on, also after a restart.
    void SetService(const std::string& name, StandInMode mode);

    // Looking

    /// A saved field, by a path as SaveInspector takes it.
    std::string Get(std::string_view path);
    void Set(std::string_view path, std::string_view value);
    void Screenshot(const std::filesystem::path& file);
    /// From now on, errors that hold this text are expected.
    void Allow(std::string text);
    /// Throws for what has been logged since the last frame.
    void CheckLog();

private:
    void Launch(SceneType firstScene);
    void KeepDataFolderAsItIs();
    void PlayIntoPreparedFarm();
    void TapWhenStill(const std::function<std::optional<Vec2>(std::string& whyNot)>& aim, double holdSeconds);
    bool OnLog(Log::Level level, std::string_view message);

    /// Lends the driver's clock and log listener to the process for as long as it lives.
    struct Takeover {
        explicit Takeover(Driver& driver);
        ~Takeover();

        std::function<DateTime()> previousClock;
        Log::Listener previousListener;
    };

    DriverOptions m_options;
    DateTime m_now;
    std::vector<std::string> m_allowed;
    std::vector<std::string> m_errors;
    std::map<std::string, StandInMode> m_serviceModes;
    std::function<void()> m_afterFrame;
    bool m_hasQuit = false;
    /// The data folder as a fault point found it, put back before the game starts again.
    std::unique_ptr<TempFolder> m_filesAtKill;
    bool m_isKillDue = false;
    int m_faultKills = 0;
    Takeover m_takeover{*this};
    std::unique_ptr<TempFolder> m_tempFolder;
    std::unique_ptr<Application> m_application;
};
