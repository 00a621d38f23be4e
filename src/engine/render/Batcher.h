#pragma once

#include "engine/base/Math.h"
#include "engine/render/Window.h"

#include <cstdint>
#include <span>
#include <vector>

/// Which pixels of the window are already covered with opaque pixels, a bit each. Pixels count from the top left.
class CoverMask {
public:
    void Reset(PixelSize size);
    /// Marks every pixel whose centre lies well inside `area`.
    void Cover(const Rect& area);
    /// True when every pixel whose centre `area` may reach is marked.
    bool Hides(const Rect& area) const;

private:
    struct Span {
        int first = 0;
        int end = 0;
    };
    static Span Inside(float from, float to, int limit);
    static Span Reached(float from, float to, int limit);

    int m_width = 0;
    int m_height = 0;
    int m_words = 0;
    std::vector<uint64_t> m_bits;
    Rect m_bounds;
};

/// Gathers a frame's polygons into as few draw calls as their order allows, and keeps them until the next frame. A
/// polygon that those after it hide wholly is left out, since a software renderer pays for every pixel it covers.
class Batcher {
public:
    explicit Batcher(Window& window) : m_window(window) {}

    void Begin();
    /// Adds a convex polygon. `hides` is where, in pixels, it covers whatever lies below with opaque pixels.
    void Add(const Texture& texture, bool blend, std::span<const Vertex> corners, const Rect& hides = {});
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

    void LeaveOutHidden();
    void Send();

    Window& m_window;
    std::vector<Vertex> m_vertices;
    std::vector<Batch> m_batches;
    std::vector<Piece> m_pieces;
    std::vector<char> m_isHidden;
    CoverMask m_covered;
    bool m_hasHiders = false;
    size_t m_submitted = 0;
};
