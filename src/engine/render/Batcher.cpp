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
    // A fan of triangles.
    m_vertices.reserve(m_vertices.size() + 3 * (corners.size() - 2));
    for (size_t corner = 2; corner < corners.size(); ++corner) {
        m_vertices.push_back(corners[0]);
        m_vertices.push_back(corners[corner - 1]);
        m_vertices.push_back(corners[corner]);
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
