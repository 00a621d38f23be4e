/*
 * Keeps rasters in textures under their keys, small ones packed into blocks of shared pages and
 * large ones alone. Find stamps an entry with the current frame, and that stamp decides what may
 * be dropped and which block is emptied when a new raster finds no place. Dropping or replacing an
 * entry begins a new era, which makes void the hints and lists that point straight at entries.
 * BeginFrame must run once a frame, or nothing would ever grow old.
 */
#include "engine/render/Atlas.h"

#include "engine/render/Batcher.h"

#include <algorithm>

namespace {

constexpr int PageSize = 2048;
constexpr int BlockWidth = 1024;
constexpr int BlockHeight = 512;
// 2 across times 4 down, so 8 blocks.
constexpr size_t BlocksPerPage = (PageSize / BlockWidth) * (PageSize / BlockHeight);
constexpr size_t MostPages = 4;
// Ink of more than 131,072 pixels, a quarter of a block, gets a texture of its own.
constexpr int LargestSharedArea = BlockWidth * BlockHeight / 4;
/// A new page is better than emptying a block of which more than this is on screen.
constexpr int BusyBlockArea = BlockWidth * BlockHeight / 3;
/// Large rasters that are off screen are kept up to this many pixels in all.
constexpr size_t LargePixelBudget = 3'000'000;

size_t GetTexturePixels(const Raster& raster)
{
    return static_cast<size_t>(raster.textureSize.width * raster.textureSize.height);
}

} // namespace

uint64_t RasterKey::NewSource()
{
    static uint64_t sources = 0;
    // The first result is 1 << 32, and the low 32 bits stay zero.
    return ++sources << 32;
}

Atlas::Atlas(Window& window, Batcher& batcher) : m_window(window), m_batcher(batcher)
{
    BeginEra();
}

void Atlas::BeginEra()
{
    // Counted across atlases, so that a hint from one that is gone matches no other.
    static uint64_t eras = 0;
    m_era = ++eras;
}

void Atlas::BeginFrame()
{
    // Runs before the frame number goes up, so what was drawn in the frame just ended, or the one
    // before it, is kept.
    DropOldLargeRasters();
    ++m_frame;
}

const Raster* Atlas::Find(const RasterKey& key, RasterHint* hint)
{
    // Entries stay where they are until dropped, however the table grows.
    Entry* entry = hint && hint->m_era == m_era && hint->m_key == key ? hint->m_entry : nullptr;
    if (!entry) {
        const auto found = m_entries.find(key);
        if (found == m_entries.end())
            return nullptr;
        entry = &found->second;
        if (hint) {
            hint->m_key = key;
            hint->m_entry = entry;
            hint->m_era = m_era;
        }
    }
    // Being found counts as being drawn, and protects the entry through the next frame.
    entry->lastFrame = m_frame;
    if (m_uses)
        m_uses->push_back(entry);
    return &entry->raster;
}

void Atlas::MarkUsed(const std::vector<AtlasEntry*>& entries)
{
    for (AtlasEntry* entry : entries)
        entry->lastFrame = m_frame;
}

InkedBitmap::InkedBitmap(const Bitmap& bitmap) : size{bitmap.GetWidth(), bitmap.GetHeight()}, ink(bitmap.FindInk())
{
    if (ink.GetArea() == 0)
        return;
    padded = bitmap.CopyPadded(ink);
    opaque = padded.IsOpaque();
    FindSolid();
}

void InkedBitmap::FindSolid()
{
    // Filtering reads the padding too, which repeats the ink's edge, so it counts: a solid edge stays solid.
    const PixelRect found = padded.FindSolid();
    // The padded copy starts one pixel up and left of the ink. With ink at x 10, a solid area
    // found at 0 lies at 9 in the bitmap.
    solid = {ink.x + found.x - 1, ink.y + found.y - 1, found.width, found.height};
}

const Raster& Atlas::Add(const RasterKey& key, const Bitmap& bitmap, int originX, int originY)
{
    return Add(key, InkedBitmap(bitmap), originX, originY);
}

const Raster& Atlas::Add(const RasterKey& key, const InkedBitmap& bitmap, int originX, int originY)
{
    ++m_added;
    Entry entry;
    entry.lastFrame = m_frame;
    entry.raster.size = bitmap.size;
    entry.raster.ink = bitmap.ink;
    entry.raster.originX = originX;
    entry.raster.originY = originY;
    entry.raster.opaque = bitmap.opaque;
    entry.raster.solid = bitmap.solid;
    const Bitmap& padded = bitmap.padded;
    if (bitmap.ink.GetArea() > 0) {
        // The padding counts towards the fit: ink 1022 wide pads to 1024 and may share, while ink
        // 1023 wide pads to 1025 and goes alone.
        if (padded.GetWidth() <= BlockWidth && padded.GetHeight() <= BlockHeight &&
            bitmap.ink.GetArea() <= LargestSharedArea)
            StoreShared(entry, padded);
        else
            StoreAlone(entry, padded);
    }
    const auto [item, isNew] = m_entries.insert_or_assign(key, std::move(entry));
    // A raster drawn again under its key leaves its old place, to which hints and kept paintings may lead.
    if (!isNew)
        BeginEra();
    if (m_uses)
        m_uses->push_back(&item->second);
    return item->second.raster;
}

void Atlas::Clear()
{
    BeginEra();
    m_entries.clear();
    m_blocks.clear();
    m_largePixels = 0;
}

void Atlas::DropUnused()
{
    std::vector<bool> isBlockUsed(m_blocks.size(), false);
    for (auto item = m_entries.begin(); item != m_entries.end();) {
        const Entry& entry = item->second;
        if (IsInUse(entry)) {
            if (entry.block != NoBlock)
                isBlockUsed.at(entry.block) = true;
            ++item;
            continue;
        }
        if (entry.block == NoBlock && entry.raster.texture)
            m_largePixels -= GetTexturePixels(entry.raster);
        item = m_entries.erase(item);
        BeginEra();
    }
    // A block with even one raster in use keeps its skyline, so the places of those dropped from
    // it are not reused yet.
    for (std::size_t block = 0; block < m_blocks.size(); ++block)
        if (!isBlockUsed[block])
            m_blocks[block].skyline.Clear();
}

size_t Atlas::GetTextureBytes() const
{
    // At 4 bytes a pixel, a page's 8 blocks come to 16,777,216 bytes, whether or not they are
    // filled.
    return (m_blocks.size() * BlockWidth * BlockHeight + m_largePixels) * sizeof(uint32_t);
}

void Atlas::StoreShared(Entry& entry, const Bitmap& padded)
{
    for (int block = 0; block < static_cast<int>(m_blocks.size()); ++block) {
        if (TryBlock(block, entry, padded))
            return;
    }
    // Add has checked that the padded bitmap is no larger than a block, and MakeRoom returns an
    // empty one.
    TryBlock(MakeRoom(), entry, padded);
}

void Atlas::StoreAlone(Entry& entry, const Bitmap& padded)
{
    Raster& raster = entry.raster;
    raster.textureSize = {padded.GetWidth(), padded.GetHeight()};
    raster.texture = m_window.CreateTexture(raster.textureSize);
    // The raster's place is that of its ink, one pixel in from the padding's corner.
    raster.textureX = 1;
    raster.textureY = 1;
    m_window.Upload(raster.texture, 0, 0, padded);
    m_largePixels += GetTexturePixels(raster);
}

bool Atlas::TryBlock(int block, Entry& entry, const Bitmap& padded)
{
    const auto place = m_blocks.at(block).skyline.Place(padded.GetWidth(), padded.GetHeight());
    // The entry is untouched on failure, so the next block can be tried.
    if (!place)
        return false;
    entry.block = block;
    entry.raster.texture = m_blocks.at(block).page;
    entry.raster.textureSize = {PageSize, PageSize};
    entry.raster.textureX = place->x + 1;
    entry.raster.textureY = place->y + 1;
    m_window.Upload(entry.raster.texture, place->x, place->y, padded);
    return true;
}

int Atlas::MakeRoom()
{
    if (m_blocks.empty())
        return AddPage();

    struct Use {
        int areaOnScreen = 0;
        uint64_t lastFrame = 0;
        // Compares in the order of the fields: the least area on screen first, and among equals
        // the block unused for longest.
        auto operator<=>(const Use&) const = default;
    };
    std::vector<Use> uses(m_blocks.size());
    for (const auto& [key, entry] : m_entries) {
        if (entry.block == NoBlock)
            continue;
        Use& use = uses.at(entry.block);
        // Rasters not drawn lately add no area, but still count towards the block's last frame.
        use.areaOnScreen += IsInUse(entry) ? entry.raster.ink.GetArea() : 0;
        use.lastFrame = std::max(use.lastFrame, entry.lastFrame);
    }
    const auto least = std::ranges::min_element(uses);
    // With 8 blocks, if the least busy shows 200,000 pixels of ink, a page is added. At 32 blocks
    // the limit is reached, and that block is emptied however busy it is.
    if (least->areaOnScreen > BusyBlockArea && m_blocks.size() < MostPages * BlocksPerPage)
        return AddPage();

    // What this frame has drawn so far may still need the block.
    if (least->lastFrame == m_frame)
        m_batcher.Submit();
    const int block = static_cast<int>(least - uses.begin());
    BeginEra();
    // Its entries must go before the skyline is cleared, or they would show whatever is uploaded
    // over their places.
    std::erase_if(m_entries, [block](const auto& item) { return item.second.block == block; });
    m_blocks.at(block).skyline.Clear();
    return block;
}

int Atlas::AddPage()
{
    const int firstBlock = static_cast<int>(m_blocks.size());
    const Texture page = m_window.CreateTexture({PageSize, PageSize});
    for (int y = 0; y < PageSize; y += BlockHeight) {
        // Each skyline is given its block's place on the page, so the places it hands out serve as
        // page coordinates for the upload.
        for (int x = 0; x < PageSize; x += BlockWidth)
            m_blocks.push_back({page, Skyline({x, y, BlockWidth, BlockHeight})});
    }
    return firstBlock;
}

void Atlas::DropOldLargeRasters()
{
    // Drops one raster at a time, the longest unused first. Three of 1,200,000 pixels exceed the
    // budget, and dropping one leaves 2,400,000, which ends the loop.
    while (m_largePixels > LargePixelBudget) {
        auto oldest = m_entries.end();
        for (auto item = m_entries.begin(); item != m_entries.end(); ++item) {
            const Entry& entry = item->second;
            const bool droppable = entry.block == NoBlock && entry.raster.texture && !IsInUse(entry);
            if (droppable && (oldest == m_entries.end() || entry.lastFrame < oldest->second.lastFrame))
                oldest = item;
        }
        // All that is left is in use, so the total stays over the budget for now.
        if (oldest == m_entries.end())
            return;
        m_largePixels -= GetTexturePixels(oldest->second.raster);
        m_entries.erase(oldest);
        BeginEra();
    }
}
