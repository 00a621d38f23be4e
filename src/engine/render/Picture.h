#pragma once

#include "engine/base/Math.h"
#include "engine/render/Atlas.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

class Shapes;

/// An SVG file. Only its root element is read until it is first drawn.
class Picture {
public:
    /// Null, with an error logged, when the root element gives no size.
    static std::shared_ptr<Picture> Open(std::string path, std::filesystem::path file);

    const std::string& GetPath() const { return m_path; }
    Vec2 GetSize() const { return m_size; }
    const Insets& GetBorder() const { return m_border; }
    bool IsBroken() const { return m_isBroken; }

    /// What is wrong with the file, and where. The message is empty when nothing is.
    struct Fault {
        std::string message;
        std::ptrdiff_t offset = 0;
    };
    /// Reads the file; on failure fills `fault`.
    std::optional<Shapes> ReadShapes(Fault& fault) const;
    /// Draws the picture to fill `bitmap`, but only `height` rows of it from `top`. It touches nothing shared, so
    /// several threads may draw one picture, or several, at once.
    void DrawRows(const Shapes& shapes, Bitmap& bitmap, int top, int height) const;
    /// Reads the file and draws those rows.
    Fault DrawRows(Bitmap& bitmap, int top, int height) const;
    /// What a rasterisation on another thread hands over.
    struct Drawing {
        InkedBitmap bitmap;
        Fault fault;
    };

    /// Blank for a broken file, which is logged once.
    Bitmap Rasterise(PixelSize size);
    const Raster& GetRaster(Atlas& atlas, PixelSize size, Shade shade, RasterHint* hint = nullptr);
    /// Null until the raster of that size and shade has been added.
    const Raster* FindRaster(Atlas& atlas, PixelSize size, Shade shade, RasterHint* hint = nullptr) const;
    /// Adds a drawing made on another thread, and logs its fault once.
    const Raster& AddRaster(Atlas& atlas, PixelSize size, Shade shade, const Drawing& drawing);
    /// Names that raster in a RasterStore. The first call reads the file; any thread may call it.
    uint64_t GetStoreKey(PixelSize size, Shade shade) const;

private:
    RasterKey KeyFor(PixelSize size, Shade shade) const;
    bool ReadRootElement();
    /// Logs the reason once, at the root element unless the fault has a place of its own.
    void ReportBroken(std::string_view reason);
    void ReportBroken(const Fault& fault);

    std::string m_path;
    std::filesystem::path m_file;
    Vec2 m_size{0};
    Insets m_border;
    /// Set on the game's thread when a drawing finds the file broken, and read by the threads that draw it.
    std::atomic<bool> m_isBroken = false;
    uint64_t m_source = RasterKey::NewSource();
    mutable std::once_flag m_isTextHashed;
    mutable uint64_t m_textHash = 0;
};
