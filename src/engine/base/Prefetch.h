#pragma once

#include <cstddef>

constexpr std::size_t CacheLineBytes = 64;

/// Asks for the memory from `start` on, `bytes` long, without waiting for it. Nothing is read, so any address will
/// do, even that of something since freed.
inline void Prefetch(const void* start, std::size_t bytes = 1)
{
    if (!start || bytes == 0)
        return;
    const auto* first = static_cast<const char*>(start);
    for (std::size_t offset = 0; offset < bytes; offset += CacheLineBytes)
        __builtin_prefetch(first + offset);
    __builtin_prefetch(first + bytes - 1);
}
