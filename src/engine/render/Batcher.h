#pragma once

#include "engine/base/Math.h"
#include "engine/render/Window.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

/// Which pixels of the window are already covered with opaque pixels, a bit each. Pixels count from the top left.
class CoverMask {
public:
    void Reset(PixelSize size);
    /// Marks every pixel whose centre lies well inside `area`.
    void Cover(const Rect& area);
    /// Marks only those of them that Hides looks at when asked about `within`.
    void Cover(const Rect& area, const Rect& within);
    /// True when every pixel whose centre `area` may reach is marked.
    bool Hides(const Rect& area) const;

private:
    struct Span {
        int first = 0;
        int end = 0;
    };
    /// The words of a row that a span of columns reaches, and its bits in the first and the last of them.
    struct Words {
        int first = 0;
        int last = 0;
        uint64_t firstBits = 0;
        uint64_t lastBits = 0;
    };
    static Words WordsOf(const Span& columns);
    static Span Inside(float from, float to, int limit);
    static Span Reached(float from, float to, int limit);
    void Mark(const Span& columns, const Span& rows);
    /// Grows the bounds of what is marked.
    void Include(const Rect& marked);

    int m_width = 0;
    int m_height = 0;
    int m_words = 0;
    std::vector<uint64_t> m_bits;
    Rect m_bounds;
};

struct AtlasEntry;

/// What one graphic added to a frame's batches, to be sent again while nothing that it was painted from has changed.
struct KeptPainting {
    struct Piece {
        Texture texture;
        bool blend = true;
        size_t vertexCount = 0;
        Rect bounds;
        Rect hides;
    };
    /// What it was painted from; two keys are alike only when every bit is.
    struct Key {
        std::array<float, 19> place{};
        uint64_t revision = 0;
        uint64_t era = 0;
        bool operator==(const Key& other) const
        {
            return revision == other.revision && era == other.era &&
                   std::memcmp(place.data(), other.place.data(), sizeof place) == 0;
        }
    };

    Key key;
    /// Whether `pieces` and the rest hold what was painted from `key`.
    bool isKept = false;
    /// Whether it covered the whole window, so that all before it was left out.
    bool beginsFrame = false;
    std::vector<Vertex> vertices;
    std::vector<Piece> pieces;
    /// The atlas's rasters that it drew.
    std::vector<AtlasEntry*> rasters;
};

/// Gathers a frame's polygons into as few draw calls as their order allows, and keeps them until the next frame. A
/// polygon that those after it hide wholly is left out, since a software renderer pays for every pixel it covers.
class Batcher {
public:
    explicit Batcher(Window& window) : m_window(window) {}

    void Begin();
    /// Adds a convex polygon. `hides` is where, in pixels, it covers whatever lies below with opaque pixels.
    void Add(const Texture& texture, bool blend, std::span<const Vertex> corners, const Rect& hides = {});
    /// From now on what is added is also kept, until StopKeeping puts it into `into`. False when it cannot be sent
    /// again as it stands, because part of it was sent already.
    void StartKeeping();
    bool StopKeeping(KeptPainting& into);
    /// Adds what was kept, as adding its polygons again would.
    void Append(const KeptPainting& kept);
    /// Sends what has been added since the last call.
    void Submit();
    /// Sends the whole frame again.
    void Replay();
    int GetDrawCalls() const { return static_cast<int>(m_batches.size()); }

private:
    struct Batch {
        Texture texture;
        bool blend = true;
        size_t firstVertex = 0;
        size_t vertexCount = 0;
    };
    /// One polygon as added.
    struct Piece {
        size_t firstVertex = 0;
        size_t vertexCount = 0;
        size_t batch = 0;
        Rect bounds;
        Rect hides;
    };

    void AddPiece(const Texture& texture, bool blend, size_t firstVertex, size_t vertexCount, const Rect& bounds,
                  const Rect& hides);
    void LeaveOutHidden();
    void Send();

    Window& m_window;
    std::vector<Vertex> m_vertices;
    std::vector<Batch> m_batches;
    /// Where the batches left after leaving out hidden polygons are made, kept for its memory.
    std::vector<Batch> m_batchesLeft;
    std::vector<Piece> m_pieces;
    std::vector<char> m_isHidden;
    CoverMask m_covered;
    bool m_hasHiders = false;
    size_t m_submitted = 0;
    bool m_isKeeping = false;
    bool m_hasBegunWhileKeeping = false;
    bool m_hasSentWhileKeeping = false;
    size_t m_firstKept = 0;
};
