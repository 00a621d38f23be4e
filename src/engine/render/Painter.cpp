#include "engine/render/Painter.h"

#include "engine/base/Prefetch.h"
#include "engine/render/Batcher.h"
#include "engine/render/Graphic.h"
#include "engine/render/Picture.h"
#include "engine/render/RasterStore.h"
#include "engine/render/Shapes.h"
#include "engine/render/Sprite.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace {

constexpr float LargestRasterSide = 4096;
constexpr float LargestGlyph = 400;
constexpr int GlyphsDrawnAtOnce = 16;
/// How many glyphs a held screen's hand-over gives the threads at a time.
constexpr int GlyphsHandedOverAtOnce = 32;
/// How much nicer than the game's thread are the threads that draw while the frames go on.
constexpr int NicerBehindFrames = 10;
/// A raster may be blown up by this much before a larger one is made, which covers bounces and punches.
constexpr float ToleratedZoom = 1.2f;
constexpr float ToleratedStretch = 1.05f;
constexpr float SmallestZoomStep = 0.25f;
/// A graphic that covers this share of the screen is worth a draw call that does less for each pixel.
constexpr float LargeShareOfScreen = 0.15f;
constexpr RasterKey WhiteKey{};
constexpr uint8_t OpaqueByte = 255;

float RoundUpToHalfOctave(float factor)
{
    return std::exp2(std::ceil(2 * std::log2(factor)) / 2);
}

/// Coarser on the way down, which things that pop up from nothing pass through in a few frames.
float ZoomStep(float zoom)
{
    const float wanted = std::max(zoom / ToleratedZoom, SmallestZoomStep);
    return wanted > 1 ? RoundUpToHalfOctave(wanted) : std::exp2(std::ceil(std::log2(wanted)));
}

Vec2 StretchStep(Vec2 stretch)
{
    const Vec2 wanted = glm::max(stretch / ToleratedStretch, Vec2{0.001f});
    return {RoundUpToHalfOctave(wanted.x), RoundUpToHalfOctave(wanted.y)};
}

float Area(const Rect& rect)
{
    return rect.Width() * rect.Height();
}

uint8_t ToByte(float channel)
{
    return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f);
}

Vec2 SizeOf(const Raster& raster)
{
    return {raster.size.width, raster.size.height};
}

/// In shares of the whole bitmap, from its lower left.
Rect InkShares(const Raster& raster)
{
    const PixelRect& ink = raster.ink;
    const Vec2 size = SizeOf(raster);
    return {Vec2{ink.x, size.y - ink.y - ink.height} / size, Vec2{ink.x + ink.width, size.y - ink.y} / size};
}

/// What is wholly opaque, in shares of the whole bitmap from its lower left, less a pixel all round, which filtering
/// mixes with the pixels beside it.
Rect SolidShares(const Raster& raster)
{
    const PixelRect& solid = raster.solid;
    const Vec2 size = SizeOf(raster);
    return {Vec2{solid.x + 1, size.y - solid.y - solid.height + 1} / size,
            Vec2{solid.x + solid.width - 1, size.y - solid.y - 1} / size};
}

Vec2 ToTextureCoordinates(const Raster& raster, Vec2 share)
{
    const Vec2 inBitmap = Vec2{share.x, 1 - share.y} * SizeOf(raster);
    const Vec2 inTexture = inBitmap + Vec2{raster.textureX - raster.ink.x, raster.textureY - raster.ink.y};
    return inTexture / Vec2{raster.textureSize.width, raster.textureSize.height};
}

/// A picture that several threads draw in bands. The first to start reads the file and makes the bitmap, and the one
/// that draws the last band readies it for the atlas.
struct BandedPicture {
    PixelSize size;
    std::once_flag isRead;
    std::optional<Shapes> shapes;
    Picture::Fault fault;
    Bitmap bitmap;
    std::atomic<int> bandsLeft = 0;
    Picture::Drawing drawing;

    /// True for the last band.
    bool DrawBand(const Picture& picture, Shade shade, int top, int height)
    {
        std::call_once(isRead, [&] {
            shapes = picture.ReadShapes(fault);
            bitmap = Bitmap(size.width, size.height);
        });
        if (shapes)
            picture.DrawRows(*shapes, bitmap, top, height);
        if (--bandsLeft > 0)
            return false;
        bitmap.Apply(shade);
        drawing = {InkedBitmap(bitmap), std::move(fault)};
        bitmap = {};
        shapes.reset();
        return true;
    }
};

/// Work for the threads that draw a frame's new rasters.
struct Task {
    int pixels;
    std::function<void()> run;
};

int HelperCount()
{
    constexpr unsigned MostThreads = 8;
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, MostThreads));
}

/// A thread that draws while the frames go on takes the processor only where they leave it, since a frame's own work,
/// the renderer's threads included, would otherwise wait for it. A real-time policy, which threads inherit from the
/// game's thread, never gives way, so it gives that up too. It is named for those who look at the game's threads.
void GiveWayToFrames()
{
    pthread_setname_np(pthread_self(), "drawing ahead");
    int policy = SCHED_OTHER;
    sched_param priority{};
    if (pthread_getschedparam(pthread_self(), &policy, &priority) == 0 && policy != SCHED_OTHER) {
        priority.sched_priority = 0;
        pthread_setschedparam(pthread_self(), SCHED_OTHER, &priority);
    }
    const auto self = static_cast<id_t>(gettid());
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, self);
    if (errno == 0)
        setpriority(PRIO_PROCESS, self, std::min(nice + NicerBehindFrames, 19));
}

/// The threads work through the tasks, the largest first, so that no thread is left with a large one at the end. They
/// are done when the threads are destroyed. Those `isBehindFrames` give way to the frames.
std::vector<std::jthread> StartHelpers(std::vector<Task>& tasks, int threads, bool isBehindFrames)
{
    std::ranges::stable_sort(tasks, std::ranges::greater{}, &Task::pixels);
    auto next = std::make_shared<std::atomic<size_t>>(0);
    std::vector<std::jthread> helpers;
    for (size_t count = 0; count < std::min<size_t>(threads, tasks.size()); ++count) {
        helpers.emplace_back([&tasks, next, isBehindFrames] {
            if (isBehindFrames)
                GiveWayToFrames();
            for (size_t index; (index = (*next)++) < tasks.size();)
                tasks[index].run();
        });
    }
    return helpers;
}

void RunOnHelpers(std::vector<Task>& tasks, int threads, bool isBehindFrames)
{
    const std::vector<std::jthread> helpers = StartHelpers(tasks, threads, isBehindFrames);
}

/// The rasters that the threads have finished, which only the main thread may hand to the atlas. They go in the order
/// they were asked for, whichever is done first, so that the atlas packs them the same way every time.
class Finished {
public:
    explicit Finished(size_t count) : m_isDone(count) {}
    void Add(size_t item)
    {
        m_isDone[item] = true;
        m_isDone[item].notify_one();
    }
    /// Hands each item over, waiting for those not done yet; or, without waiting, those done before the first that is
    /// not, until `until`. True when every item has been handed over.
    bool HandOver(const std::function<void(size_t)>& handOver, bool waits,
                  std::chrono::steady_clock::time_point until = {})
    {
        for (; m_handedOver < m_isDone.size(); ++m_handedOver) {
            if (!waits && (!m_isDone[m_handedOver] || std::chrono::steady_clock::now() > until))
                return false;
            m_isDone[m_handedOver].wait(false);
            handOver(m_handedOver);
        }
        return true;
    }

private:
    std::vector<std::atomic<bool>> m_isDone;
    size_t m_handedOver = 0;
};

} // namespace

/// The drawing of one queue's rasters: a thread reads what the store has, then starts the helpers on the rest. Only
/// the main thread hands what they finish to the atlas.
struct RasterQueue::Job {
    /// A job `isBehindFrames` draws while the frames go on, and gives way to them.
    Job(std::vector<PictureRequest> wantedPictures, std::vector<GlyphRequest> wantedGlyphs, RasterStore& rasterStore,
        bool isBehindFrames = false)
        : requests(std::move(wantedPictures)), glyphRequests(std::move(wantedGlyphs)), store(rasterStore),
          isBehind(isBehindFrames), pictures(requests.size()), glyphs(glyphRequests.size()),
          finished(requests.size() + glyphRequests.size()), storeKeys(requests.size()),
          isStored(requests.size(), false), runner([this] { Run(); })
    {
    }

    void Run();
    /// True when every raster has been handed over. Without waiting, it stops at `until`.
    bool HandOver(Atlas& atlas, bool waits, std::chrono::steady_clock::time_point until = {});

    std::vector<PictureRequest> requests;
    std::vector<GlyphRequest> glyphRequests;
    RasterStore& store;
    bool isBehind;
    std::vector<BandedPicture> pictures;
    std::vector<Typeface::Drawing> glyphs;
    // Pictures are numbered first, then glyphs.
    Finished finished;
    std::vector<uint64_t> storeKeys;
    std::vector<char> isStored;
    std::vector<Task> tasks;
    /// Last, so that it is joined before anything it uses goes.
    std::jthread runner;
};

void RasterQueue::Job::Run()
{
    /// A larger picture is drawn in bands by several threads. Each walks all its shapes but draws only those it
    /// reaches.
    constexpr int PixelsPerBand = 32 * 1024;

    const int threads = HelperCount();
    if (store.IsKeeping()) {
        std::vector<Task> reads;
        for (size_t index = 0; index < requests.size(); ++index) {
            const PictureRequest& request = requests[index];
            reads.push_back({request.size.width * request.size.height, [this, &request, index] {
                                 storeKeys[index] = request.picture->GetStoreKey(request.size, request.shade);
                                 if (std::optional<InkedBitmap> bitmap = store.Read(storeKeys[index], request.size)) {
                                     pictures[index].drawing.bitmap = std::move(*bitmap);
                                     isStored[index] = true;
                                 }
                             }});
        }
        RunOnHelpers(reads, threads, isBehind);
    }

    for (size_t index = 0; index < requests.size(); ++index) {
        if (isStored[index]) {
            finished.Add(index);
            continue;
        }
        const PictureRequest& request = requests[index];
        BandedPicture& banded = pictures[index];
        const PixelSize size = request.size;
        // More bands than threads, so that the busiest stretch of a picture does not hold the others up.
        const int bands = std::clamp(size.width * size.height / PixelsPerBand, 1, 4 * threads);
        const int rows = (size.height + bands - 1) / bands;
        banded.size = size;
        banded.bandsLeft = (size.height + rows - 1) / rows;
        for (int top = 0; top < size.height; top += rows) {
            const int height = std::min(rows, size.height - top);
            tasks.push_back({size.width * height, [this, &request, &banded, index, top, height] {
                                 if (banded.DrawBand(*request.picture, request.shade, top, height))
                                     finished.Add(index);
                             }});
        }
    }
    for (size_t index = 0; index < glyphRequests.size(); ++index) {
        const GlyphRequest& request = glyphRequests[index];
        const auto pixels = static_cast<int>(std::pow(request.glyph.size + 2 * request.glyph.outline, 2));
        tasks.push_back({pixels, [this, &request, index] {
                             glyphs[index] = request.typeface->Draw(request.glyph);
                             finished.Add(requests.size() + index);
                         }});
    }
    RunOnHelpers(tasks, threads, isBehind);
}

bool RasterQueue::Job::HandOver(Atlas& atlas, bool waits, std::chrono::steady_clock::time_point until)
{
    return finished.HandOver(
        [&](size_t item) {
            if (item < requests.size()) {
                const PictureRequest& request = requests[item];
                Picture::Drawing& drawing = pictures[item].drawing;
                // The frames drawn meanwhile may have made it themselves.
                if (!waits && request.picture->FindRaster(atlas, request.size, request.shade))
                    return;
                request.picture->AddRaster(atlas, request.size, request.shade, drawing);
                if (!isStored[item] && drawing.fault.message.empty())
                    store.Write(storeKeys[item], std::move(drawing.bitmap));
            } else {
                const GlyphRequest& request = glyphRequests[item - requests.size()];
                if (!waits && request.typeface->FindGlyph(atlas, request.glyph))
                    return;
                request.typeface->AddGlyph(atlas, request.glyph, glyphs[item - requests.size()]);
            }
        },
        waits, until);
}

RasterQueue::RasterQueue() = default;
RasterQueue::~RasterQueue() = default;

void RasterQueue::Add(const std::shared_ptr<Picture>& picture, PixelSize size, Shade shade)
{
    const auto same = [&](const PictureRequest& request) {
        return request.picture == picture && request.size == size && request.shade == shade;
    };
    // A drawing under way may have it already.
    const auto isDrawn = [&](const std::unique_ptr<Job>& job) { return std::ranges::any_of(job->requests, same); };
    if (std::ranges::none_of(m_pictures, same) && std::ranges::none_of(m_jobs, isDrawn))
        m_pictures.push_back({picture, size, shade});
}

void RasterQueue::Add(const Typeface& typeface, const Typeface::Glyph& glyph)
{
    const RasterKey key = typeface.KeyFor(glyph);
    const auto same = [&](const GlyphRequest& request) { return request.key == key; };
    if (std::ranges::none_of(m_glyphs, same) && std::ranges::none_of(m_startedGlyphs, same))
        m_glyphs.push_back({&typeface, glyph, key});
}

void RasterQueue::Clear()
{
    m_pictures.clear();
    m_glyphs.clear();
    m_startedGlyphs.clear();
}

void RasterQueue::RasteriseInto(Atlas& atlas, RasterStore& store)
{
    // While the helpers draw, this thread sends what they have finished to the graphics card.
    Job job(std::exchange(m_pictures, {}), std::exchange(m_glyphs, {}), store);
    job.HandOver(atlas, true);
}

void RasterQueue::Start(Atlas&, RasterStore& store)
{
    // Drawing the glyphs now would add to the frame that found them, which also did the work of opening a screen.
    m_store = &store;
    std::ranges::move(m_glyphs, std::back_inserter(m_startedGlyphs));
    m_glyphs.clear();
    // A drawing under way hands its pictures over first.
    if (!m_pictures.empty())
        m_jobs.push_back(
            std::make_unique<Job>(std::exchange(m_pictures, {}), std::vector<GlyphRequest>{}, store, true));
}

bool RasterQueue::HandOverFinished(Atlas& atlas)
{
    // A frame spends about this long drawing glyphs and making textures.
    constexpr std::chrono::milliseconds LongestHandOver{4};
    const auto until = std::chrono::steady_clock::now() + LongestHandOver;
    // The frames drawn meanwhile may have made some themselves.
    std::erase_if(m_startedGlyphs,
                  [&atlas](const GlyphRequest& request) { return request.typeface->FindGlyph(atlas, request.glyph); });
    // The glyphs go a few at a time, at least once a frame, so that a screen of many words spreads them over frames
    // rather than drawing them all in one.
    for (bool isFirst = true; !m_startedGlyphs.empty() && (isFirst || std::chrono::steady_clock::now() < until);
         isFirst = false) {
        const auto few =
            m_startedGlyphs.begin() + std::min<std::ptrdiff_t>(GlyphsHandedOverAtOnce, std::ssize(m_startedGlyphs));
        Job({}, {std::make_move_iterator(m_startedGlyphs.begin()), std::make_move_iterator(few)}, *m_store)
            .HandOver(atlas, true);
        m_startedGlyphs.erase(m_startedGlyphs.begin(), few);
    }
    while (!m_jobs.empty() && m_jobs.front()->HandOver(atlas, false, until))
        m_jobs.pop_front();
    return !IsDrawing();
}

Painter::Painter(Atlas& atlas, Batcher& batcher, const Rect& viewport, float rasterScale)
    : m_atlas(atlas), m_batcher(batcher), m_viewport(viewport), m_rasterScale(rasterScale)
{
}

void Painter::Begin(const Target& target)
{
    m_target = target;
    m_isAdditive = false;
    m_isLarge = Area(target.visible) > LargeShareOfScreen * Area(m_viewport);
    const float pixelsPerUnit = std::max(glm::length(target.toPixels.xAxis), glm::length(target.toPixels.yAxis));
    // Most graphics of a frame are drawn at one of a few scales.
    if (const float zoom = pixelsPerUnit / m_rasterScale; zoom != m_lastZoom) {
        m_lastZoom = zoom;
        m_rasterPixelsPerUnit = m_rasterScale * ZoomStep(zoom);
    }
}

void Painter::Paint(Graphic& graphic, const Target& target)
{
    if (!graphic.PaintsAlike()) {
        Begin(target);
        graphic.Paint(*this);
        return;
    }
    KeptPainting::Key key{.revision = graphic.GetRevision(), .era = m_atlas.GetEra()};
    const Rect rect = graphic.GetNode()->GetRect();
    const Affine& toPixels = target.toPixels;
    key.place = {toPixels.xAxis.x,
                 toPixels.xAxis.y,
                 toPixels.yAxis.x,
                 toPixels.yAxis.y,
                 toPixels.origin.x,
                 toPixels.origin.y,
                 target.clip.min.x,
                 target.clip.min.y,
                 target.clip.max.x,
                 target.clip.max.y,
                 target.visible.min.x,
                 target.visible.min.y,
                 target.visible.max.x,
                 target.visible.max.y,
                 target.opacity,
                 rect.min.x,
                 rect.min.y,
                 rect.max.x,
                 rect.max.y};
    if (!graphic.m_kept)
        graphic.m_kept = std::make_shared<KeptPainting>();
    KeptPainting& kept = *graphic.m_kept;
    const bool isAsBefore = kept.key == key;
    if (isAsBefore && kept.isKept) {
        m_atlas.MarkUsed(kept.rasters);
        m_batcher.Append(kept);
        ++m_keptCount;
        return;
    }
    kept.key = key;
    kept.isKept = false;
    Begin(target);
    // What changes from frame to frame is painted afresh and never kept, which would cost a copy each time.
    if (!isAsBefore) {
        graphic.Paint(*this);
        return;
    }
    const int deferrals = m_deferrals;
    kept.rasters.clear();
    m_atlas.ListUses(&kept.rasters);
    m_batcher.StartKeeping();
    graphic.Paint(*this);
    m_atlas.ListUses(nullptr);
    // A graphic drawn blank for want of a raster, or whose rasters moved meanwhile, is painted again next time.
    kept.isKept = m_batcher.StopKeeping(kept) && deferrals == m_deferrals && m_atlas.GetEra() == key.era;
}

void Painter::FillRect(const Rect& rect, Color color)
{
    if (rect.IsEmpty())
        return;
    if (m_isLarge) {
        Emit(nullptr, rect, {}, color, !CanSkipBlending(color), rect);
        return;
    }
    const Raster* white = m_atlas.Find(WhiteKey, &m_whiteHint);
    Draw(white ? *white : m_atlas.Add(WhiteKey, Bitmap(2, 2, 0xFFFFFFFF)), rect, color);
}

const Raster& Painter::GetRaster(const Sprite& sprite, Vec2 shownSize, Shade shade, RasterHint* hint)
{
    const Vec2 native = sprite.NativeSize();
    if (const Vec2 stretch = shownSize / native; stretch != m_lastStretch) {
        m_lastStretch = stretch;
        m_lastStretchStep = StretchStep(stretch);
    }
    const Vec2 wanted = glm::round(native * m_lastStretchStep * m_rasterPixelsPerUnit);
    const Vec2 pixels = glm::clamp(wanted, Vec2{1}, Vec2{LargestRasterSide});
    const PixelSize size{static_cast<int>(pixels.x), static_cast<int>(pixels.y)};
    if (!m_deferred)
        return sprite.m_picture->GetRaster(m_atlas, size, shade, hint);
    if (const Raster* raster = sprite.m_picture->FindRaster(m_atlas, size, shade, hint))
        return *raster;
    m_deferred->Add(sprite.m_picture, size, shade);
    ++m_deferrals;
    static const Raster blank;
    return blank;
}

void Painter::Draw(const Raster& raster, const Rect& rect, Color color, const Rect& part)
{
    const Rect inked = part.Intersection(InkShares(raster));
    if (!raster.texture || rect.IsEmpty() || inked.IsEmpty())
        return;
    // Mixing gives the rectangle's own edges exactly, so that neighbouring pieces meet without a seam.
    const Rect shown{glm::mix(rect.min, rect.max, (inked.min - part.min) / part.Size()),
                     glm::mix(rect.min, rect.max, (inked.max - part.min) / part.Size())};
    const Rect uv{ToTextureCoordinates(raster, inked.min), ToTextureCoordinates(raster, inked.max)};
    const Rect solid = inked.Intersection(SolidShares(raster));
    const Rect hides = solid.IsEmpty() ? Rect{}
                                       : Rect{glm::mix(rect.min, rect.max, (solid.min - part.min) / part.Size()),
                                              glm::mix(rect.min, rect.max, (solid.max - part.min) / part.Size())};
    Emit(raster.texture, shown, uv, color, !(raster.opaque && CanSkipBlending(color)), hides);
}

void Painter::Cover(const Raster& raster, const Rect& rect, Color color)
{
    const bool isInkedAll = raster.ink.width == raster.size.width && raster.ink.height == raster.size.height;
    if (raster.texture && raster.opaque && isInkedAll && CanSkipBlending(color) && HidesEverything(rect))
        m_batcher.Begin();
}

void Painter::DrawTurned(const Raster& raster, const Affine& placement, Vec2 size, Color color)
{
    const Affine toPixels = m_target.toPixels;
    m_target.toPixels = toPixels * placement;
    Draw(raster, {size * -0.5f, size * 0.5f}, color);
    m_target.toPixels = toPixels;
}

void Painter::DrawGlyph(const Typeface& typeface, uint32_t glyph, Vec2 origin, float size, float outline, Color color,
                        RasterHint* hint)
{
    const Affine& toPixels = m_target.toPixels;
    const float scale = std::min(m_rasterPixelsPerUnit, LargestGlyph / size);
    int phase = 0;
    // Text at rest is put on whole pixels, which keeps it sharp.
    if (IsUpright() && std::abs(toPixels.xAxis.x - scale) < 0.001f && std::abs(toPixels.yAxis.y + scale) < 0.001f) {
        const Vec2 exact = toPixels.Apply(origin);
        const float column = std::floor(exact.x);
        phase = std::min(static_cast<int>((exact.x - column) * Typeface::Phases), Typeface::Phases - 1);
        origin += Vec2{column - exact.x, exact.y - std::round(exact.y)} / scale;
    }
    const Typeface::Glyph wanted{glyph, size * scale, outline * scale, phase};
    const Raster* found = typeface.FindGlyph(m_atlas, wanted, hint);
    // A few are drawn here and now, which spares a changed counter a second pass; many go with the pictures.
    if (!found && (!m_deferred || m_glyphsDrawnHere++ < GlyphsDrawnAtOnce)) {
        found = &typeface.GetGlyph(m_atlas, wanted);
    } else if (!found) {
        m_deferred->Add(typeface, wanted);
        ++m_deferrals;
        return;
    }
    const Raster& raster = *found;
    const Vec2 lowerLeft = origin + Vec2{raster.originX, -raster.originY - raster.size.height} / scale;
    Draw(raster, {lowerLeft, lowerLeft + SizeOf(raster) / scale}, color);
}

bool Painter::CanSkipBlending(Color color) const
{
    return m_isLarge && !m_isAdditive && color.a * m_target.opacity >= 1;
}

bool Painter::HidesEverything(const Rect& rect) const
{
    const Rect covered = m_target.toPixels.Bounds(rect).Intersection(m_target.clip);
    const Vec2 slack{0.25f};
    return m_cuts.empty() && IsUpright() && covered.Contains(m_viewport.min + slack) &&
           covered.Contains(m_viewport.max - slack);
}

void Painter::Emit(const Texture& texture, const Rect& rect, const Rect& uv, Color color, bool blend, const Rect& hides)
{
    const float alpha = Clamp01(color.a * m_target.opacity);
    if (ToByte(alpha) == 0)
        return;
    if (!blend && HidesEverything(rect))
        m_batcher.Begin();

    Polygon polygon(rect, uv);
    for (const HalfPlane& side : m_cuts)
        polygon.Keep(side);
    polygon.Transform(m_target.toPixels);
    polygon.KeepInside(m_target.clip);

    // With premultiplied alpha, a colour that covers nothing is added to what is there.
    const uint8_t cover = m_isAdditive ? 0 : ToByte(alpha);
    const uint8_t red = ToByte(color.r * alpha);
    const uint8_t green = ToByte(color.g * alpha);
    const uint8_t blue = ToByte(color.b * alpha);
    std::array<Vertex, Polygon::MostCorners> vertices;
    std::size_t count = 0;
    for (const auto& [position, place] : polygon.Corners())
        vertices[count++] = {position.x, position.y, red, green, blue, cover, place.x, place.y};
    // Only an upright rectangle drawn whole covers all that lies below it.
    const bool isCover = cover == OpaqueByte && !hides.IsEmpty() && m_cuts.empty() && IsUpright();
    m_batcher.Add(texture, blend, std::span(vertices.data(), count),
                  isCover ? m_target.toPixels.Bounds(hides).Intersection(m_target.clip) : Rect{});
}

void Graphic::PrefetchKept() const
{
    if (const KeptPainting* kept = m_kept.get())
        Prefetch(kept, sizeof *kept);
}

void Graphic::PrefetchKeptContents() const
{
    if (const KeptPainting* kept = m_kept.get(); kept && kept->isKept) {
        Prefetch(kept->pieces.data());
        Prefetch(kept->vertices.data(), 2 * CacheLineBytes);
        Prefetch(kept->rasters.data());
    }
}
