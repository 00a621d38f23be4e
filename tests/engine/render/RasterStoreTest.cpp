#include "engine/render/RasterStore.h"
#include "engine/Engine.h"
#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <cstring>
#include <fstream>
#include <limits>

namespace fs = std::filesystem;

namespace {

constexpr uint32_t OpaqueRed = 0xFFFF0000, OpaqueGreen = 0xFF00FF00;
constexpr PixelSize Six{6, 5}, Four{4, 4};

/// A 6 x 5 bitmap with ink in its middle: a solid square of four opaque pixels and one half clear beside it.
InkedBitmap SmallInk()
{
    Bitmap bitmap(6, 5);
    for (const int pixel : {1 * 6 + 2, 1 * 6 + 3, 2 * 6 + 2, 2 * 6 + 3})
        bitmap.GetPixels()[pixel] = OpaqueRed;
    bitmap.GetPixels()[2 * 6 + 4] = 0x80008000;
    return InkedBitmap(bitmap);
}

void ExpectSame(const InkedBitmap& read, const InkedBitmap& written)
{
    EXPECT_EQ(read.size, written.size);
    EXPECT_EQ((std::tuple{read.ink.x, read.ink.y, read.ink.width, read.ink.height}),
              (std::tuple{written.ink.x, written.ink.y, written.ink.width, written.ink.height}));
    EXPECT_EQ(read.opaque, written.opaque);
    EXPECT_EQ((std::tuple{read.solid.x, read.solid.y, read.solid.width, read.solid.height}),
              (std::tuple{written.solid.x, written.solid.y, written.solid.width, written.solid.height}));
    EXPECT_EQ(read.padded.GetWidth(), written.padded.GetWidth());
    EXPECT_TRUE(std::ranges::equal(read.padded.GetPixels(), written.padded.GetPixels()));
}

std::vector<fs::path> Files(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

std::string ReadBytes(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void WriteBytes(const fs::path& file, std::string_view bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace

TEST(RasterStore, KeepsRastersBetweenRunsAndReadsNothingThatIsDamaged)
{
    const TempFolder folder;
    const InkedBitmap inked = SmallInk();
    const InkedBitmap blank(Bitmap(4, 4));
    {
        RasterStore store(folder.Path());
        store.Write(1, SmallInk());
        store.Write(2, InkedBitmap(Bitmap(4, 4)));
    }
    RasterStore store(folder.Path());
    ASSERT_TRUE(store.Read(1, Six));
    ExpectSame(*store.Read(1, Six), inked);
    ASSERT_TRUE(store.Read(2, Four));
    ExpectSame(*store.Read(2, Four), blank);
    EXPECT_FALSE(store.Read(1, Four));
    EXPECT_FALSE(store.Read(3, Six));

    const std::vector<fs::path> files = Files(folder.Path());
    ASSERT_EQ(files.size(), 2u);
    const fs::path& file = files[0];
    const std::string whole = ReadBytes(file);
    ASSERT_GT(inked.solid.GetArea(), 0);
    // The header's fields, each of 32 bits, follow the mark and the key: the whole size, the ink's place and size, the
    // padded size, whether it is opaque, and the solid rectangle's place and size.
    const auto with = [&](std::initializer_list<std::pair<int, int32_t>> fields) {
        std::string bytes = whole;
        for (const auto& [field, value] : fields)
            std::memcpy(bytes.data() + 16 + 4 * field, &value, sizeof(value));
        return bytes;
    };
    const std::string damaged[] = {
        whole.substr(0, whole.size() - 1),                      // cut short, as by a crash in another copy of the game
        whole.substr(0, 20),                                    // no whole header
        "XX" + whole.substr(2),                                 // not a raster
        with({{2, 5}}),                                         // ink outside the bitmap
        with({{4, 7}}),                                         // ink that does not match its padding
        with({{0, 1 << 30}, {4, (1 << 30) - 2}, {6, 1 << 30}}), // a huge bitmap, which the file does not hold
        with({{11, 6}}),                                        // a solid rectangle wider than the ink
        with({{10, -3}}),                                       // one above it
        with({{9, std::numeric_limits<int32_t>::max() - 1}, {11, 4}}), // one so far right that its end overflows
        whole + "more",                                                // more than the header says
    };
    for (const std::string& bytes : damaged) {
        WriteBytes(file, bytes);
        EXPECT_FALSE(store.Read(1, Six)) << bytes.size();
    }
    // A raster under another raster's name.
    fs::copy_file(files[1], file, fs::copy_options::overwrite_existing);
    EXPECT_FALSE(store.Read(1, Six));

    RasterStore none({});
    none.Write(1, SmallInk());
    EXPECT_FALSE(none.IsKeeping());
    EXPECT_FALSE(none.Read(1, Six));
}

TEST(RasterStore, StaysUnderItsSizeByDroppingWhatWasUsedLongestAgo)
{
    const TempFolder folder;
    const auto fileSize = [&] {
        RasterStore measuring(folder.Path());
        measuring.Write(100, SmallInk());
        measuring.Flush();
        const auto size = fs::file_size(Files(folder.Path()).front());
        fs::remove(Files(folder.Path()).front());
        return size;
    }();
    {
        RasterStore store(folder.Path(), fileSize * 7 / 2);
        for (const uint64_t key : {1, 2, 3})
            store.Write(key, SmallInk());
    }
    // 1 was written first, 3 last.
    const auto now = fs::file_time_type::clock::now();
    for (int hour = 0; const fs::path& file : Files(folder.Path()))
        fs::last_write_time(file, now - std::chrono::hours(3 - hour++));

    RasterStore store(folder.Path(), fileSize * 7 / 2);
    EXPECT_TRUE(store.Read(1, Six));
    store.Write(4, SmallInk());
    store.Flush();
    // Four are too many; the two used longest ago go, which are 2 and 3, since 1 has just been read.
    EXPECT_TRUE(store.Read(1, Six));
    EXPECT_FALSE(store.Read(2, Six));
    EXPECT_FALSE(store.Read(3, Six));
    EXPECT_TRUE(store.Read(4, Six));
}

/// A picture drawn by one start of the engine, and then by the next on the same store.
class KeptPictureTest : public testing::Test {
protected:
    KeptPictureTest() : m_projectFolders(Resources::Folders()) { Resources::SetFolders({m_assets.Path()}); }
    ~KeptPictureTest() override { Resources::SetFolders(m_projectFolders); }

    void WritePicture(std::string_view fill)
    {
        m_assets.Write("kept.svg", fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'>"
                                               "<circle cx='10' cy='10' r='9' fill='{}'/></svg>",
                                               fill));
        // As a new process would, read the file again.
        Resources::SetFolders({m_assets.Path()});
    }

    /// The frame of a new start.
    Bitmap Start()
    {
        Engine engine({.width = 360, .height = 640, .isHeadless = true, .rasterFolder = m_store.Path()});
        Node* node = Node::Create("Kept", &engine.Root());
        node->AddComponent<Image>()->SetSprite(Sprite::Load("kept"));
        node->SetSize({300, 300});
        engine.GetDisplay().Render(engine.Root());
        return engine.GetDisplay().ReadPixels();
    }

    TempFolder m_assets;
    TempFolder m_store;
    std::vector<fs::path> m_projectFolders;
};

TEST_F(KeptPictureTest, TheNextStartReadsWhatTheFirstDrewAndDrawsAChangedPictureAfresh)
{
    WritePicture("#f00");
    const Bitmap drawn = Start();
    ASSERT_EQ(Files(m_store.Path()).size(), 1u);
    const Bitmap read = Start();
    EXPECT_TRUE(std::ranges::equal(read.GetPixels(), drawn.GetPixels()));
    EXPECT_GT(std::ranges::count(drawn.GetPixels(), OpaqueRed), 1000);

    // What the next start shows comes from the store: paint the stored raster green.
    const fs::path file = Files(m_store.Path()).front();
    std::string bytes = ReadBytes(file);
    for (size_t at = bytes.size() - sizeof(uint32_t); at >= 56; at -= sizeof(uint32_t)) {
        uint32_t pixel;
        std::memcpy(&pixel, bytes.data() + at, sizeof(pixel));
        if (pixel == OpaqueRed)
            std::memcpy(bytes.data() + at, &OpaqueGreen, sizeof(pixel));
    }
    WriteBytes(file, bytes);
    EXPECT_GT(std::ranges::count(Start().GetPixels(), OpaqueGreen), 1000);

    // A changed picture is not read under its old raster.
    WritePicture("#00f");
    const Bitmap changed = Start();
    EXPECT_EQ(std::ranges::count(changed.GetPixels(), 0xFF0000FF), std::ranges::count(drawn.GetPixels(), OpaqueRed));
    EXPECT_EQ(Files(m_store.Path()).size(), 2u);
}
