/*
 * Keeps drawn pictures on disk between runs, one file for each key. Read works on the calling
 * thread and takes no lock, while Write only queues a job for the writer thread, which stores it
 * and then trims the folder. The two sides meet in the file system: a file appears under its final
 * name by a rename, and its write time, renewed by Read, decides how soon it is removed. The mutex
 * guards the queue and the flag that Flush waits on.
 */
#include "engine/render/RasterStore.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <cairo.h>
#include <cstdio>
#include <fmt/format.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Files being written have a further suffix after this one, so the scans of the folder, which
// compare the last extension, pass over them.
constexpr std::string_view Extension = ".raster";
/// Once over the limit, the folder is cut down to this share of it, so that it is not cut again at every write.
constexpr std::uintmax_t KeptShareAfterCut = 4;
// A limit of 1000 bytes is cut down to 1000 / 5 * 4 = 800.
constexpr std::uintmax_t KeptShareOf = 5;

/// What a file begins with, before the padded pixels, rows from the top. The solid rectangle is kept too, since
/// finding it again reads most of a large picture, which would cost a reader more than reading the file.
struct Header {
    // Read refuses a file whose first bytes differ from these.
    std::array<char, 8> mark{'C', 'F', 'R', 'A', 'S', 'T', 'R', '2'};
    uint64_t key = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t inkX = 0;
    int32_t inkY = 0;
    int32_t inkWidth = 0;
    int32_t inkHeight = 0;
    int32_t paddedWidth = 0;
    int32_t paddedHeight = 0;
    int32_t opaque = 0;
    int32_t solidX = 0;
    int32_t solidY = 0;
    int32_t solidWidth = 0;
    int32_t solidHeight = 0;
    // Fills the struct up to 72 bytes, 16 and then 14 times 4. Without it the compiler would add
    // four bytes of padding, whose content is not defined, and they would go to disk with the
    // rest.
    int32_t unused = 0;
};

constexpr Header Blank{};

class Hasher {
public:
    // FNV-1a, 64 bits: the same from run to run and machine to machine, unlike std::hash.
    void Add(std::string_view bytes)
    {
        // The bytes are taken as unsigned, since a negative char would be widened with ones and
        // change the upper bits of the hash too.
        for (const unsigned char byte : bytes)
            m_hash = (m_hash ^ byte) * 0x100000001B3;
    }
    template <class T>
    void AddValue(const T& value)
    {
        // Hashes the value as it lies in memory, so it suits plain numbers. A struct with padding
        // could give two hashes for equal values, and a wider type gives another hash for the same
        // number.
        Add({reinterpret_cast<const char*>(&value), sizeof(value)});
    }
    uint64_t Get() const { return m_hash; }

private:
    uint64_t m_hash = 0xCBF29CE484222325;
};

/// Tells this build from every other, and the drawing library from another version of it: either may draw a
/// picture differently.
uint64_t ProgramIdentity()
{
    // Worked out at the first call and kept, so later keys cost no file access. The language lets
    // one thread fill it while others wait.
    static const uint64_t identity = [] {
        Hasher hasher;
        hasher.AddValue(cairo_version());
        std::error_code error;
        const fs::path program = fs::read_symlink("/proc/self/exe", error);
        hasher.Add(program.native());
        hasher.AddValue(fs::file_size(program, error));
        hasher.AddValue(fs::last_write_time(program, error).time_since_epoch().count());
        return hasher.Get();
    }();
    return identity;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

} // namespace

RasterStore::RasterStore(fs::path folder, std::uintmax_t mostBytes)
    : m_folder(std::move(folder)), m_mostBytes(mostBytes)
{
    if (m_folder.empty())
        return;
    std::error_code error;
    fs::create_directories(m_folder, error);
    if (error) {
        Log::Warning("Pictures will be drawn afresh at every start: cannot make the folder {} ({})", m_folder.string(),
                     error.message());
        // An empty folder is what IsKeeping tests, so from here on Read finds nothing, Write drops
        // what it gets, and no writer is started.
        m_folder.clear();
        return;
    }
    // Started once the folder is known to exist. The thread is the last member declared, so the
    // queue, mutex and condition are there before it runs and outlive it when the members are
    // destroyed.
    m_writer = std::jthread([this](std::stop_token stop) { WriteJobs(stop); });
}

RasterStore::~RasterStore()
{
    if (!m_writer.joinable())
        return;
    // The queue is emptied before the stop is asked for. The join comes afterwards, in the
    // destructor of the thread member.
    Flush();
    m_writer.request_stop();
    m_changed.notify_all();
}

uint64_t RasterStore::HashOf(std::string_view text)
{
    Hasher hasher;
    hasher.Add(text);
    return hasher.Get();
}

uint64_t RasterStore::KeyFor(uint64_t textHash, PixelSize size, int shade)
{
    // The order and types of these values are part of the key: changing either makes every file
    // kept so far a miss.
    Hasher hasher;
    hasher.AddValue(ProgramIdentity());
    hasher.AddValue(textHash);
    hasher.AddValue(size.width);
    hasher.AddValue(size.height);
    hasher.AddValue(shade);
    return hasher.Get();
}

fs::path RasterStore::PathFor(uint64_t key) const
{
    // Padded to 16 digits, so key 255 becomes 00000000000000ff.raster.
    return m_folder / fmt::format("{:016x}{}", key, Extension);
}

// A miss, a damaged file and a failed read all give an empty result, and the caller draws the
// picture itself. Needs no lock, since the folder's path does not change after construction.
std::optional<InkedBitmap> RasterStore::Read(uint64_t key, PixelSize size) const
{
    if (!IsKeeping())
        return std::nullopt;
    const fs::path path = PathFor(key);
    const File file(std::fopen(path.c_str(), "rb"));
    Header header;
    if (!file || std::fread(&header, sizeof(header), 1, file.get()) != 1)
        return std::nullopt;
    // A picture that shows nothing has no pixels after its header.
    const bool isBlank = header.inkWidth == 0 && header.paddedWidth == 0 && header.paddedHeight == 0;
    // The padding is one pixel on each side, so ink of 30 by 10 must come with a padded size of 32
    // by 12.
    const bool isInked = header.inkWidth > 0 && header.inkHeight > 0 && header.inkWidth + 2 == header.paddedWidth &&
                         header.inkHeight + 2 == header.paddedHeight && header.inkX >= 0 && header.inkY >= 0 &&
                         header.inkX + header.inkWidth <= header.width &&
                         header.inkY + header.inkHeight <= header.height;
    // A solid rectangle lies within the ink and its pixel of padding; one that does not would hide what shows.
    // Summed wide, so that no damaged field can overflow.
    const auto end = [](int32_t start, int32_t length) { return int64_t{start} + length; };
    const bool isSolidEmpty = header.solidWidth == 0 && header.solidHeight == 0;
    // Ink that starts at 5 and is 10 wide allows a solid rectangle between 4 and 16.
    const bool isSolidInside = isInked && header.solidWidth > 0 && header.solidHeight > 0 &&
                               header.solidX >= header.inkX - 1 && header.solidY >= header.inkY - 1 &&
                               end(header.solidX, header.solidWidth) <= end(header.inkX, header.inkWidth) + 1 &&
                               end(header.solidY, header.solidHeight) <= end(header.inkY, header.inkHeight) + 1;
    // The size is checked before anything is made of it, so that a damaged file cannot ask for a huge bitmap.
    std::error_code error;
    // Widened before multiplying, as a product of two 32-bit sizes can exceed 32 bits. A padded
    // size of 32 by 12 makes 1536 bytes, and with the header a file of 1608.
    const auto pixelBytes = static_cast<std::uintmax_t>(header.paddedWidth) * header.paddedHeight * sizeof(uint32_t);
    if (header.mark != Blank.mark || header.key != key || header.width != size.width || header.height != size.height ||
        !(isBlank || isInked) || !(isSolidEmpty || isSolidInside) ||
        fs::file_size(path, error) != sizeof(header) + pixelBytes)
        return std::nullopt;
    InkedBitmap bitmap;
    bitmap.size = {header.width, header.height};
    bitmap.ink = {header.inkX, header.inkY, header.inkWidth, header.inkHeight};
    bitmap.opaque = header.opaque != 0;
    bitmap.solid = {header.solidX, header.solidY, header.solidWidth, header.solidHeight};
    if (isInked) {
        bitmap.padded = Bitmap(header.paddedWidth, header.paddedHeight);
        const std::span<uint32_t> pixels = bitmap.padded.GetPixels();
        if (std::fread(pixels.data(), sizeof(uint32_t), pixels.size(), file.get()) != pixels.size())
            return std::nullopt;
    }
    // Read again lately, so it is among the last to go.
    fs::last_write_time(path, fs::file_time_type::clock::now(), error);
    return bitmap;
}

void RasterStore::Write(uint64_t key, InkedBitmap bitmap)
{
    if (!IsKeeping())
        return;
    const std::scoped_lock lock(m_mutex);
    // The bitmap is moved into the queue, so the lock is held briefly. Equal keys are not merged:
    // both are stored, and the later file replaces the earlier.
    m_jobs.push_back({key, std::move(bitmap)});
    m_changed.notify_all();
}

void RasterStore::Flush()
{
    std::unique_lock lock(m_mutex);
    // Both conditions are needed, because a job leaves the queue before it is stored. A job whose
    // writing failed counts as finished too.
    m_changed.wait(lock, [this] { return m_jobs.empty() && !m_isWriting; });
}

// Runs on the writer thread alone, as do Store and KeepUnderLimit, which it calls. That is why
// m_bytes and m_hasFailed are used without the lock.
void RasterStore::WriteJobs(std::stop_token stop)
{
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_folder, error))
        if (entry.path().extension() == Extension)
            m_bytes += entry.file_size(error);
    KeepUnderLimit();

    std::unique_lock lock(m_mutex);
    // Once a stop is asked for, the wait returns whether jobs are left, so the loop ends with an
    // empty queue rather than at the request itself.
    while (m_changed.wait(lock, stop, [this] { return !m_jobs.empty(); })) {
        const Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // Set under the same lock that took the job, so Flush cannot find the queue empty and the
        // writer idle in between.
        m_isWriting = true;
        // The disk is used without the lock, so Write does not wait for it.
        lock.unlock();
        Store(job);
        KeepUnderLimit();
        lock.lock();
        m_isWriting = false;
        m_changed.notify_all();
    }
}

void RasterStore::Store(const Job& job)
{
    const InkedBitmap& bitmap = job.bitmap;
    Header header;
    header.key = job.key;
    header.width = bitmap.size.width;
    header.height = bitmap.size.height;
    header.inkX = bitmap.ink.x;
    header.inkY = bitmap.ink.y;
    header.inkWidth = bitmap.ink.width;
    header.inkHeight = bitmap.ink.height;
    header.paddedWidth = bitmap.padded.GetWidth();
    header.paddedHeight = bitmap.padded.GetHeight();
    header.opaque = bitmap.opaque;
    // An empty rectangle is written as zeros whatever its fields hold. Read accepts no solid
    // rectangle with just one side of zero.
    if (bitmap.solid.GetArea() > 0) {
        header.solidX = bitmap.solid.x;
        header.solidY = bitmap.solid.y;
        header.solidWidth = bitmap.solid.width;
        header.solidHeight = bitmap.solid.height;
    }

    // Written aside and then renamed, so that a reader, another copy of the game too, sees all of it or none.
    const fs::path path = PathFor(job.key);
    fs::path aside = path;
    aside += fmt::format(".{}", std::hash<std::thread::id>{}(std::this_thread::get_id()));
    const auto pixels = bitmap.padded.GetPixels();
    bool isWritten = false;
    if (File file(std::fopen(aside.c_str(), "wb")); file) {
        isWritten = std::fwrite(&header, sizeof(header), 1, file.get()) == 1 &&
                    (pixels.empty() ||
                     std::fwrite(pixels.data(), sizeof(uint32_t), pixels.size(), file.get()) == pixels.size());
        // Closing writes out what is still buffered, so a full disk may show only here. It stands
        // first in the condition so that it runs after a failed write too, and release keeps the
        // File from closing it a second time.
        isWritten = std::fclose(file.release()) == 0 && isWritten;
    }
    std::error_code error;
    if (isWritten)
        fs::rename(aside, path, error);
    if (!isWritten || error) {
        // Warns once for each store, not for each picture.
        if (!std::exchange(m_hasFailed, true))
            Log::Warning("Cannot keep drawn pictures in {}, so they will be drawn again at the next start. Is the "
                         "disk full?",
                         m_folder.string());
        fs::remove(aside, error);
        return;
    }
    m_bytes += sizeof(header) + pixels.size_bytes();
}

void RasterStore::KeepUnderLimit()
{
    if (m_bytes <= m_mostBytes)
        return;
    struct Kept {
        fs::file_time_type used;
        std::uintmax_t bytes;
        fs::path path;
    };
    std::vector<Kept> kept;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_folder, error))
        if (entry.path().extension() == Extension)
            kept.push_back({entry.last_write_time(error), entry.file_size(error), entry.path()});
    std::ranges::sort(kept, {}, &Kept::used);
    // Counted afresh from the folder, since m_bytes is a running sum that knows nothing of files
    // replaced or of what another process did there.
    m_bytes = 0;
    for (const Kept& file : kept)
        m_bytes += file.bytes;
    for (const Kept& file : kept) {
        // Divided first, so that a huge limit cannot overflow. The rounding loses a few bytes at
        // most: 1003 gives 800.
        if (m_bytes <= m_mostBytes / KeptShareOf * KeptShareAfterCut)
            break;
        // A file that could not be removed, or was gone already, stays in the sum, so the loop
        // goes on to the next.
        if (fs::remove(file.path, error))
            m_bytes -= file.bytes;
    }
}
