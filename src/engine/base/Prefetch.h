#pragma once

#include <cstddef>
#include <cstdint>

constexpr std::size_t CacheLineBytes = 64;

/// Asks for the memory from `start` on, `bytes` long, without waiting for it. Nothing is read, so any address will
/// do, even none or that of something since freed. The address is worked out as a number, which holds for any.
inline void Prefetch(const void* start, std::size_t bytes = 1)
{
    const auto first = reinterpret_cast<std::uintptr_t>(start);
    for (std::size_t offset = 0; offset < bytes; offset += CacheLineBytes)
        __builtin_prefetch(reinterpret_cast<const void*>(first + offset));
    __builtin_prefetch(reinterpret_cast<const void*>(first + bytes - 1));
}
