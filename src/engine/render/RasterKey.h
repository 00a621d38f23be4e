#pragma once

#include <cstdint>

/// Names one raster: what it shows, and at which size and in which manner.
struct RasterKey {
    uint64_t source = 0;
    uint64_t variant = 0;

    /// A number that no other picture or typeface has. It fills the upper half, and leaves the lower to its owner.
    static uint64_t NewSource();
    bool operator==(const RasterKey&) const = default;
};

struct AtlasEntry;

/// Where a raster was found in the atlas last. A graphic that draws the same raster frame after frame keeps one, and
/// the atlas searches its table again only for another raster, or once it has let go of any.
class RasterHint {
    friend class Atlas;

    RasterKey m_key;
    AtlasEntry* m_entry = nullptr;
    uint64_t m_era = 0;
};
