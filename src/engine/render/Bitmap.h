#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <span>
#include <vector>

struct _cairo;

/// Hands out memory that is already zero, and leaves a new element as it finds it. Large blocks come zeroed from the
/// system and are first touched, page by page, where they are drawn, so the threads that draw the bands of a large
/// bitmap share that work too. Only for a vector that never shrinks and grows again.
template <typename T>
struct ZeroedAllocator {
    using value_type = T;

    ZeroedAllocator() = default;
    template <typename U>
    explicit ZeroedAllocator(const ZeroedAllocator<U>&)
    {
    }
    T* allocate(std::size_t count)
    {
        if (void* memory = std::calloc(count, sizeof(T)))
            return static_cast<T*>(memory);
        throw std::bad_alloc();
    }
    void deallocate(T* memory, std::size_t) { std::free(memory); }
    template <typename U>
    void construct(U*)
    {
    }
    template <typename U, typename... Args>
    void construct(U* place, Args&&... args)
    {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }
    bool operator==(const ZeroedAllocator&) const = default;
};

/// A rectangle of pixels, y down.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int GetArea() const { return width * height; }
};

/// How a picture's colours are changed before it goes into the atlas.
enum class Shade {
    Plain,
    Grey,
    Feathered,  ///< Without its outermost pixels, so that its edges stay smooth when it is turned.
    Silhouette, ///< White where the picture is.
    Stencil,    ///< White where the picture is not.
};

/// Pixels in memory: 0xAARRGGBB with premultiplied alpha, rows from the top.
class Bitmap {
public:
    using Pen = std::unique_ptr<_cairo, void (*)(_cairo*)>;

    Bitmap() = default;
    Bitmap(int width, int height, uint32_t fill = 0);

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    std::span<uint32_t> GetPixels() { return m_pixels; }
    std::span<const uint32_t> GetPixels() const { return m_pixels; }
    uint32_t GetPixel(int x, int y) const { return m_pixels.at(static_cast<size_t>(y * m_width + x)); }

    /// A Cairo context that draws into these pixels. It must not outlive them.
    Pen OpenPen();
    /// One that draws into only `height` rows from `top`, with its origin still at the bitmap's top left. Pens on rows
    /// that do not overlap may draw at once on different threads.
    Pen OpenPen(int top, int height);
    void Apply(Shade shade);
    bool IsOpaque() const;
    /// What is not transparent, with a clear pixel around it where there is room. Empty for a blank bitmap.
    PixelRect FindInk() const;
    /// A large rectangle of wholly opaque pixels through the middle, found along the middle row and column. Empty when
    /// the middle pixel lets anything through.
    PixelRect FindSolid() const;
    /// A copy of the area with its edge pixels repeated once all round, so that filtering never reads a neighbour.
    Bitmap CopyPadded(const PixelRect& area) const;
    bool SavePng(const std::filesystem::path& file);

private:
    void ClearRim();
    std::span<const uint32_t> GetRow(int y) const;

    int m_width = 0;
    int m_height = 0;
    std::vector<uint32_t, ZeroedAllocator<uint32_t>> m_pixels;
};
