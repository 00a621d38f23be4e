#include "engine/render/Batcher.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

constexpr int BitsPerWord = 64;
/// How far the rasteriser may move an edge, in pixels: it rounds corners to a fraction of a pixel.
constexpr float EdgeSlack = 1.0f / 8;
/// Smaller covers, such as glyphs, are seldom over anything, and each costs a pass over its rows.
constexpr float SmallestHiderArea = 32 * 32;
/// A cover with fewer polygons than this below it marks only where they lie.
constexpr std::ptrdiff_t FewBelow = 16;

/// std::clamp(std::ceil(x), 0, limit), without a call into the maths library; not a number gives 0.
int CeilWithin(float x, int limit)
{
    if (!(x > 0))
        return 0;
    if (x >= static_cast<float>(limit))
        return limit;
    const int whole = static_cast<int>(x);
    return static_cast<float>(whole) < x ? whole + 1 : whole;
}

/// std::clamp(std::floor(x) + 1, 0, limit), likewise.
int FloorAfterWithin(float x, int limit)
{
    if (!(x >= 0))
        return 0;
    if (x >= static_cast<float>(limit))
        return limit;
    return static_cast<int>(x) + 1;
}

/// The bits from `first` to `end` of one word, counted from the word's start.
uint64_t BitsOf(int first, int end)
{
    const uint64_t upTo = end >= BitsPerWord ? ~uint64_t{0} : (uint64_t{1} << end) - 1;
    return upTo & ~((uint64_t{1} << first) - 1);
}

} // namespace

void CoverMask::Reset(PixelSize size)
{
    const int width = std::max(size.width, 0);
    const int height = std::max(size.height, 0);
    if (width != m_width || height != m_height) {
        m_width = width;
        m_height = height;
        m_words = (m_width + BitsPerWord - 1) / BitsPerWord;
        m_bits.assign(static_cast<size_t>(m_words) * static_cast<size_t>(m_height), 0);
    } else if (!m_bounds.IsEmpty()) {
        // Only the rows that were marked hold bits, and they lie together.
        const auto first = static_cast<size_t>(m_bounds.min.y) * static_cast<size_t>(m_words);
        const auto end = static_cast<size_t>(m_bounds.max.y) * static_cast<size_t>(m_words);
        std::memset(m_bits.data() + first, 0, (end - first) * sizeof(uint64_t));
    }
    m_bounds = {};
}

inline CoverMask::Span CoverMask::Inside(float from, float to, int limit)
{
    // Pixel i's centre is at i + 0.5.
    return {CeilWithin(from + EdgeSlack - 0.5f, limit), FloorAfterWithin(to - EdgeSlack - 0.5f, limit)};
}

inline CoverMask::Span CoverMask::Reached(float from, float to, int limit)
{
    return {CeilWithin(from - EdgeSlack - 0.5f, limit), FloorAfterWithin(to + EdgeSlack - 0.5f, limit)};
}

inline CoverMask::Words CoverMask::WordsOf(const Span& columns)
{
    const int first = columns.first / BitsPerWord;
    const int last = (columns.end - 1) / BitsPerWord;
    return {first, last,
            BitsOf(columns.first - first * BitsPerWord, std::min(columns.end - first * BitsPerWord, BitsPerWord)),
            BitsOf(std::max(columns.first - last * BitsPerWord, 0), columns.end - last * BitsPerWord)};
}

void CoverMask::Cover(const Rect& area)
{
    Mark(Inside(area.min.x, area.max.x, m_width), Inside(area.min.y, area.max.y, m_height));
}

void CoverMask::Cover(const Rect& area, const Rect& within)
{
    const Span columns = Inside(area.min.x, area.max.x, m_width);
    const Span rows = Inside(area.min.y, area.max.y, m_height);
    const Span reachedColumns = Reached(within.min.x, within.max.x, m_width);
    const Span reachedRows = Reached(within.min.y, within.max.y, m_height);
    Mark({std::max(columns.first, reachedColumns.first), std::min(columns.end, reachedColumns.end)},
         {std::max(rows.first, reachedRows.first), std::min(rows.end, reachedRows.end)});
}

void CoverMask::Mark(const Span& columns, const Span& rows)
{
    if (columns.first >= columns.end || rows.first >= rows.end)
        return;
    if (columns.first == 0 && columns.end == m_width) {
        // Whole rows lie together. Past the window's width, the last word of a row is never looked at.
        std::fill(m_bits.begin() + static_cast<std::ptrdiff_t>(rows.first) * m_words,
                  m_bits.begin() + static_cast<std::ptrdiff_t>(rows.end) * m_words, ~uint64_t{0});
        Include({{0, rows.first}, {m_width, rows.end}});
        return;
    }
    // The words between the first and the last are wholly covered.
    const Words words = WordsOf(columns);
    for (int row = rows.first; row < rows.end; ++row) {
        uint64_t* line = m_bits.data() + static_cast<size_t>(row) * static_cast<size_t>(m_words);
        line[words.first] |= words.firstBits;
        std::fill(line + words.first + 1, line + std::max(words.last, words.first + 1), ~uint64_t{0});
        line[words.last] |= words.lastBits;
    }
    Include({{columns.first, rows.first}, {columns.end, rows.end}});
}

void CoverMask::Include(const Rect& marked)
{
    m_bounds =
        m_bounds.IsEmpty() ? marked : Rect{glm::min(m_bounds.min, marked.min), glm::max(m_bounds.max, marked.max)};
}

bool CoverMask::Hides(const Rect& area) const
{
    const Span columns = Reached(area.min.x, area.max.x, m_width);
    const Span rows = Reached(area.min.y, area.max.y, m_height);
    if (columns.first >= columns.end || rows.first >= rows.end)
        return false;
    if (columns.first < m_bounds.min.x || columns.end > m_bounds.max.x || rows.first < m_bounds.min.y ||
        rows.end > m_bounds.max.y)
        return false;
    const Words words = WordsOf(columns);
    const auto isCovered = [&](int row) {
        const uint64_t* line = m_bits.data() + static_cast<size_t>(row) * static_cast<size_t>(m_words);
        if ((line[words.first] & words.firstBits) != words.firstBits ||
            (line[words.last] & words.lastBits) != words.lastBits)
            return false;
        for (int word = words.first + 1; word < words.last; ++word) {
            if (line[word] != ~uint64_t{0})
                return false;
        }
        return true;
    };
    // What peeps out from under a bar across the top of the window shows in its last rows: those go first.
    if (!isCovered(rows.end - 1) || !isCovered((rows.first + rows.end) / 2))
        return false;
    for (int row = rows.first; row < rows.end; ++row) {
        if (!isCovered(row))
            return false;
    }
    return true;
}

void Batcher::Begin()
{
    if (m_isKeeping) {
        m_hasBegunWhileKeeping = true;
        m_firstKept = 0;
    }
    m_vertices.clear();
    m_batches.clear();
    m_pieces.clear();
    m_hasHiders = false;
    m_submitted = 0;
}

void Batcher::Add(const Texture& texture, bool blend, std::span<const Vertex> corners, const Rect& hides)
{
    if (corners.size() < 3)
        return;
    Rect bounds{{corners[0].x, corners[0].y}, {corners[0].x, corners[0].y}};
    for (const Vertex& corner : corners) {
        bounds.min = glm::min(bounds.min, Vec2{corner.x, corner.y});
        bounds.max = glm::max(bounds.max, Vec2{corner.x, corner.y});
    }
    const bool isHider = !hides.IsEmpty() && hides.Width() * hides.Height() >= SmallestHiderArea;
    AddPiece(texture, blend, m_vertices.size(), 3 * (corners.size() - 2), bounds, isHider ? hides : Rect{});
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
}

/// Its vertices are appended after, from `firstVertex` on.
void Batcher::AddPiece(const Texture& texture, bool blend, size_t firstVertex, size_t vertexCount, const Rect& bounds,
                       const Rect& hides)
{
    if (m_submitted == m_batches.size() || m_batches.back().texture != texture || m_batches.back().blend != blend)
        m_batches.push_back({texture, blend, firstVertex, 0});
    m_pieces.push_back({firstVertex, vertexCount, m_batches.size() - 1, bounds, hides});
    m_hasHiders = m_hasHiders || !hides.IsEmpty();
    m_batches.back().vertexCount = firstVertex + vertexCount - m_batches.back().firstVertex;
}

void Batcher::StartKeeping()
{
    m_isKeeping = true;
    m_hasBegunWhileKeeping = m_hasSentWhileKeeping = false;
    m_firstKept = m_pieces.size();
}

bool Batcher::StopKeeping(KeptPainting& into)
{
    m_isKeeping = false;
    if (m_hasSentWhileKeeping)
        return false;
    into.beginsFrame = m_hasBegunWhileKeeping;
    into.pieces.clear();
    const auto kept = std::span(m_pieces).subspan(m_firstKept);
    for (const Piece& piece : kept) {
        const Batch& batch = m_batches[piece.batch];
        // Polygons that hide nothing and are drawn alike, such as the glyphs of a label, go again as one: each is
        // tested for being hidden and each costs a piece, and their bounds together are hardly more than their own.
        if (!into.pieces.empty() && into.pieces.back().hides.IsEmpty() && piece.hides.IsEmpty() &&
            into.pieces.back().texture == batch.texture && into.pieces.back().blend == batch.blend) {
            KeptPainting::Piece& last = into.pieces.back();
            last.vertexCount += piece.vertexCount;
            last.bounds = {glm::min(last.bounds.min, piece.bounds.min), glm::max(last.bounds.max, piece.bounds.max)};
            continue;
        }
        into.pieces.push_back({batch.texture, batch.blend, piece.vertexCount, piece.bounds, piece.hides});
    }
    const size_t firstVertex = kept.empty() ? m_vertices.size() : kept.front().firstVertex;
    into.vertices.assign(m_vertices.begin() + static_cast<std::ptrdiff_t>(firstVertex), m_vertices.end());
    return true;
}

void Batcher::Append(const KeptPainting& kept)
{
    if (kept.beginsFrame)
        Begin();
    // Its polygons follow one another, so their vertices go in one copy.
    size_t vertex = m_vertices.size();
    for (const KeptPainting::Piece& piece : kept.pieces) {
        AddPiece(piece.texture, piece.blend, vertex, piece.vertexCount, piece.bounds, piece.hides);
        vertex += piece.vertexCount;
    }
    m_vertices.insert(m_vertices.end(), kept.vertices.begin(), kept.vertices.end());
}

void Batcher::LeaveOutHidden()
{
    if (!m_hasHiders || m_submitted == m_batches.size())
        return;
    const auto firstUnsent =
        std::ranges::find_if(m_pieces, [this](const Piece& piece) { return piece.batch >= m_submitted; });
    // From the top down, each polygon is tested against what those above it cover.
    m_covered.Reset(m_window.GetPixelSize());
    m_isHidden.assign(static_cast<size_t>(m_pieces.end() - firstUnsent), false);
    bool isAnyHidden = false;
    for (auto piece = m_pieces.end(); piece != firstUnsent;) {
        --piece;
        if (m_covered.Hides(piece->bounds)) {
            m_isHidden[static_cast<size_t>(piece - firstUnsent)] = true;
            isAnyHidden = true;
        } else if (!piece->hides.IsEmpty() && piece - firstUnsent >= FewBelow) {
            m_covered.Cover(piece->hides);
        } else if (!piece->hides.IsEmpty()) {
            // Only what lies below is tested against a cover, and little lies below the frame's background. Marking
            // the background wholly would be marking most of the window for nothing.
            for (auto below = firstUnsent; below != piece; ++below)
                m_covered.Cover(piece->hides, below->bounds);
        }
    }
    if (!isAnyHidden)
        return;

    // The polygons left are moved down in place and batched again, as Add would have batched them.
    std::vector<Batch>& batches = m_batchesLeft;
    batches.assign(m_batches.begin(), m_batches.begin() + static_cast<std::ptrdiff_t>(m_submitted));
    size_t vertex = firstUnsent->firstVertex;
    // The polygons between two left out move in one copy, and until the first left out each stays where it is.
    size_t runFrom = vertex, runTo = vertex;
    const auto moveRun = [&](size_t end) {
        if (runFrom != runTo)
            std::copy(m_vertices.begin() + static_cast<std::ptrdiff_t>(runFrom),
                      m_vertices.begin() + static_cast<std::ptrdiff_t>(end),
                      m_vertices.begin() + static_cast<std::ptrdiff_t>(runTo));
    };
    auto kept = firstUnsent;
    for (auto piece = firstUnsent; piece != m_pieces.end(); ++piece) {
        if (m_isHidden[static_cast<size_t>(piece - firstUnsent)]) {
            moveRun(piece->firstVertex);
            runFrom = piece->firstVertex + piece->vertexCount;
            runTo = vertex;
            continue;
        }
        const Batch& from = m_batches[piece->batch];
        if (batches.size() == m_submitted || batches.back().texture != from.texture ||
            batches.back().blend != from.blend)
            batches.push_back({from.texture, from.blend, vertex, 0});
        *kept = *piece;
        kept->firstVertex = vertex;
        kept->batch = batches.size() - 1;
        ++kept;
        vertex += piece->vertexCount;
        batches.back().vertexCount += piece->vertexCount;
    }
    moveRun(m_vertices.size());
    m_pieces.erase(kept, m_pieces.end());
    m_vertices.resize(vertex);
    std::swap(m_batches, batches);
    // Lets go of the textures at once, as the batches it replaced would.
    batches.clear();
}

void Batcher::Submit()
{
    m_hasSentWhileKeeping = m_hasSentWhileKeeping || m_isKeeping;
    LeaveOutHidden();
    Send();
}

void Batcher::Send()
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
    Send();
}
