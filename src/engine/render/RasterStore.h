#pragma once

#include "engine/render/Atlas.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

/// Pictures already drawn, kept in a folder between runs, so that a screen opens as quickly the next time the game is
/// started as it does the second time within one run. A file holds one raster, named by a key that covers the
/// picture's text, its size and shade, and the program that drew it, so a changed picture or a new build never reads
/// an old raster. The folder is kept under a size; the rasters read or written longest ago go first.
class RasterStore {
public:
    /// Nothing is kept when `folder` is empty.
    explicit RasterStore(std::filesystem::path folder, std::uintmax_t mostBytes = DefaultMostBytes);
    /// Writes what is still waiting.
    ~RasterStore();
    RasterStore(const RasterStore&) = delete;
    RasterStore& operator=(const RasterStore&) = delete;

    static constexpr std::uintmax_t DefaultMostBytes = 512ull << 20;

    bool IsKeeping() const { return !m_folder.empty(); }
    /// Empty when it has none of that size, or when what it has is damaged. Any thread may read.
    std::optional<InkedBitmap> Read(uint64_t key, PixelSize size) const;
    /// Written by a thread of its own, so the frame does not wait for the disk.
    void Write(uint64_t key, InkedBitmap bitmap);
    /// Returns when everything handed to Write is on disk.
    void Flush();

    /// The same for the same text, in every run and on every machine.
    static uint64_t HashOf(std::string_view text);
    /// A key for one raster of a picture whose file's text has that hash. It differs from build to build.
    static uint64_t KeyFor(uint64_t textHash, PixelSize size, int shade);

private:
    struct Job {
        uint64_t key;
        InkedBitmap bitmap;
    };
    std::filesystem::path PathFor(uint64_t key) const;
    void WriteJobs(std::stop_token stop);
    void Store(const Job& job);
    void KeepUnderLimit();

    std::filesystem::path m_folder;
    std::uintmax_t m_mostBytes;
    std::uintmax_t m_bytes = 0;
    bool m_hasFailed = false;

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::deque<Job> m_jobs;
    bool m_isWriting = false;
    std::jthread m_writer;
};
