#include "engine/base/Ref.h"

#include <mutex>
#include <stdexcept>

namespace {

// All of static storage with nothing to destroy, since objects may end after the program's statics have.
std::mutex s_slotsMutex;
/// The first slot never used.
std::uint32_t s_freshSlot = 1;
/// The free slots, each naming the next; 0 ends the list.
std::uint32_t s_firstFreeSlot = 0;
std::uint32_t s_nextFreeSlot[1u << 22];

} // namespace

std::atomic<std::uint32_t> Lifetime::s_generations[SlotCount];

Tracked::Tracked()
{
    static_assert(std::size(s_nextFreeSlot) == Lifetime::SlotCount);
    const std::scoped_lock lock(s_slotsMutex);
    // The last freed first: what was made together was mostly freed together, and stays together when made again.
    if (s_firstFreeSlot != 0) {
        m_lifetime.m_slot = s_firstFreeSlot;
        s_firstFreeSlot = s_nextFreeSlot[s_firstFreeSlot];
    } else if (s_freshSlot < Lifetime::SlotCount) {
        m_lifetime.m_slot = s_freshSlot++;
    } else {
        throw std::length_error("More objects are alive at once than weak handles can tell apart");
    }
    m_lifetime.m_generation = Lifetime::s_generations[m_lifetime.m_slot].load(std::memory_order_relaxed);
}

Tracked::~Tracked()
{
    Expire();
    const std::scoped_lock lock(s_slotsMutex);
    s_nextFreeSlot[m_lifetime.m_slot] = s_firstFreeSlot;
    s_firstFreeSlot = m_lifetime.m_slot;
}

void Tracked::Expire()
{
    // Harmless twice: only the first call finds its own generation.
    std::atomic<std::uint32_t>& generation = Lifetime::s_generations[m_lifetime.m_slot];
    if (generation.load(std::memory_order_relaxed) == m_lifetime.m_generation)
        generation.store(m_lifetime.m_generation + 1, std::memory_order_relaxed);
}
