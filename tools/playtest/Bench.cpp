#include "playtest/Bench.h"

#include "data/LocalDataGroup.h"
#include "data/ManagerData.h"
#include "data/save/DataGroupSave.h"
#include "data/tables/DataGroupMap.h"
#include "engine/Engine.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/RecyclingList.h"
#include "engine/widgets/ScrollView.h"
#include "game/Game.h"
#include "game/systems/GameSystemData.h"
#include "game/systems/GameSystemDataUnits.h"
#include "playtest/Gallery.h"
#include "playtest/Sight.h"
#include "shell/scenes/ManagerScene.h"
#include "shell/screens/ManagerUI.h"
#include "support/TempFolder.h"
#include "ui/units/UIUnitManager.h"

#include <fmt/format.h>
#include <malloc.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <iostream>
#include <ostream>
#include <thread>

namespace {

using Report = std::function<void(std::string_view name, double value)>;

constexpr double WarmUpSeconds = 20;
constexpr double FrameMilliseconds = 1000.0 / 60;

class Stopwatch {
public:
    /// Since the start or the last lap.
    double LapMilliseconds()
    {
        const auto now = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::milli>(now - std::exchange(m_last, now)).count();
    }

private:
    std::chrono::steady_clock::time_point m_last = std::chrono::steady_clock::now();
};

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The median of some timings of the same work.
double MedianMilliseconds(int runs, const std::function<void()>& work)
{
    std::vector<double> timings;
    for (Stopwatch watch; std::ssize(timings) < runs; timings.push_back(watch.LapMilliseconds()))
        work();
    return Median(std::move(timings));
}

DriverOptions From(DriverOptions options, Start start, int farm = 0)
{
    options.start = start;
    options.farm = farm;
    return options;
}

void Render()
{
    Engine::Get().GetDisplay().Render(Engine::Get().Root());
}

void MeasureDrawing(const DriverOptions& options, const Report& report)
{
    constexpr int Frames = 300;
    Driver driver(From(options, Start::Full));
    // Drawn, as the game draws every frame. Otherwise the measured frames would make the rasters of everything that
    // the farm has shown for the first time since the start, which the game made long before.
    driver.AfterEachFrame(Render);
    driver.Wait(WarmUpSeconds);
    driver.AfterEachFrame({});
    Display& display = Engine::Get().GetDisplay();
    double whole = 0, replayed = 0;
    int drawCalls = 0;
    Stopwatch watch;
    for (int frame = 0; frame < Frames; ++frame) {
        driver.Step();
        Render();
        whole += watch.LapMilliseconds();
        drawCalls = std::max(drawCalls, display.Statistics().drawCalls);
        display.Replay();
        replayed += watch.LapMilliseconds();
    }
    report("frame_ms", whole / Frames);
    report("frame_over_replay", whole / replayed);
    // What a faster graphics card would leave of a frame: stepping the game, walking the tree and batching.
    report("frame_own_ms", (whole - replayed) / Frames);
    report("draw_calls", drawCalls);
}

/// The processor time of the calling thread. Stepping is one thread, so this is what a step costs however busy the
/// machine is, where the wall clock also counts the time that other programs had the processor.
double ThreadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// A game in a process of its own that plays one stretch each time it is asked, so that two games can take turns
/// and a change in the machine's load weighs on both alike.
class SteppingGame {
public:
    SteppingGame(const DriverOptions& options, Start start, double seconds)
    {
        int asks[2], answers[2];
        if (pipe(asks) != 0 || pipe(answers) != 0)
            throw std::runtime_error(fmt::format("The bench could not start a game: {}", std::strerror(errno)));
        // A game that failed to start is reported by Next, not by the signal of writing to its closed pipe.
        std::signal(SIGPIPE, SIG_IGN);
        std::fflush(nullptr);
        m_child = fork();
        if (m_child < 0)
            throw std::runtime_error(fmt::format("The bench could not start a game: {}", std::strerror(errno)));
        if (m_child == 0) {
            close(asks[1]);
            close(answers[0]);
            Play(options, start, seconds, asks[0], answers[1]);
        }
        close(asks[0]);
        close(answers[1]);
        m_ask = asks[1];
        m_answer = answers[0];
    }
    SteppingGame(const SteppingGame&) = delete;
    SteppingGame& operator=(const SteppingGame&) = delete;
    ~SteppingGame()
    {
        close(m_ask);
        close(m_answer);
        waitpid(m_child, nullptr, 0);
    }

    /// Milliseconds of processor time for the next stretch.
    double Next()
    {
        const char ask = 1;
        double milliseconds = 0;
        if (write(m_ask, &ask, 1) != 1 || read(m_answer, &milliseconds, sizeof milliseconds) != sizeof milliseconds)
            throw std::runtime_error("A game of the bench's stepping part stopped");
        return milliseconds;
    }

private:
    [[noreturn]] static void Play(const DriverOptions& options, Start start, double seconds, int asks, int answers)
    {
        int status = EXIT_SUCCESS;
        try {
            Driver driver(From(options, start));
            driver.Wait(WarmUpSeconds);
            for (char ask = 0; read(asks, &ask, 1) == 1;) {
                const double before = ThreadMilliseconds();
                driver.Wait(seconds);
                const double milliseconds = ThreadMilliseconds() - before;
                if (write(answers, &milliseconds, sizeof milliseconds) != sizeof milliseconds)
                    break;
            }
        } catch (const std::exception& failure) {
            std::cerr << failure.what() << '\n';
            status = EXIT_FAILURE;
        }
        std::fflush(nullptr);
        _exit(status);
    }

    pid_t m_child = -1;
    int m_ask = -1;
    int m_answer = -1;
};

/// Both games play at once, in turns, and each turn's two stretches give one ratio: the median of those ratios holds
/// still while the load of the machine comes and goes.
void MeasureStepping(const DriverOptions& options, const Report& report)
{
    constexpr double Seconds = 10;
    constexpr int Turns = 31;
    SteppingGame full(options, Start::Full, Seconds);
    SteppingGame midgame(options, Start::Midgame, Seconds);
    std::vector<double> fullTimes, ratios;
    for (int turn = 0; turn < Turns; ++turn) {
        fullTimes.push_back(full.Next());
        ratios.push_back(fullTimes.back() / midgame.Next());
    }
    report("step_full_over_midgame", Median(ratios));
    report("times_real_time", Seconds * 1000 / Median(fullTimes));
}

/// How long a screen's opening is timed after it first shows: its opening motion, such as a list scrolling to a section
/// or a popup growing into place, is part of opening it, and is over in well under this.
constexpr int FramesTimedAfterShowing = 45;

/// The slowest frame from the one in which a screen opens to the end of its opening: the game may show a screen some
/// frames after it opens, once its pictures are ready, and the frames after that carry what it does as it comes into
/// place. So every frame is timed from the one in which a screen opens until `FramesTimedAfterShowing` frames after
/// the one that first draws it; and how many frames it took to show, at most.
/// Every frame is drawn, as the game draws them; otherwise the first frame of a screen would also make the rasters of
/// all that the farm has shown since the start, which the game made long before.
struct Opening {
    double slowestMilliseconds = 0;
    int mostFrames = 0;
    /// Every frame timed, in milliseconds.
    std::vector<double> frames;
};

/// Draws a frame and waits for the rest of a sixtieth of a second, as the game's frames come; the threads drawing
/// pictures ahead have what is left. Returns the frame's milliseconds.
double PacedFrame()
{
    Stopwatch watch;
    Render();
    const double milliseconds = watch.LapMilliseconds();
    std::this_thread::sleep_for(
        std::chrono::duration<double, std::milli>(std::max(FrameMilliseconds - milliseconds, 0.0)));
    return milliseconds;
}

/// The farm's own screens wait for their pictures too, as at every start, and a player taps only once they show.
void UntilTheFarmShows()
{
    Render();
    for (int frames = 0; Engine::Get().GetDisplay().IsHolding() && frames < 60; ++frames) {
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(FrameMilliseconds));
        Render();
    }
}

Opening SlowestOpening(const GalleryScene& scene, DriverOptions options)
{
    options.spreadsOpenings = true;
    Driver driver(Gallery::OptionsFor(scene, options));
    UntilTheFarmShows();
    const SceneType sceneType = Managers::Scene()->GetSceneCurrent();
    std::vector<std::string> seen = Sight::Screens();
    Opening opening;
    int frames = 0;
    /// Frames still to time after a screen has shown.
    int framesAfterShowing = 0;
    Stopwatch watch;
    driver.AfterEachFrame([&] {
        bool hasOpened = false;
        for (const std::string& screen : Sight::Screens()) {
            if (std::ranges::count(seen, screen) > 0 || !Sight::IsSettledIn(sceneType))
                continue;
            seen.push_back(screen);
            hasOpened = true;
        }
        // Asked each time, since a scene may start the game again.
        const bool isWaiting = Engine::Get().GetDisplay().IsHolding() && Sight::IsSettledIn(sceneType);
        if (hasOpened || isWaiting)
            framesAfterShowing = FramesTimedAfterShowing + 1;
        const bool isTimed = framesAfterShowing > 0;
        Render();
        const double milliseconds = watch.LapMilliseconds();
        // The game's frames come at most sixty a second, and the threads drawing pictures ahead have what is left.
        if (isTimed)
            std::this_thread::sleep_for(
                std::chrono::duration<double, std::milli>(std::max(FrameMilliseconds - milliseconds, 0.0)));
        watch.LapMilliseconds();
        frames = hasOpened ? 1 : frames + (isWaiting && frames > 0 ? 1 : 0);
        if (isTimed) {
            --framesAfterShowing;
            opening.slowestMilliseconds = std::max(opening.slowestMilliseconds, milliseconds);
            opening.mostFrames = std::max(opening.mostFrames, frames);
            opening.frames.push_back(milliseconds);
        }
    });
    scene.setUp(driver);
    driver.Wait(scene.settleSeconds);
    return opening;
}

/// The shop as its tab opens it while the ad draw waits: it scrolls from the top down to the boosts as it opens.
const GalleryScene ShopFromItsTab{"UIShop_fromItsTab", [](Driver& driver) {
                                      Game::Tables().LocalData().SetAlertAdsRandomBoost(true);
                                      driver.Tap("TabShop");
                                  }};

/// The beginnings of the names of the scenes that the opening part plays, or none for all of them.
std::vector<std::string> openingsChosen;

/// What the opening part plays: every gallery scene, and the shop opened the way the player mostly opens it.
std::vector<GalleryScene> OpeningScenes()
{
    std::vector<GalleryScene> scenes = Gallery::Scenes();
    scenes.push_back(ShopFromItsTab);
    if (!openingsChosen.empty())
        std::erase_if(scenes, [](const GalleryScene& scene) {
            return std::ranges::none_of(openingsChosen,
                                        [&](const std::string& start) { return scene.name.starts_with(start); });
        });
    if (scenes.empty())
        throw std::runtime_error("No scene's name begins so");
    return scenes;
}

/// Every scene twice, each time a new start of the game: first with no pictures kept from an earlier run, as at the
/// very first start, and then with those that all the first starts drew.
void MeasureOpening(const DriverOptions& common, const Report& report)
{
    DriverOptions options = common;
    const TempFolder kept;
    double worstFirst = 0;
    const std::vector<GalleryScene> scenes = OpeningScenes();
    for (const GalleryScene& scene : scenes) {
        const TempFolder own;
        options.rasterFolder = own.Path();
        const Opening opening = SlowestOpening(scene, options);
        Log::Info("{} opens in {:.1f} ms at the first start, over {} frames ({})", scene.name,
                  opening.slowestMilliseconds, opening.mostFrames,
                  fmt::format("{:.1f}", fmt::join(opening.frames, " ")));
        worstFirst = std::max(worstFirst, opening.slowestMilliseconds);
        for (const auto& file : std::filesystem::directory_iterator(own.Path()))
            std::filesystem::rename(file.path(), kept.Path() / file.path().filename());
    }
    // Read every template again, as a new process would.
    Resources::SetFolders(Resources::Folders());
    options.rasterFolder = kept.Path();
    double worst = 0;
    for (const GalleryScene& scene : scenes) {
        const Opening opening = SlowestOpening(scene, options);
        Log::Info("{} opens in {:.1f} ms, over {} frames ({})", scene.name, opening.slowestMilliseconds,
                  opening.mostFrames, fmt::format("{:.1f}", fmt::join(opening.frames, " ")));
        worst = std::max(worst, opening.slowestMilliseconds);
    }
    report("worst_first_start_open_ms", worstFirst);
    report("worst_open_ms", worst);
}

/// The list on screen that scrolls furthest, or none.
ScrollView* LongestList()
{
    ScrollView* longest = nullptr;
    for (ScrollView* view : Engine::Get().Root().GetComponentsInChildren<ScrollView>()) {
        if (view->GetNode()->IsActiveInHierarchy() &&
            (!longest || glm::length(view->MaxOffset()) > glm::length(longest->MaxOffset())))
            longest = view;
    }
    return longest && glm::length(longest->MaxOffset()) > 0 ? longest : nullptr;
}

/// The slowest frames of flinging a list, from the finger's touch until its glide has stopped.
struct Flings {
    /// The first fling after the screen shows, a player's ordinary swipe.
    double firstMilliseconds = 0;
    /// The hard flings after it, which take the list to its end and back to its start.
    double longMilliseconds = 0;
    int frames = 0;
    /// The frame in which each fling let go, which asks for what its glide will show.
    std::vector<double> letGo;
    /// The frames over 12 ms, each as the fling, the frame counted from the touch, and its milliseconds.
    std::vector<std::string> slowFrames;
};

/// Drags across the middle of the list, a share of its height or width against the way it scrolls, over `frames`,
/// and times every frame until its glide has ended and for a few frames after.
double TimeFling(Driver& driver, ScrollView& list, float share, int frames, Flings& flings)
{
    constexpr double Slow = 12;
    int frame = 0;
    constexpr int FramesAfterRest = 10;
    const Node& node = *list.GetNode();
    const Affine toScreen = View::Of(node.GetLayer()).WorldToScreenMatrix() * node.LocalToWorld();
    const Rect box = toScreen.Bounds(node.GetRect());
    const bool isVertical = list.MaxOffset().y > 0;
    const Vec2 way = isVertical ? Vec2{0, box.Size().y * share} : Vec2{-box.Size().x * share, 0};
    double slowest = 0;
    static int flingCount = 0;
    ++flingCount;
    const auto time = [&] {
        const double milliseconds = PacedFrame();
        slowest = std::max(slowest, milliseconds);
        ++flings.frames;
        // The finger touches in the first frame, moves in the next `frames` and lets go in the one after.
        if (++frame == frames + 2)
            flings.letGo.push_back(milliseconds);
        if (milliseconds > Slow)
            flings.slowFrames.push_back(fmt::format("{}:{}:{:.1f}", flingCount, frame, milliseconds));
    };
    driver.AfterEachFrame(time);
    driver.Drag(box.Center() - way * 0.5f, box.Center() + way * 0.5f, frames);
    for (int still = 0; still < FramesAfterRest; ++still) {
        if (glm::length(list.GetVelocity()) > 0)
            still = 0;
        driver.Step();
    }
    driver.AfterEachFrame({});
    return slowest;
}

Flings FlingList(const GalleryScene& scene, DriverOptions options)
{
    // A swipe of half the view over a fifth of a second, and a flick of four fifths of it in a twentieth, which the
    // shop's list takes for about 10,000 units a second, to glide some 4,000.
    constexpr float SwipeShare = 0.5f, FlickShare = 0.8f;
    constexpr int SwipeFrames = 12, FlickFrames = 3, MostFlicks = 6;
    options.spreadsOpenings = true;
    Driver driver(Gallery::OptionsFor(scene, options));
    UntilTheFarmShows();
    driver.AfterEachFrame([] { PacedFrame(); });
    scene.setUp(driver);
    driver.Wait(scene.settleSeconds);
    driver.Until("the screen to show", [] { return !Engine::Get().GetDisplay().IsHolding(); });
    Flings flings;
    ScrollView* list = LongestList();
    // A list that all fits in its view does not move.
    if (!list)
        return flings;
    flings.firstMilliseconds = TimeFling(driver, *list, SwipeShare, SwipeFrames, flings);
    for (const float toward : {1.0f, -1.0f}) {
        const Vec2 end = toward > 0 ? list->MaxOffset() : Vec2{0};
        for (int flick = 0; flick < MostFlicks && glm::length(list->GetOffset() - end) > 1; ++flick)
            flings.longMilliseconds =
                std::max(flings.longMilliseconds, TimeFling(driver, *list, FlickShare * toward, FlickFrames, flings));
    }
    return flings;
}

/// The longest lists of the game, as the gallery opens them, and the managers' list full.
std::vector<GalleryScene> FlungScenes()
{
    std::vector<GalleryScene> scenes;
    for (const GalleryScene& scene : Gallery::Scenes()) {
        for (const std::string_view name : {"UIShop", "UIWorldMap", "UIAchievement", "UICollectionProduct",
                                            "UIInventoryItem", "UIUnitSkill", "UIUnitWildSheep"})
            if (scene.name == name)
                scenes.push_back(scene);
    }
    scenes.push_back({.name = "UIUnitManager_full",
                      .setUp =
                          [](Driver& driver) {
                              const int farm = Game::Data().GetMapIndex();
                              while (driver.Save().GetHasUnitManagerCount(farm) <
                                     driver.Save().GetUnitManagerMaxCount())
                                  Game::Units().CreateManagerData();
                              OpenUI<UIUnitManager>()->SetManagerData();
                          },
                      .start = Start::Full});
    return scenes;
}

/// Each list flung in a new start of the game, first with no pictures kept, and then with those that the first starts
/// drew.
void MeasureFlinging(const DriverOptions& common, const Report& report)
{
    DriverOptions options = common;
    const TempFolder kept;
    const std::vector<GalleryScene> scenes = FlungScenes();
    double worstFirst = 0, worst = 0;
    for (const bool isFirstStart : {true, false}) {
        for (const GalleryScene& scene : scenes) {
            const TempFolder own;
            options.rasterFolder = isFirstStart ? own.Path() : kept.Path();
            const Flings flings = FlingList(scene, options);
            Log::Info("{} flung{}: first {:.1f} ms, to the ends {:.1f} ms, over {} frames; letting go {}; over 12 ms "
                      "(fling:frame:ms) {}",
                      scene.name, isFirstStart ? " at the first start" : "", flings.firstMilliseconds,
                      flings.longMilliseconds, flings.frames, fmt::format("{:.1f}", fmt::join(flings.letGo, " ")),
                      fmt::format("{}", fmt::join(flings.slowFrames, " ")));
            double& worstHere = isFirstStart ? worstFirst : worst;
            worstHere = std::max({worstHere, flings.firstMilliseconds, flings.longMilliseconds});
            if (isFirstStart)
                for (const auto& file : std::filesystem::directory_iterator(own.Path()))
                    std::filesystem::rename(file.path(), kept.Path() / file.path().filename());
        }
        // Read every template again, as a new process would.
        Resources::SetFolders(Resources::Folders());
    }
    report("fling_worst_first_start_ms", worstFirst);
    report("fling_worst_ms", worst);
}

void MeasureSaving(const DriverOptions& options, const Report& report)
{
    constexpr int LastFarm = 4;
    Driver driver(From(options, Start::Full, LastFarm));
    report("save_ms", MedianMilliseconds(21, [&driver] { driver.Save().SaveAll(); }));
}

/// Swipes a list of fifty managers from one end to the other and back, drawing every frame.
void MeasureScrolling(const DriverOptions& options, const Report& report)
{
    constexpr int Swipes = 25;
    Driver driver(From(options, Start::Full));
    const int farm = Game::Data().GetMapIndex();
    while (driver.Save().GetHasUnitManagerCount(farm) < driver.Save().GetUnitManagerMaxCount())
        Game::Units().CreateManagerData();
    auto* screen = OpenUI<UIUnitManager>();
    screen->SetManagerData();
    driver.Wait(2);
    Render();

    std::vector<double> frames;
    int mostCards = 0;
    Stopwatch watch;
    driver.AfterEachFrame([&] {
        Render();
        frames.push_back(watch.LapMilliseconds());
        mostCards =
            std::max(mostCards, screen->GetNode()->GetComponentInChildren<RecyclingList>()->GetContent()->ChildCount());
    });
    driver.Wait(2);
    const double still = Median(frames);
    frames.clear();
    for (const auto& [from, to] :
         {std::pair{Vec2{300, 1000}, Vec2{300, 600}}, std::pair{Vec2{300, 600}, Vec2{300, 1000}}})
        for (int swipe = 0; swipe < Swipes; ++swipe)
            driver.Drag(from, to);
    driver.AfterEachFrame({});

    report("scroll_still_frame_ms", still);
    report("scroll_frame_ms", Median(frames));
    report("scroll_worst_frame_ms", std::ranges::max(frames));
    report("scroll_cards_alive", mostCards);
}

/// Opens the screen of each of the main screen's buttons in turn, drawing it and backing out again.
void BrowseUntil(Driver& driver, double realSeconds)
{
    constexpr int MaxBackPresses = 6;
    while (Time::RealTime() < realSeconds) {
        auto buttons = Sight::Buttons();
        std::erase_if(buttons, [](const auto& button) { return button.node->GetLayer() != Layer::Interface; });
        for (const Sight::Tappable& button : buttons) {
            driver.TapAt(button.point);
            driver.Wait(2);
            Render();
            for (int press = 0; press < MaxBackPresses && Managers::UI()->GetCountShowUI() > 1; ++press) {
                driver.Back();
                driver.Wait(1);
            }
        }
        driver.Wait(1);
    }
}

void MeasureHeap(const DriverOptions& options, const Report& report)
{
    const auto heapBytes = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd); };
    Driver driver(From(options, Start::Full));
    BrowseUntil(driver, 10 * 60);
    const double before = heapBytes();
    BrowseUntil(driver, 60 * 60);
    report("heap_growth_percent", (heapBytes() / before - 1) * 100);
}

/// In a process of its own, so that no part weighs on the next: the one before leaves its heap, caches and the
/// drawing threads behind (a whole run's stepping took twice as long as stepping alone).
void MeasureAlone(std::string_view name, const std::function<void()>& measure, std::ostream& out)
{
    out.flush();
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error(fmt::format("The bench could not start its {} part: {}", name, std::strerror(errno)));
    if (child == 0) {
        int status = EXIT_SUCCESS;
        try {
            measure();
        } catch (const std::exception& failure) {
            std::cerr << failure.what() << '\n';
            status = EXIT_FAILURE;
        }
        out.flush();
        std::fflush(nullptr);
        _exit(status);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS)
        throw std::runtime_error(fmt::format("The bench's {} part failed: run it alone with --only {}", name, name));
}

} // namespace

void RunBench(const DriverOptions& options, const std::vector<std::string>& only,
              const std::vector<std::string>& scenes, std::ostream& out)
{
    openingsChosen = scenes;
    const Report report = [&out](std::string_view name, double value) {
        out << fmt::format("{} {:.2f}", name, value) << std::endl;
    };
    // Several parts run one after another, each in a new process, as a start of the game would be.
    const std::pair<std::string, decltype(&MeasureHeap)> groups[] = {
        {"opening", MeasureOpening},   {"drawing", MeasureDrawing},   {"scrolling", MeasureScrolling},
        {"flinging", MeasureFlinging}, {"stepping", MeasureStepping}, {"saving", MeasureSaving},
        {"heap", MeasureHeap}};
    const auto isChosen = [&only](const std::string& name) {
        return only.empty() || std::ranges::count(only, name) > 0;
    };
    const bool isAlone = std::ranges::count_if(groups, [&](const auto& group) { return isChosen(group.first); }) == 1;
    for (const auto& [name, measure] : groups) {
        if (!isChosen(name))
            continue;
        if (isAlone)
            measure(options, report);
        else
            MeasureAlone(
                name, [&] { measure(options, report); }, out);
    }
}
