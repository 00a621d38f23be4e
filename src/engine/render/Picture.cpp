/*
 * Opens SVG files by their root tag alone, and draws them into bitmaps and the atlas on demand.
 * Each drawing reads the file afresh through ReadShapes and scales the shapes to the bitmap. The
 * const drawing methods return a fault instead of logging it, so that they can run on other
 * threads; AddRaster, Rasterise and GetRaster then see to the report. Once m_isBroken is set,
 * ReadShapes gives nothing and no fault, which leaves later drawings blank and silent.
 */
#include "engine/render/Picture.h"

#include "engine/render/RasterStore.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Attributes.h"

#include <fstream>
#include <pugixml.hpp>
#include <sstream>

namespace {

std::string ReadFile(const std::filesystem::path& file)
{
    // A file that cannot be opened gives an empty string, not an exception.
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return std::move(text).str();
}

/// The root's opening tag, closed so that it is a document of its own.
std::string ReadRootTag(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    for (std::string tag; std::getline(stream, tag, '>');) {
        // Each piece ends just before a closing bracket, so a declaration or comment ahead of the
        // root is passed over. A root that closes itself has kept its slash and needs the bracket
        // alone.
        if (const size_t start = tag.find("<svg"); start != std::string::npos)
            return tag.substr(start) + (tag.ends_with('/') ? ">" : "/>");
    }
    return {};
}

} // namespace

std::shared_ptr<Picture> Picture::Open(std::string path, std::filesystem::path file)
{
    auto picture = std::make_shared<Picture>();
    picture->m_path = std::move(path);
    picture->m_file = std::move(file);
    return picture->ReadRootElement() ? picture : nullptr;
}

bool Picture::ReadRootElement()
{
    // pugixml answers for a missing element or attribute with an empty handle, so no null checks
    // are needed. A missing border is allowed and leaves m_border as it was.
    pugi::xml_document document;
    document.load_string(ReadRootTag(m_file).c_str());
    const pugi::xml_node root = document.child("svg");
    const pugi::xml_attribute border = root.attribute("data-border");
    const bool hasSize = ParseValue(root.attribute("width").value(), m_size.x) &&
                         ParseValue(root.attribute("height").value(), m_size.y) && m_size.x > 0 && m_size.y > 0;
    if (!hasSize)
        ReportBroken("a picture needs an <svg> element with a width and a height in plain numbers");
    else if (border &&
             (!ParseValue(border.value(), m_border) || m_border.Total().x > m_size.x || m_border.Total().y > m_size.y))
        ReportBroken("data-border must be \"left top right bottom\", and fit inside the picture");
    return !m_isBroken;
}

std::optional<Shapes> Picture::ReadShapes(Fault& fault) const
{
    // Leaves the fault empty, so callers do not report the same file again.
    if (m_isBroken)
        return std::nullopt;
    std::string text = ReadFile(m_file);
    Shapes::Error error;
    std::optional<Shapes> shapes = Shapes::Read(text, error);
    fault = {std::move(error.message), error.offset};
    return shapes;
}

void Picture::DrawRows(const Shapes& shapes, Bitmap& bitmap, int top, int height) const
{
    const Bitmap::Pen pen = bitmap.OpenPen(top, height);
    // The scale comes from the whole bitmap and not from the rows asked for, so strips drawn
    // separately fit together. A 40 by 20 picture in an 80 by 60 bitmap is stretched by 2 across
    // and 3 down.
    cairo_scale(pen.get(), static_cast<double>(bitmap.GetWidth()) / m_size.x,
                static_cast<double>(bitmap.GetHeight()) / m_size.y);
    shapes.Draw(pen.get(), m_size);
}

Picture::Fault Picture::DrawRows(Bitmap& bitmap, int top, int height) const
{
    Fault fault;
    if (const std::optional<Shapes> shapes = ReadShapes(fault))
        DrawRows(*shapes, bitmap, top, height);
    return fault;
}

Bitmap Picture::Rasterise(PixelSize size)
{
    Bitmap bitmap(size.width, size.height);
    if (const Fault fault = DrawRows(bitmap, 0, size.height); !fault.message.empty())
        ReportBroken(fault);
    return bitmap;
}

RasterKey Picture::KeyFor(PixelSize size, Shade shade) const
{
    // The shade shares a number with the source, so the bits it takes must be zero there. Width
    // and height get 32 bits each, which keeps 64 by 32 apart from 32 by 64.
    return {m_source | static_cast<uint64_t>(shade),
            static_cast<uint64_t>(size.width) << 32 | static_cast<uint64_t>(size.height)};
}

const Raster* Picture::FindRaster(Atlas& atlas, PixelSize size, Shade shade, RasterHint* hint) const
{
    return atlas.Find(KeyFor(size, shade), hint);
}

const Raster& Picture::AddRaster(Atlas& atlas, PixelSize size, Shade shade, const Drawing& drawing)
{
    // Several drawings of one file may be under way when it proves broken, and each brings the
    // fault; the flag lets the first through. The bitmap is added even so, and FindRaster can then
    // find it.
    if (!drawing.fault.message.empty() && !m_isBroken)
        ReportBroken(drawing.fault);
    return atlas.Add(KeyFor(size, shade), drawing.bitmap);
}

const Raster& Picture::GetRaster(Atlas& atlas, PixelSize size, Shade shade, RasterHint* hint)
{
    if (const Raster* raster = FindRaster(atlas, size, shade, hint))
        return *raster;
    Bitmap bitmap(size.width, size.height);
    Fault fault = DrawRows(bitmap, 0, size.height);
    // The shade has to be applied before the bitmap is converted for the atlas.
    bitmap.Apply(shade);
    return AddRaster(atlas, size, shade, {InkedBitmap(bitmap), std::move(fault)});
}

uint64_t Picture::GetStoreKey(PixelSize size, Shade shade) const
{
    // The key rests on the file's text, not on its path or m_source. Threads that arrive during
    // the first call wait until the hash is there.
    std::call_once(m_isTextHashed, [this] { m_textHash = RasterStore::HashOf(ReadFile(m_file)); });
    return RasterStore::KeyFor(m_textHash, size, static_cast<int>(shade));
}

void Picture::ReportBroken(std::string_view reason)
{
    // Only a well-formed root element gives a size, so the root is where such a reason belongs.
    pugi::xml_document document;
    const std::string text = ReadFile(m_file);
    // The whole file is parsed here, since an error in its XML may be the real cause; the parser's
    // message and place then replace the given reason.
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    ReportBroken({parsed ? std::string(reason) : parsed.description(),
                  parsed ? document.document_element().offset_debug() : parsed.offset});
}

void Picture::ReportBroken(const Fault& fault)
{
    // Set before the file is read again, so drawings that begin meanwhile already skip it.
    m_isBroken = true;
    const std::string text = ReadFile(m_file);
    const auto line =
        1 +
        std::count(text.begin(), text.begin() + std::clamp<std::ptrdiff_t>(fault.offset, 0, std::ssize(text)), '\n');
    SourceLine{m_file.native(), static_cast<int>(line)}.Error(fault.message);
}
