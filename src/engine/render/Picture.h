#pragma once

#include "engine/base/Math.h"
#include "engine/render/Atlas.h"

#include <filesystem>
#include <memory>
#include <string>

/// An SVG file. Only its root element is read until it is first drawn.
class Picture {
public:
    /// Null, with an error logged, when the root element gives no size.
    static std::shared_ptr<Picture> Open(std::string path, std::filesystem::path file);

    const std::string& GetPath() const { return m_path; }
    Vec2 GetSize() const { return m_size; }
    const Insets& GetBorder() const { return m_border; }
    bool IsBroken() const { return m_isBroken; }

    /// Draws the picture to fill `bitmap`, but only `height` rows of it from `top`. It touches nothing shared, so
    /// several threads may draw one picture, or several, at once. Returns what went wrong, empty when the file drew.
    std::string DrawRows(Bitmap& bitmap, int top, int height) const;
    /// What a rasterisation on another thread hands over.
    struct Drawing {
        InkedBitmap bitmap;
        std::string error;
    };

    /// Blank for a broken file, which is logged once.
    Bitmap Rasterise(PixelSize size);
    const Raster& GetRaster(Atlas& atlas, PixelSize size, Shade shade);
    /// Null until the raster of that size and shade has been added.
    const Raster* FindRaster(Atlas& atlas, PixelSize size, Shade shade) const;
    /// Adds a drawing made by `Draw`, and logs its error once.
    const Raster& AddRaster(Atlas& atlas, PixelSize size, Shade shade, Drawing drawing);

private:
    RasterKey KeyFor(PixelSize size, Shade shade) const;
    bool ReadRootElement();
    void ReportBroken(std::string_view reason);

    std::string m_path;
    std::filesystem::path m_file;
    Vec2 m_size{0};
    Insets m_border;
    bool m_isBroken = false;
    uint64_t m_source = RasterKey::NewSource();
};
