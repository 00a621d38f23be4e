#include "engine/render/Batcher.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

/// The same rules, pixel by pixel: a cover marks the pixels whose centres lie an eighth inside it, and an area is
/// hidden when every pixel whose centre it may reach, an eighth outside it, is marked.
class PixelMask {
public:
    PixelMask(int width, int height) : m_width(width), m_height(height), m_marked(width * height, false) {}

    void Cover(const Rect& area)
    {
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x)
                if (IsInside(x, y, area, 1.0f / 8))
                    m_marked[y * m_width + x] = true;
    }
    bool Hides(const Rect& area) const
    {
        bool reachesAny = false;
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x) {
                if (!IsInside(x, y, area, -1.0f / 8))
                    continue;
                reachesAny = true;
                if (!m_marked[y * m_width + x])
                    return false;
            }
        }
        return reachesAny;
    }

private:
    static bool IsInside(int x, int y, const Rect& area, float margin)
    {
        const float centreX = x + 0.5f, centreY = y + 0.5f;
        return centreX >= area.min.x + margin && centreX <= area.max.x - margin && centreY >= area.min.y + margin &&
               centreY <= area.max.y - margin;
    }

    int m_width, m_height;
    std::vector<bool> m_marked;
};

/// Rectangles that reach a little past the window's edges.
class RandomRects {
public:
    RandomRects(int width, int height) : m_width(width), m_height(height) {}

    float Coordinate(int most)
    {
        // Whole pixels, their centres and the eighths beside them are where rounding goes wrong.
        const float fractions[] = {0, 0.125f, 0.5f, 0.625f, 0.37f};
        return static_cast<float>(m_random() % (most + 1)) + fractions[m_random() % 5] - 2;
    }
    Rect Next()
    {
        const Vec2 a{Coordinate(m_width), Coordinate(m_height)}, b{Coordinate(m_width), Coordinate(m_height)};
        return {glm::min(a, b), glm::max(a, b)};
    }

private:
    std::mt19937 m_random{7};
    int m_width, m_height;
};

} // namespace

// Covers that start and end inside one word, across several and on their edges, against the rules pixel by pixel.
TEST(CoverMask, HidesWhatItsCoversHideAcrossTheWordsOfARow)
{
    constexpr int Width = 200, Height = 24;
    RandomRects random(Width, Height);
    // One mask for every round, as a frame after another uses it: what a round marked must not outlive its Reset.
    CoverMask mask;
    for (int round = 0; round < 40; ++round) {
        mask.Reset({Width, Height});
        PixelMask pixels(Width, Height);
        // Two covers that leave a gap in the middle word of a row come first every other round, and in the other
        // rounds half the time a cover across the whole width.
        const Rect fixed[] = {{{0, 2}, {70, 20}}, {{130, 2}, {200, 20}}};
        const float top = random.Coordinate(Height);
        const Rect across{{-3, top}, {Width + 3, top + 6}};
        for (int cover = 0; cover < 4; ++cover) {
            const Rect area = round % 2 == 0 && cover < 2    ? fixed[cover]
                              : round % 4 == 1 && cover == 0 ? across
                                                             : random.Next();
            mask.Cover(area);
            pixels.Cover(area);
        }
        for (int probe = 0; probe < 60; ++probe) {
            const Rect area = probe == 0 ? Rect{{10, 5}, {190, 10}} : random.Next();
            ASSERT_EQ(mask.Hides(area), pixels.Hides(area)) << "round " << round << ": " << area.min.x << " "
                                                            << area.min.y << " " << area.max.x << " " << area.max.y;
        }
    }
}

// Covers marked only where one polygon lies hide it just as the whole covers would, whatever the polygon's edges.
TEST(CoverMask, CoversMarkedOnlyWhereAPolygonLiesHideItAlike)
{
    constexpr int Width = 200, Height = 24;
    RandomRects random(Width, Height);
    CoverMask mask;
    for (int round = 0; round < 400; ++round) {
        PixelMask pixels(Width, Height);
        std::vector<Rect> covers;
        for (int cover = 0; cover < 4; ++cover) {
            covers.push_back(random.Next());
            pixels.Cover(covers.back());
        }
        // Within a cover more often than not, where what is hidden lies.
        const Rect& under = covers[static_cast<size_t>(round) % covers.size()];
        const Rect area = round % 3 == 0 ? random.Next()
                                         : Rect{under.min + Vec2{0.25f, 0.5f},
                                                glm::max(under.max - Vec2{0.5f, 0.25f}, under.min + Vec2{0.25f, 0.5f})};
        mask.Reset({Width, Height});
        for (const Rect& cover : covers)
            mask.Cover(cover, area);
        ASSERT_EQ(mask.Hides(area), pixels.Hides(area))
            << "round " << round << ": " << area.min.x << " " << area.min.y << " " << area.max.x << " " << area.max.y;
    }
}
