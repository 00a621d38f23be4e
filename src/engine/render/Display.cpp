#include "engine/render/Display.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/render/RasterStore.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"

#include <SDL.h>
#include <chrono>
#include <csignal>
#include <optional>

namespace {

constexpr Vec2 ReferenceCanvas{720, 1280};
constexpr float WidestAspect = 3.0f / 4;
constexpr Color LetterboxColor = Color::FromRgb(0x2B1E16);
constexpr PixelSize IconSize{128, 128};
/// While the window is being resized, the old rasters are stretched.
constexpr int FramesUntilSizeSettles = 12;
/// How long a frame spends handing held screens their glyphs and pictures and painting what they will show as they
/// move, as the hand-over's own limit.
constexpr std::chrono::milliseconds LongestHeldWork{4};

volatile std::sig_atomic_t isAskedToQuit = 0;

void OnQuitSignal(int)
{
    isAskedToQuit = 1;
}

/// Where the canvas lies in the window.
struct Framing {
    explicit Framing(PixelSize windowSize) : window(std::max(windowSize.width, 1), std::max(windowSize.height, 1))
    {
        scale = std::min(window.x / ReferenceCanvas.x, window.y / ReferenceCanvas.y);
        const float margin = std::floor(std::max(window.x - ReferenceCanvas.y * WidestAspect * scale, 0.0f) / 2);
        viewport = {{margin, 0}, {window.x - margin, window.y}};
    }

    Vec2 CanvasSize() const { return viewport.Size() / scale; }
    Affine ScreenToPixels() const { return {{scale, 0}, {0, -scale}, {viewport.min.x, viewport.max.y}}; }

    Vec2 window;
    float scale = 1;
    Rect viewport;
};

/// A window with all that is needed to draw into it.
struct Surface {
    explicit Surface(const EngineOptions& options)
        : window(options.title, {options.width, options.height}, options.isHeadless)
    {
    }

    Window window;
    Batcher batcher{window};
    Atlas atlas{window, batcher};
    DrawList drawList;
};

} // namespace

struct Display::State {
    explicit State(const EngineOptions& engineOptions)
        : options(engineOptions), framing({options.width, options.height}), rasterScale(framing.scale),
          rasterStore(options.rasterFolder)
    {
    }

    /// Headless, this is the first use of the graphics driver.
    Surface& GetSurface() { return surface ? *surface : surface.emplace(options); }
    void FollowWindowSize();
    void SettleRasterScale();
    void Clear();
    void Compose(Node& root);
    /// Drops the held nodes that are ready, and starts drawing what the others lack, painting ahead until `until`.
    /// True when any was dropped.
    bool PrepareHeld(Node& root, bool isHandingOver, bool wasDrawing, std::chrono::steady_clock::time_point until);
    /// Paints what the nodes that asked to be drawn ahead will show into `missing`, and forgets the asks. It paints no
    /// place that would end after `until`, judged by the last, but one at least when `isOneDue`, and keeps the places
    /// left for the next time. True when any was painted.
    bool FindComing(RasterQueue& missing,
                    std::chrono::steady_clock::time_point until = std::chrono::steady_clock::time_point::max(),
                    bool isOneDue = true);
    void PaintLetterbox(Painter& painter) const;
    Vec2 ToScreen(int x, int y) const;
    std::vector<Vec2> TouchesAfter(const SDL_TouchFingerEvent& event) const;
    std::optional<DisplayEvent> Translate(const SDL_Event& event);

    EngineOptions options;
    std::optional<Surface> surface;
    Framing framing;
    float rasterScale;
    int framesAtThisSize = 0;
    Color background;
    RasterStore rasterStore;
    int keptGraphics = 0;
    /// Whether a frame was drawn since its memory was last asked for.
    bool isFrameToAskFor = false;
    struct Held {
        const Node* node;
        std::chrono::steady_clock::time_point since = std::chrono::steady_clock::now();
        /// Once the pictures it lacked are being drawn.
        bool isWaited = false;
        /// Until the end of the first frame drawn since it was held, which did the work of opening it.
        bool isNew = true;
    };
    std::vector<Held> held;
    DrawList heldList;
    /// What the held nodes lack, and what the nodes that asked to be drawn ahead will show. It reads from the store,
    /// so it goes first.
    RasterQueue ahead;
    struct Coming {
        Ref<const Node> node;
        std::vector<Vec2> places;
    };
    /// Asked for until the next drawing starts.
    std::vector<Coming> coming;
    DrawList comingList;
    /// How long painting the last place asked for took.
    std::chrono::steady_clock::duration lastPlaceTook{};
};

void Display::State::FollowWindowSize()
{
    const Framing current(surface->window.GetPixelSize());
    if (current.window != framing.window)
        framesAtThisSize = 0;
    framing = current;
}

void Display::State::SettleRasterScale()
{
    if (rasterScale == framing.scale || ++framesAtThisSize < FramesUntilSizeSettles)
        return;
    rasterScale = framing.scale;
    surface->atlas.Clear();
}

void Display::State::Clear()
{
    const auto toByte = [](float channel) { return static_cast<uint8_t>(std::lround(Clamp01(channel) * 255)); };
    GetSurface().window.Clear(toByte(background.r), toByte(background.g), toByte(background.b));
}

void Display::State::Compose(Node& root)
{
    Engine::Get().GetWorld().CatchUpAnimators();
    background = Camera::Main() ? Camera::Main()->GetBackground() : Color::Black();
    GetSurface();
    isFrameToAskFor = true;
    SettleRasterScale();
    surface->atlas.BeginFrame();
    // Handing pictures to the graphics card takes time too, so a held node is shown in the frame after the last. The
    // glyphs, which are drawn first, cost less than painting the frame twice.
    const bool isHandingOver = ahead.IsDrawingPictures();
    const bool wasDrawing = ahead.IsDrawing();
    const auto heldWorkUntil = std::chrono::steady_clock::now() + LongestHeldWork;
    if (ahead.IsDrawing())
        ahead.HandOverFinished(surface->atlas);
    // Glyphs left for the next frame hold the screens too: drawn here, they would all be drawn at once after all.
    const bool isCollected =
        !held.empty() && !PrepareHeld(root, isHandingOver || ahead.IsDrawing(), wasDrawing, heldWorkUntil);
    if (held.empty() && !coming.empty() && !ahead.IsDrawing() && FindComing(ahead)) {
        surface->batcher.Begin();
        ahead.Start(surface->atlas, rasterStore);
    }
    Clear();
    surface->batcher.Begin();

    Painter painter(surface->atlas, surface->batcher, framing.viewport, rasterScale);
    if (!isCollected)
        surface->drawList.Collect(root, framing.ScreenToPixels(), framing.viewport);
    RasterQueue firstShown;
    painter.DeferRasters(&firstShown);
    surface->drawList.Paint(painter);
    if (!firstShown.IsEmpty()) {
        firstShown.RasteriseInto(surface->atlas, rasterStore);
        // Making room in the atlas may have sent part of the first pass to the window already.
        Clear();
        surface->batcher.Begin();
        Painter again(surface->atlas, surface->batcher, framing.viewport, rasterScale);
        surface->drawList.Paint(again);
        PaintLetterbox(again);
        surface->batcher.Submit();
        keptGraphics = again.GetKeptCount();
        return;
    }
    PaintLetterbox(painter);
    surface->batcher.Submit();
    keptGraphics = painter.GetKeptCount();
}

bool Display::State::PrepareHeld(Node& root, bool isHandingOver, bool wasDrawing,
                                 std::chrono::steady_clock::time_point until)
{
    DrawList& list = surface->drawList;
    std::vector<const Node*> nodes;
    for (const Held& entry : held)
        nodes.push_back(entry.node);
    list.Hold(std::move(nodes));
    list.Collect(root, framing.ScreenToPixels(), framing.viewport);

    // Painting the held nodes finds what they lack, and what it sends to the batcher is thrown away. While a drawing
    // is under way, what they lack is only counted.
    RasterQueue counted;
    RasterQueue& missing = ahead.IsDrawing() ? counted : ahead;
    // A node is painted first in the frame after the one in which it opened, which had the opening's own work to do.
    std::vector<const Node*> reached = list.HeldReached();
    std::erase_if(reached, [this](const Node* node) {
        return std::ranges::any_of(held, [node](const Held& entry) { return entry.node == node && entry.isNew; });
    });
    for (const Node* node : reached) {
        heldList.CollectHeld(list, *node);
        surface->batcher.Begin();
        Painter finder(surface->atlas, surface->batcher, framing.viewport, rasterScale);
        finder.DeferRasters(&missing);
        heldList.Paint(finder);
    }
    // What a held screen will show as it moves is asked for with what it lacks, once it has opened, so that it shows
    // with all of it ready. Painting a long way takes several frames: each paints the places that fit in what the
    // hand-over left of its time, or one when nothing was handed over, and what they find is drawn after what was
    // found before.
    const bool isAnyNew = std::ranges::any_of(held, &Held::isNew);
    const bool isComing = !isAnyNew && FindComing(ahead, until, !wasDrawing);
    const bool isComingLeft = !isAnyNew && !coming.empty();
    const bool isComingFound = isComing && !ahead.IsEmpty();
    surface->batcher.Begin();
    const size_t heldBefore = held.size();
    const auto now = std::chrono::steady_clock::now();
    const std::chrono::duration<double> longestHold(options.longestHoldSeconds);
    // A node waits for the pictures that it lacked when drawing first reached it, and no others: one that moves or
    // grows as it opens may want a new size of them in every frame.
    std::erase_if(held, [&](const Held& entry) {
        const bool isReady =
            !entry.isNew && !isHandingOver && !isComingLeft && !isComingFound && (missing.IsEmpty() || entry.isWaited);
        return isReady || now - entry.since > longestHold;
    });
    if (!ahead.IsEmpty()) {
        if (held.empty() && !isComing) {
            ahead.Clear();
        } else {
            ahead.Start(surface->atlas, rasterStore);
            for (Held& entry : held)
                entry.isWaited = !entry.isNew;
        }
    }
    for (Held& entry : held)
        entry.isNew = false;
    if (held.size() == heldBefore)
        return false;
    nodes.clear();
    for (const Held& entry : held)
        nodes.push_back(entry.node);
    list.Hold(std::move(nodes));
    return true;
}

bool Display::State::FindComing(RasterQueue& missing, std::chrono::steady_clock::time_point until, bool isOneDue)
{
    bool isPainted = false;
    std::vector<Coming> asks = std::exchange(coming, {});
    for (auto ask = asks.begin(); ask != asks.end(); ++ask) {
        const Node* node = ask->node.Get();
        if (!node || !node->IsActiveInHierarchy())
            continue;
        const Vec2 now = node->GetLocalPosition();
        for (auto place = ask->places.begin(); place != ask->places.end(); ++place) {
            const auto start = std::chrono::steady_clock::now();
            if ((isPainted || !isOneDue) && start + lastPlaceTook > until) {
                ask->places.erase(ask->places.begin(), place);
                coming.insert(coming.end(), std::make_move_iterator(ask), std::make_move_iterator(asks.end()));
                return isPainted;
            }
            comingList.CollectMoved(*node, *place - now, framing.ScreenToPixels(), framing.viewport);
            surface->batcher.Begin();
            Painter finder(surface->atlas, surface->batcher, framing.viewport, rasterScale);
            finder.DeferRasters(&missing);
            comingList.Paint(finder);
            isPainted = true;
            lastPlaceTook = std::chrono::steady_clock::now() - start;
        }
    }
    return isPainted;
}

void Display::State::PaintLetterbox(Painter& painter) const
{
    const Rect whole{{0, 0}, framing.window};
    painter.Begin({.clip = whole, .visible = whole});
    painter.FillRect({whole.min, {framing.viewport.min.x, whole.max.y}}, LetterboxColor);
    painter.FillRect({{framing.viewport.max.x, 0}, whole.max}, LetterboxColor);
}

Vec2 Display::State::ToScreen(int x, int y) const
{
    const float pixelsPerPoint = framing.window.x / std::max(surface->window.GetPointSize().width, 1);
    return framing.ScreenToPixels().Inverse().Apply(Vec2{x, y} * pixelsPerPoint);
}

std::vector<Vec2> Display::State::TouchesAfter(const SDL_TouchFingerEvent& event) const
{
    std::vector<Vec2> touches;
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return touches;
    for (int index = 0; index < SDL_GetNumTouchFingers(event.touchId); ++index)
        if (const SDL_Finger* finger = SDL_GetTouchFinger(event.touchId, index))
            touches.push_back(framing.ScreenToPixels().Inverse().Apply(Vec2{finger->x, finger->y} * framing.window));
    return touches;
}

std::optional<DisplayEvent> Display::State::Translate(const SDL_Event& event)
{
    using Kind = DisplayEvent::Kind;
    switch (event.type) {
    case SDL_QUIT:
        return DisplayEvent{Kind::Close};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            break;
        return DisplayEvent{event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                            ToScreen(event.button.x, event.button.y)};
    case SDL_MOUSEMOTION:
        return DisplayEvent{Kind::PointerMove, ToScreen(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
        return DisplayEvent{Kind::Wheel, ToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY};
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return DisplayEvent{.kind = Kind::Touches, .touches = TouchesAfter(event.tfinger)};
    case SDL_TEXTINPUT:
        return DisplayEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_BACKSPACE)
            return DisplayEvent{Kind::Backspace};
        if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
            return DisplayEvent{Kind::Back};
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            return DisplayEvent{Kind::Minimised};
        if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
            event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            return DisplayEvent{Kind::Restored};
        break;
    case SDL_RENDER_DEVICE_RESET:
        surface->atlas.Clear();
        break;
    }
    return std::nullopt;
}

Display::Display(const EngineOptions& options) : m_state(std::make_unique<State>(options))
{
    if (options.isHeadless)
        return;
    m_state->GetSurface();
    m_state->FollowWindowSize();
    m_state->rasterScale = m_state->framing.scale;
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
}

Display::~Display() = default;

Vec2 Display::CanvasSize() const
{
    return m_state->framing.CanvasSize();
}

std::vector<DisplayEvent> Display::PollEvents(double waitSeconds)
{
    std::vector<DisplayEvent> events;
    if (m_state->options.isHeadless)
        return events;
    if (waitSeconds > 0 && !isAskedToQuit)
        SDL_WaitEventTimeout(nullptr, static_cast<int>(waitSeconds * 1000));
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (auto translated = m_state->Translate(event))
            events.push_back(std::move(*translated));
    }
    if (isAskedToQuit) {
        isAskedToQuit = 0;
        events.push_back({DisplayEvent::Kind::Close});
    }
    m_state->FollowWindowSize();
    return events;
}

void Display::Draw(Node& root)
{
    m_state->Compose(root);
    if (m_state->options.isHeadless)
        m_state->surface->window.Finish();
    else
        m_state->surface->window.Present();
}

void Display::AskForLastFrame()
{
    if (std::exchange(m_state->isFrameToAskFor, false))
        m_state->surface->drawList.AskForLastWalk();
}

bool Display::SaveScreenshot(Node& root, const std::filesystem::path& file)
{
    m_state->Compose(root);
    if (ReadPixels().SavePng(file))
        return true;
    Log::Error("Cannot write the screenshot {}. Does its folder exist?", file.string());
    return false;
}

void Display::SetIcon(const Sprite& icon)
{
    if (!icon || m_state->options.isHeadless)
        return;
    Bitmap pixels = icon.m_picture->Rasterise(IconSize);
    m_state->surface->window.SetIcon(pixels);
}

void Display::Render(Node& root)
{
    m_state->Compose(root);
    m_state->surface->window.Finish();
}

void Display::Replay()
{
    m_state->Clear();
    m_state->surface->batcher.Replay();
    m_state->surface->window.Finish();
}

void Display::ReleaseUnused()
{
    if (m_state->surface)
        m_state->surface->atlas.DropUnused();
    Sprite::ForgetUnused();
}

void Display::HoldUntilReady(const Node& node)
{
    auto& held = m_state->held;
    if (m_state->options.spreadsOpenings &&
        std::ranges::none_of(held, [&node](const State::Held& entry) { return entry.node == &node; }))
        held.push_back({&node});
}

bool Display::IsHolding() const
{
    return !m_state->held.empty();
}

bool Display::IsHeld(const Node& node) const
{
    for (const Node* above = &node; above; above = above->GetParent()) {
        if (std::ranges::any_of(m_state->held, [above](const State::Held& entry) { return entry.node == above; }))
            return true;
    }
    return false;
}

void Display::DrawAhead(const Node& node, std::vector<Vec2> places)
{
    if (!m_state->options.spreadsOpenings)
        return;
    std::erase_if(m_state->coming, [&node](const State::Coming& entry) { return entry.node.Get() == &node; });
    m_state->coming.push_back({&node, std::move(places)});
}

std::vector<Graphic*> Display::PaintOrder(const Node& root) const
{
    DrawList list;
    list.Collect(root, m_state->framing.ScreenToPixels(), m_state->framing.viewport);
    return list.Graphics();
}

DrawStatistics Display::Statistics() const
{
    const auto& surface = m_state->surface;
    if (!surface)
        return {};
    return {surface->batcher.GetDrawCalls(), surface->atlas.GetTextureBytes(), m_state->keptGraphics,
            surface->atlas.GetAddedCount()};
}

float Display::CanvasUnitsPerInch() const
{
    return m_state->options.isHeadless ? 0 : m_state->GetSurface().window.GetPixelsPerInch() / m_state->framing.scale;
}

Bitmap Display::ReadPixels()
{
    return m_state->GetSurface().window.ReadPixels();
}

void Display::SetClipboardText(const std::string& text)
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_SetClipboardText(text.c_str());
}
