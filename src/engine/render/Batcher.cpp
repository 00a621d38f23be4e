#include "engine/render/Batcher.h"

#include <array>
#include <utility>

void Batcher::Begin()
{
    m_vertices.clear();
    m_batches.clear();
    m_submitted = 0;
}

void Batcher::Add(const Texture& texture, bool blend, std::span<const Vertex> corners)
{
    if (corners.size() < 3)
        return;
    if (m_submitted == m_batches.size() || m_batches.back().texture != texture || m_batches.back().blend != blend)
        m_batches.push_back({texture, blend, m_vertices.size(), 0});
    // A fan of triangles, made aside and appended in one copy.
    std::array<Vertex, 48> fan;
    size_t count = 0;
    for (size_t corner = 2; corner < corners.size(); ++corner) {
        if (count + 3 > fan.size())
            m_vertices.insert(m_vertices.end(), fan.begin(),
                              fan.begin() + static_cast<std::ptrdiff_t>(std::exchange(count, 0)));
        fan[count++] = corners[0];
        fan[count++] = corners[corner - 1];
        fan[count++] = corners[corner];
    }
    m_vertices.insert(m_vertices.end(), fan.begin(), fan.begin() + static_cast<std::ptrdiff_t>(count));
    m_batches.back().vertexCount = m_vertices.size() - m_batches.back().firstVertex;
}

void Batcher::Submit()
{
    for (; m_submitted < m_batches.size(); ++m_submitted) {
        const Batch& batch = m_batches[m_submitted];
        const auto vertices = std::span(m_vertices).subspan(batch.firstVertex, batch.vertexCount);
        m_window.DrawTriangles(batch.texture.get(), vertices, batch.blend);
    }
}

void Batcher::Replay()
{
    m_submitted = 0;
    Submit();
}
