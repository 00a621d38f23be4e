/*
 * Plays the game frame by frame on a clock that the driver alone moves. Step is the centre: it
 * moves the clock, lets the engine play one frame, then acts on a due kill or a quit request and
 * throws for the errors that OnLog gathered. Waiting, tapping and dragging are built on Step, so a
 * logged error surfaces in the frame that caused it. Launch makes the Application; it puts back
 * files kept at a fault point and applies the service modes again, so these outlive a restart.
 * After Quit, Step and Save throw until the next launch.
 */
#include "playtest/Driver.h"

#include "app/Application.h"
#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"
#include "data/save/SaveInspector.h"
#include "engine/base/FaultPoint.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/desktop/DesktopPlatform.h"
#include "playtest/Sight.h"
#include "shell/Managers.h"
#include "shell/resources/ResourceLoader.h"
#include "shell/scenes/ManagerScene.h"
#include "shell/translation/ManagerTranslate.h"
#include "support/TempFolder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

/// Long enough for the camera's opening zoom.
constexpr double ArrivalSeconds = 3;
/// Long enough for a popup to open or a fade to lift.
constexpr double ReachSeconds = 1;
// The longest wait for a target to stop moving; once it is over, the tap goes ahead at the last
// point seen.
constexpr double RestSeconds = 0.5;

/// The sales in the stand-in store's receipts, or only those that the game has not confirmed.
long CountReceipts(const std::filesystem::path& dataFolder, bool onlyPending)
{
    // A file that cannot be read counts as no sales.
    std::istringstream lines(Files::Read(dataFolder / "receipts.txt").value_or(""));
    long count = 0;
    for (std::string line; std::getline(lines, line);)
        count += !line.empty() && (!onlyPending || line.ends_with(" pending"));
    return count;
}

/// The purchases that the save holds as granted: each gem pack's count, and each package bought.
long CountGrants(DataGroupSave& save)
{
    // Gem packs add their count and packages add their flag: packs bought 2 and 1 times and one
    // purchased package make 4.
    long count = 0;
    for (const auto& pack : save.UserData().m_listShopGem)
        count += pack->purchaseCount;
    for (const auto& package : save.UserData().m_listShopPackage)
        count += package->isPurchased;
    return count;
}

// Rounds to the nearest frame: 0.25 s is 15 frames, and less than half a frame is none.
int FramesIn(double seconds)
{
    return static_cast<int>(std::lround(seconds / Driver::FrameSeconds));
}

void Post(DisplayEvent::Kind kind, Vec2 point = {})
{
    Input::Get().Post({.kind = kind, .position = point});
}

} // namespace

// The clock source reads m_now at each call, so a change to m_now shows at once. m_takeover is
// declared after the members that the clock and the listener use, and before m_application, so
// both are in place for the game's whole life, its destruction included.
Driver::Takeover::Takeover(Driver& driver)
    : previousClock(DateTime::SetSource([&driver] { return driver.m_now; })),
      previousListener(Log::SetListener(std::bind_front(&Driver::OnLog, &driver)))
{
}

Driver::Takeover::~Takeover()
{
    DateTime::SetSource(std::move(previousClock));
    Log::SetListener(std::move(previousListener));
}

// m_now is read from m_options, not from the parameter, which has been moved from by then.
Driver::Driver(DriverOptions options) : m_options(std::move(options)), m_now(m_options.now)
{
    if (m_options.dataFolder.empty()) {
        m_tempFolder = std::make_unique<TempFolder>();
        m_options.dataFolder = m_tempFolder->Path();
    }
    // Seeded before the launch, so that the same options draw the same random numbers from the
    // first frame on.
    Random::Seed(m_options.seed);
    if (m_options.start == Start::New)
        Launch(SceneType::Scene_Intro);
    else
        PlayIntoPreparedFarm();
}

Driver::~Driver()
{
    // The armed callback holds this driver, and the game is destroyed only after this body, with
    // the members. A fault point reached then must not call back.
    FaultPoint::Disarm();
}

void Driver::Launch(SceneType firstScene)
{
    // The old game has to be gone before its files are replaced and before the next one is made.
    m_application.reset();
    if (const std::unique_ptr<TempFolder> kept = std::move(m_filesAtKill)) {
        // Emptied first, since copying alone would leave files that the game created after the
        // fault point.
        std::filesystem::remove_all(m_options.dataFolder);
        std::filesystem::copy(kept->Path(), m_options.dataFolder, std::filesystem::copy_options::recursive);
    }
    m_application = std::make_unique<Application>(ApplicationOptions{.dataFolder = m_options.dataFolder,
                                                                     .rasterFolder = m_options.rasterFolder,
                                                                     .spreadsOpenings = m_options.spreadsOpenings,
                                                                     .longestHoldSeconds = m_options.longestHoldSeconds,
                                                                     .locale = m_options.locale,
                                                                     .width = m_options.width,
                                                                     .height = m_options.height,
                                                                     .isHeadless = true,
                                                                     .firstScene = firstScene});
    // Written on each launch, so a restart returns to this language even if play has chosen
    // another.
    if (!m_options.language.empty())
        Platform::GetPreferences().SetString(ManagerTranslate::LanguageKey, m_options.language);
    m_hasQuit = false;
    // SetService writes to the map that this loop walks. That is sound because each name is
    // already a key: the value is assigned, nothing is inserted and no iterator is lost.
    for (const auto& [name, mode] : m_serviceModes)
        SetService(name, mode);
}

void Driver::PlayIntoPreparedFarm()
{
    Launch(SceneType::Scene_Title);
    // The save is prepared only once loading is complete; then the wait is for the main scene and
    // its opening zoom.
    Until("the title screen's loading", [] { return Managers::GetLoadPersent() >= 1; });
    PrepareSave(m_options.start, m_options.farm);
    Until(EnumName(SceneType::Scene_Game));
    Wait(ArrivalSeconds);
}

DataGroupSave& Driver::Save()
{
    if (m_hasQuit)
        throw PlaytestFailure("the game has quit");
    return Managers::Data()->SaveDataInfo();
}

void Driver::Step(double seconds)
{
    if (m_hasQuit)
        throw PlaytestFailure("the game has quit");
    // The clock moves before the frame, so the game reads the new time while it plays it.
    m_now += TimeSpan(std::llround(seconds * TimeSpan::TicksPerSecond));
    Engine::Get().Step(seconds);
    // The flag is cleared before Kill, because Kill plays a frame through Step; left set, it would
    // kill again without end. That inner Step has also checked the log and called the observer,
    // hence the return.
    if (std::exchange(m_isKillDue, false)) {
        Kill();
        return;
    }
    // A game that quits by itself goes through the same checks as a quit that the driver asked
    // for. The observer still runs for this frame, but Save throws by then.
    if (Engine::Get().IsQuitRequested())
        Quit();
    CheckLog();
    if (m_afterFrame)
        m_afterFrame();
}

void Driver::Wait(double seconds)
{
    for (int frame = FramesIn(seconds); frame > 0; --frame)
        Step();
}

bool Driver::TryUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is tested before the first frame and after the last: 1 s allows 60 frames and
    // 61 tests. One that holds already plays no frame.
    for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        Step();
    }
    return true;
}

void Driver::Until(std::string_view what, const std::function<bool()>& condition, double seconds)
{
    if (!TryUntil(condition, seconds))
        throw PlaytestFailure("waited {} s in vain for {}; open: {}", seconds, what, Sight::DescribeScreens());
}

void Driver::Until(std::string_view screenOrScene, double seconds)
{
    // A name that parses as a SceneType means the scene; anything else is taken as a screen's
    // class.
    const std::optional<SceneType> scene = ParseEnum<SceneType>(screenOrScene);
    const auto isThere = [&] { return scene ? Sight::IsSettledIn(*scene) : Sight::IsOpen(screenOrScene); };
    Until(screenOrScene, isThere, seconds);
}

void Driver::Away(double seconds)
{
    // Both clocks jump by the same amount while the engine is paused, and the one frame after it
    // resumes lets the game react.
    Engine::Get().SetPaused(true);
    Engine::Get().SkipRealTime(seconds);
    MoveDeviceClock(seconds);
    Engine::Get().SetPaused(false);
    Step();
}

void Driver::MoveDeviceClock(double seconds)
{
    // Plays no frame; the game sees the new time when it next reads the clock. Negative seconds
    // move it back.
    m_now = m_now.AddSeconds(seconds);
}

void Driver::Tap(std::string_view name, double holdSeconds)
{
    TapWhenStill([name](std::string& whyNot) { return Sight::AimAtName(name, whyNot); }, holdSeconds);
}

void Driver::TapLabel(std::string_view text, double holdSeconds)
{
    TapWhenStill([text](std::string& whyNot) { return Sight::AimAtLabel(text, whyNot); }, holdSeconds);
}

// Aims again on every test, and taps once two aims a frame apart agree. A target that never rests
// is tapped where it was last seen; one that has slipped out of reach leaves no point, and the
// failure tells why.
void Driver::TapWhenStill(const std::function<std::optional<Vec2>(std::string&)>& aim, double holdSeconds)
{
    std::string whyNot;
    std::optional<Vec2> point;
    const auto isInReach = [&] { return (point = aim(whyNot)).has_value(); };
    const auto isStill = [&] {
        const std::optional<Vec2> before = point;
        return isInReach() && point == before;
    };

    if (TryUntil(isInReach, ReachSeconds)) {
        // Without this frame the first test for stillness would aim twice within the same frame,
        // and a moving target would pass as resting.
        Step();
        TryUntil(isStill, RestSeconds);
    }
    if (!point)
        throw PlaytestFailure("{}; open: {}", whyNot, Sight::DescribeScreens());
    TapAt(*point, holdSeconds);
}

void Driver::TapAt(Vec2 point, double holdSeconds)
{
    // Press and release fall in different frames even with no hold. A hold of 0.5 s puts 31 frames
    // between them.
    Post(DisplayEvent::Kind::PointerDown, point);
    Step();
    Wait(holdSeconds);
    Post(DisplayEvent::Kind::PointerUp, point);
    Step();
}

void Driver::Drag(Vec2 from, Vec2 to, int frames)
{
    Post(DisplayEvent::Kind::PointerDown, from);
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
        // With 12 frames the first move covers a twelfth of the way and the last lands on the end
        // point, so the release adds no movement.
        Post(DisplayEvent::Kind::PointerMove, Lerp(from, to, static_cast<float>(frame) / frames));
        Step();
    }
    Post(DisplayEvent::Kind::PointerUp, to);
    Step();
}

void Driver::Back()
{
    Post(DisplayEvent::Kind::Back);
    Step();
}

void Driver::Quit()
{
    if (m_hasQuit)
        return;
    // Set before anything below can throw, so that a second call returns at once.
    m_hasQuit = true;
    Engine::Get().Quit();
    // A fault point reached while quitting needs no kill, as the game is down already. The files
    // it kept stay in m_filesAtKill for the next launch.
    m_isKillDue = false;
    CheckLog();
    // A fault point still armed here was never reached, so the test that armed it has proved
    // nothing; that is a failure, not a quiet pass.
    if (const std::string armed = FaultPoint::Armed(); !armed.empty()) {
        FaultPoint::Disarm();
        throw PlaytestFailure("the game quit without reaching the fault point {}", armed);
    }
}

void Driver::Restart(double clockSeconds)
{
    Quit();
    // The game has quit by now, so Kill only moves the clock and launches again.
    Kill(clockSeconds);
}

void Driver::RestartWithoutScene()
{
    Quit();
    Launch(ApplicationOptions::NoScene);
}

void Driver::Kill(double clockSeconds)
{
    // Moved before the launch, so the new game finds the later time from its start.
    MoveDeviceClock(clockSeconds);
    Launch(SceneType::Scene_Intro);
    Step();
}

void Driver::KillAt(std::string faultPoint)
{
    // The callback runs in the middle of the game's own code, where the Application cannot be
    // destroyed. It only copies the files and sets a flag; Step kills once the engine has
    // returned.
    FaultPoint::Arm(std::move(faultPoint), [this] { KeepDataFolderAsItIs(); });
}

void Driver::KeepDataFolderAsItIs()
{
    m_filesAtKill = std::make_unique<TempFolder>();
    std::filesystem::copy(m_options.dataFolder, m_filesAtKill->Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    m_isKillDue = true;
    ++m_faultKills;
}

void Driver::SetService(const std::string& name, StandInMode mode)
{
    DesktopPlatform& platform = m_application->GetPlatform();
    if (!platform.SetMode(name, mode))
        throw PlaytestFailure("{} is none of {}", name, fmt::to_string(fmt::join(platform.GetStandInNames(), ", ")));
    // Remembered only after the platform has accepted the name, so Launch never replays an unknown
    // one.
    m_serviceModes[name] = mode;
}

std::string Driver::Get(std::string_view path)
{
    // Receipts are read from the file, so they can be counted after a quit; the save cannot.
    if (path == "store.charged" || path == "store.pending")
        return std::to_string(CountReceipts(m_options.dataFolder, path == "store.pending"));
    if (path == "store.granted")
        return std::to_string(CountGrants(Save()));
    // A "now." path without a live reading falls through to the save, which is asked for the whole
    // path.
    if (path.starts_with("now."))
        if (const std::optional<std::string> reading = Sight::Reading(path.substr(4)))
            return *reading;
    SaveInspector inspector(Save());
    if (const std::optional<std::string> value = inspector.Get(path))
        return *value;
    throw PlaytestFailure("{}", inspector.GetError());
}

void Driver::Set(std::string_view path, std::string_view value)
{
    SaveInspector inspector(Save());
    if (!inspector.Set(path, value))
        throw PlaytestFailure("{}", inspector.GetError());
}

void Driver::Screenshot(const std::filesystem::path& file)
{
    // A bare file name has no parent folder to create.
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    if (!Engine::Get().GetDisplay().SaveScreenshot(Engine::Get().Root(), file))
        throw PlaytestFailure("could not write {}", file.string());
    // Drawing the picture can itself log a fault, and no frame follows here to report it.
    CheckLog();
}

void Driver::Allow(std::string text)
{
    m_allowed.push_back(std::move(text));
}

// Only gathers, since it is called from within the game's code; CheckLog throws later. Returns
// true for allowed and repeated messages too.
bool Driver::OnLog(Log::Level level, std::string_view message)
{
    // A missing picture or template goes to the debug log, but is a fault all the same.
    if (level != Log::Level::Error && !message.starts_with(ResourceLoader::MissingPicture) &&
        !message.starts_with(ResourceLoader::MissingTemplate))
        return false;
    const auto isInMessage = [message](const std::string& text) { return message.find(text) != std::string::npos; };
    if (std::ranges::none_of(m_allowed, isInMessage) && std::ranges::count(m_errors, message) == 0)
        m_errors.emplace_back(message);
    return true;
}

void Driver::CheckLog()
{
    if (m_errors.empty())
        return;
    std::string lines;
    // The list is emptied before the throw, so a caller that catches the failure does not meet the
    // same errors again.
    for (const std::string& error : std::exchange(m_errors, {}))
        lines += "\n  " + error;
    throw PlaytestFailure("the game logged:{}", lines);
}
