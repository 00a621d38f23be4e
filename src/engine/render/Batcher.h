#pragma once

#include "engine/render/Window.h"

#include <span>
#include <vector>

/// Gathers a frame's polygons into as few draw calls as their order allows, and keeps them until the next frame.
class Batcher {
public:
    explicit Batcher(Window& window) : m_window(window) {}

    void Begin();
    /// Adds a convex polygon.
    void Add(const Texture& texture, bool blend, std::span<const Vertex> corners);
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

    Window& m_window;
    std::vector<Vertex> m_vertices;
    std::vector<Batch> m_batches;
    size_t m_submitted = 0;
};
