#pragma once

#include "engine/render/RasterKey.h"
#include "engine/render/Skyline.h"
#include "engine/render/Window.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class Batcher;

/// A bitmap on the graphics card. Only its ink is stored.
struct Raster {
    Texture texture; ///< Null for a blank bitmap.
    PixelSize size;  ///< Of the whole bitmap.
    PixelRect ink;   ///< In the bitmap.
    int textureX = 0;
    int textureY = 0;
    PixelSize textureSize;
    int originX = 0; ///< Where the bitmap's top left lies from a glyph's origin.
    int originY = 0;
    bool opaque = false;
    PixelRect solid; ///< Wholly opaque, in the bitmap. It may take in the pixel of padding round the ink.
};

/// A bitmap as the atlas keeps it: only its ink, with the edge pixels repeated once all round. Making one touches
/// nothing shared, so the threads that rasterise pictures do it.
struct InkedBitmap {
    InkedBitmap() = default;
    explicit InkedBitmap(const Bitmap& bitmap);

    PixelSize size; ///< Of the whole bitmap.
    PixelRect ink;
    Bitmap padded; ///< Empty when there is no ink.
    bool opaque = false;
    PixelRect solid; ///< Wholly opaque, in the bitmap.

    /// Sets `solid` from the pixels.
    void FindSolid();
};

/// A raster as the atlas keeps it.
struct AtlasEntry {
    Raster raster;
    /// -1 for a raster with a texture of its own.
    int block = -1;
    uint64_t lastFrame = 0;
};

/// The bounded store of rasters. Small ones share pages, so that they are drawn together; large ones have a texture
/// each. A page is cut into blocks, and room is made by emptying the block that is least in use.
class Atlas {
public:
    Atlas(Window& window, Batcher& batcher);

    void BeginFrame();
    /// The result of either holds until the next Add.
    const Raster* Find(const RasterKey& key, RasterHint* hint = nullptr);
    const Raster& Add(const RasterKey& key, const Bitmap& bitmap, int originX = 0, int originY = 0);
    const Raster& Add(const RasterKey& key, const InkedBitmap& bitmap, int originX = 0, int originY = 0);
    void Clear();
    /// Drops every raster that neither this frame nor the last has drawn, and frees the blocks that held only those.
    void DropUnused();
    /// Changes whenever a raster may have been dropped or moved.
    uint64_t GetEra() const { return m_era; }
    /// From now on, every raster found or added is also listed here, until it is called with null.
    void ListUses(std::vector<AtlasEntry*>* uses) { m_uses = uses; }
    /// Counts these rasters as drawn this frame, as finding them would. They must be of this era.
    void MarkUsed(const std::vector<AtlasEntry*>& entries);

    size_t GetTextureBytes() const;
    /// How many rasters have ever been added.
    size_t GetAddedCount() const { return m_added; }

private:
    static constexpr int NoBlock = -1;

    using Entry = AtlasEntry;
    struct Block {
        Texture page;
        Skyline skyline;
    };
    struct KeyHash {
        size_t operator()(const RasterKey& key) const { return key.source * 0x9E3779B97F4A7C15 + key.variant; }
    };

    void StoreShared(Entry& entry, const Bitmap& padded);
    void StoreAlone(Entry& entry, const Bitmap& padded);
    bool TryBlock(int block, Entry& entry, const Bitmap& padded);
    int MakeRoom();
    int AddPage();
    void DropOldLargeRasters();
    bool IsInUse(const Entry& entry) const { return entry.lastFrame + 1 >= m_frame; }
    /// After any entry is dropped, so that no hint leads to it.
    void BeginEra();

    Window& m_window;
    Batcher& m_batcher;
    std::unordered_map<RasterKey, Entry, KeyHash> m_entries;
    std::vector<Block> m_blocks;
    size_t m_largePixels = 0;
    size_t m_added = 0;
    uint64_t m_frame = 0;
    uint64_t m_era = 0;
    std::vector<AtlasEntry*>* m_uses = nullptr;
};
