#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/Polygon.h"
#include "engine/text/Typeface.h"

#include <deque>
#include <limits>
#include <memory>
#include <vector>

class Graphic;
class Picture;
class RasterStore;
class Sprite;

/// The pictures and glyphs that a frame shows for the first time. They are drawn together on several threads, and the
/// frame is then painted again, which makes the first frame of a new screen several times quicker.
class RasterQueue {
public:
    RasterQueue();
    /// Waits for the threads of a drawing still under way.
    ~RasterQueue();
    RasterQueue(const RasterQueue&) = delete;
    RasterQueue& operator=(const RasterQueue&) = delete;

    void Add(const std::shared_ptr<Picture>& picture, PixelSize size, Shade shade);
    void Add(const Typeface& typeface, const Typeface::Glyph& glyph);
    bool IsEmpty() const { return m_pictures.empty() && m_glyphs.empty(); }
    void Clear();
    /// Empties the queue into the atlas. What the store has is read from it, and what it lacks is added to it.
    void RasteriseInto(Atlas& atlas, RasterStore& store);
    /// Empties the pictures of the queue into a drawing on threads of their own, and keeps the glyphs for the next
    /// HandOverFinished, returning at once; a drawing already under way is handed over first, and what it or the kept
    /// glyphs hold is not asked for again. The store must outlive it. Glyphs are not left to those threads, since the
    /// fonts that they draw with are shared with laying out text, which goes on meanwhile.
    void Start(Atlas& atlas, RasterStore& store);
    /// Draws the glyphs kept by Start into the atlas, a few at a time and at least once, then hands it what the drawing
    /// of pictures has finished, in the order asked for, for a few milliseconds in all. False while any is left.
    bool HandOverFinished(Atlas& atlas);
    /// Between Start and the HandOverFinished that has handed over its last raster.
    bool IsDrawing() const { return !m_jobs.empty() || !m_startedGlyphs.empty(); }
    /// Between Start and the HandOverFinished that has handed over its last picture.
    bool IsDrawingPictures() const { return !m_jobs.empty(); }

private:
    struct Job;
    /// The drawings under way, the first to hand over first.
    std::deque<std::unique_ptr<Job>> m_jobs;
    struct PictureRequest {
        std::shared_ptr<Picture> picture;
        PixelSize size;
        Shade shade;
    };
    struct GlyphRequest {
        const Typeface* typeface;
        Typeface::Glyph glyph;
        RasterKey key;
    };
    std::vector<PictureRequest> m_pictures;
    std::vector<GlyphRequest> m_glyphs;
    /// What Start left for the next hand-over.
    std::vector<GlyphRequest> m_startedGlyphs;
    RasterStore* m_store = nullptr;
};

/// What graphics draw with, in the units of their own node.
class Painter {
public:
    /// Where one graphic goes. Pixels count from the window's top left.
    struct Target {
        Affine toPixels;
        Rect clip;
        /// The part of the graphic's bounds that is inside the clip.
        Rect visible;
        float opacity = 1;
    };

    /// While it lives, only one side of a line is painted.
    class Cut {
    public:
        Cut(Painter& painter, const HalfPlane& side) : m_painter(painter) { painter.m_cuts.push_back(side); }
        ~Cut() { m_painter.m_cuts.pop_back(); }
        Cut(const Cut&) = delete;
        Cut& operator=(const Cut&) = delete;

    private:
        Painter& m_painter;
    };

    static constexpr Rect WholePicture{{0, 0}, {1, 1}};

    /// `rasterScale` is the pixels to a canvas unit that pictures and glyphs are made for.
    Painter(Atlas& atlas, Batcher& batcher, const Rect& viewport, float rasterScale);

    /// From now on a picture that is not in the atlas yet goes into the queue and is drawn blank, and so do glyphs
    /// once there are more than a few new ones.
    void DeferRasters(RasterQueue* queue) { m_deferred = queue; }
    void Begin(const Target& target);
    /// Paints the graphic there, or sends again what it painted before, when it paints alike and nothing that it
    /// was painted from has changed. A graphic is kept once it has been painted twice in the same way.
    void Paint(Graphic& graphic, const Target& target);
    /// Holds until the next Begin.
    void SetAdditive(bool additive) { m_isAdditive = additive; }
    /// The upright rectangle around all that can be seen.
    Rect VisibleArea() const { return m_target.toPixels.Inverse().Bounds(m_target.clip); }

    void FillRect(const Rect& rect, Color color);
    /// A raster that suits the whole picture being shown at this size. It holds until the next one is asked for.
    /// A graphic that draws the same picture every frame keeps a hint for it.
    const Raster& GetRaster(const Sprite& sprite, Vec2 shownSize, Shade shade, RasterHint* hint = nullptr);
    /// `part` is in shares of the picture, from its lower left.
    void Draw(const Raster& raster, const Rect& rect, Color color, const Rect& part = WholePicture);
    /// Before an opaque picture fills `rect` in pieces: what it hides is then left out of the frame.
    void Cover(const Raster& raster, const Rect& rect, Color color);
    void DrawTurned(const Raster& raster, const Affine& placement, Vec2 size, Color color);
    void DrawGlyph(const Typeface& typeface, uint32_t glyph, Vec2 origin, float size, float outline, Color color,
                   RasterHint* hint = nullptr);
    float GetOpacity() const { return m_target.opacity; }
    /// How many graphics Paint has sent again as they were painted before.
    int GetKeptCount() const { return m_keptCount; }

private:
    bool IsUpright() const { return m_target.toPixels.xAxis.y == 0 && m_target.toPixels.yAxis.x == 0; }
    bool CanSkipBlending(Color color) const;
    bool HidesEverything(const Rect& rect) const;
    /// `hides` is the part of `rect` that is wholly opaque.
    void Emit(const Texture& texture, const Rect& rect, const Rect& uv, Color color, bool blend,
              const Rect& hides = {});

    Atlas& m_atlas;
    Batcher& m_batcher;
    Rect m_viewport;
    float m_rasterScale;
    std::vector<HalfPlane> m_cuts;

    Target m_target;
    float m_rasterPixelsPerUnit = 1;
    /// The last steps of size worked out, and what they were worked out from.
    float m_lastZoom = std::numeric_limits<float>::quiet_NaN();
    Vec2 m_lastStretch{std::numeric_limits<float>::quiet_NaN()};
    Vec2 m_lastStretchStep{1};
    bool m_isLarge = false;
    bool m_isAdditive = false;
    RasterQueue* m_deferred = nullptr;
    int m_glyphsDrawnHere = 0;
    /// How often a picture or glyph has been left for the queue.
    int m_deferrals = 0;
    int m_keptCount = 0;
    RasterHint m_whiteHint;
};
