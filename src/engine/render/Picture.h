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

    /// Blank for a broken file, which is logged once.
    Bitmap Rasterise(PixelSize size);
    const Raster& GetRaster(Atlas& atlas, PixelSize size, Shade shade);

private:
    bool ReadRootElement();
    void ReportBroken(std::string_view reason);

    std::string m_path;
    std::filesystem::path m_file;
    Vec2 m_size{0};
    Insets m_border;
    bool m_isBroken = false;
    uint64_t m_source = RasterKey::NewSource();
};
