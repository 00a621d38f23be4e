#include "engine/render/Batcher.h"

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
    // A fan of triangles, written in place.
    const size_t first = m_vertices.size();
    m_vertices.resize(first + 3 * (corners.size() - 2));
    Vertex* out = m_vertices.data() + first;
    for (size_t corner = 2; corner < corners.size(); ++corner) {
        *out++ = corners[0];
        *out++ = corners[corner - 1];
        *out++ = corners[corner];
    }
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
