// Feeds damaged saves to the decoder: save_fuzzer [COUNT [SEED]]. It is most telling in a sanitizer build.
// A crash, a hang, a huge allocation, or a save that decodes but does not survive being written again ends the run.

#include "core/nrbf/Nrbf.h"
#include "data/save/SaveRecords.h"
#include "support/SaveFixtures.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <unistd.h>

namespace {

// The limit is for one allocation, not for the total in use.
constexpr std::size_t LargestAllocation = 4 * 1024 * 1024;
// Nothing here handles the alarm signal, so a decoder that hangs is killed by its default action.
constexpr unsigned SecondsForOneStream = 10;

// Runs inside operator new as well, so it must not allocate with new itself, or a failure there
// would call it again.
[[noreturn]] void Fail(const char* reason)
{
    std::fprintf(stderr, "save_fuzzer: %s\n", reason);
    std::abort();
}

/// Damages streams in the ways that upset a parser: its counts, ids and record types, and where they stand.
class Mutator {
public:
    explicit Mutator(unsigned seed) : m_random(seed) {}

    // The limit must not be zero. The generator's sequence is fixed by the C++ standard, so the
    // same seed and count damage the streams in the same way again.
    std::size_t Below(std::size_t limit) { return m_random() % limit; }

    Bytes Damage(Bytes stream)
    {
        // Makes one to three changes and stops early once a cut or truncation has emptied the
        // stream, because ChangeOnce needs at least one byte to pick a position.
        for (std::size_t left = 1 + Below(MostChanges); left > 0 && !stream.empty(); --left)
            ChangeOnce(stream);
        return stream;
    }

private:
    static constexpr std::size_t MostChanges = 3;
    static constexpr std::size_t LongestPiece = 64;
    static constexpr std::size_t RecordTypes = 23;
    // ChangeCount must stay last, as it is the number of kinds to draw from. Truncate has no case
    // of its own and is handled by the default.
    enum Change { FlipBit, AnyByte, RecordType, EdgeNumber, Nudge, Cut, Repeat, Truncate, ChangeCount };

    void ChangeOnce(Bytes& stream)
    {
        const std::size_t position = Below(stream.size());
        const auto at = stream.begin() + static_cast<std::ptrdiff_t>(position);
        // A piece is 0 to 63 bytes long and never runs past the end: at position 90 of 100, it has
        // at most 10 bytes.
        const auto pieceEnd = at + static_cast<std::ptrdiff_t>(std::min(Below(LongestPiece), stream.size() - position));
        switch (Below(ChangeCount)) {
        case FlipBit:
            *at ^= 1 << Below(8);
            break;
        case AnyByte:
            *at = Below(256);
            break;
        case RecordType:
            *at = Below(RecordTypes);
            break;
        case EdgeNumber:
            OverwriteWithEdgeNumber(std::span(at, stream.end()));
            break;
        // The byte wraps round, so 0 nudged down becomes 255.
        case Nudge:
            *at += Below(2) ? 1 : -1;
            break;
        case Cut:
            stream.erase(at, pieceEnd);
            break;
        case Repeat: {
            // The piece is copied first because a vector must not insert a range of its own
            // elements.
            const Bytes piece(at, pieceEnd);
            stream.insert(stream.begin() + static_cast<std::ptrdiff_t>(Below(stream.size())), piece.begin(),
                          piece.end());
            break;
        }
        default:
            stream.resize(position);
        }
    }

    void OverwriteWithEdgeNumber(std::span<std::uint8_t> bytes)
    {
        constexpr auto Numbers =
            std::to_array<std::uint32_t>({0, 1, 2, 255, 65'536, 1 << 24, 0x7fffffff, 0x80000000, 0xffffffff});
        // Near the end of the stream only the bytes that remain are overwritten. Copying bytes
        // also avoids any need for the position to be aligned.
        std::memcpy(bytes.data(), &Numbers[Below(Numbers.size())], std::min(bytes.size(), sizeof(std::uint32_t)));
    }

    std::mt19937 m_random;
};

/// One group's sound stream, and what became of its damaged copies.
template <class Group>
class Target {
public:
    explicit Target(const std::string& fixture) : m_stream(SaveFixtureStream(fixture))
    {
        std::string error;
        // The fixture itself must decode: value() throws on an empty result and ends the run
        // before anything is damaged.
        m_entries = Group::Decode(m_stream, error).value().entries;
    }

    /// Whether the damaged stream still decoded.
    bool Attack(Mutator& mutator) const
    {
        std::string error;
        std::optional<Group> group = Group::Decode(DamagedStream(mutator), error);
        if (!group)
            return false;
        // The comparison is between two written forms and not with the damaged input, which may
        // hold the same data in other bytes.
        const Bytes written = group->Encode();
        group = Group::Decode(written, error);
        if (!group || group->Encode() != written)
            Fail("a save that decoded changed when it was written and read again");
        return true;
    }

private:
    /// Most damage goes inside one entry, in a sound wrapping, so that it reaches the records.
    Bytes DamagedStream(Mutator& mutator) const
    {
        const std::vector<std::string> keys = m_entries.Keys();
        // One choice more than there are keys stands for the whole stream. With four entries, one
        // run in five would damage the wrapping.
        const std::size_t choice = mutator.Below(keys.size() + 1);
        if (choice == keys.size())
            return mutator.Damage(m_stream);
        // The new wrapping holds just the damaged entry, so the group is also decoded with its
        // other entries absent.
        return Nrbf::ConvertToBytes(SaveEntries{{keys[choice], mutator.Damage(m_entries.At(keys[choice]))}});
    }

    Bytes m_stream;
    SaveEntries m_entries;
};

} // namespace

// Replaces the global operator, so containers inside the decoder are held to the limit too. A
// request over it never reaches malloc, and the run aborts where a std::bad_alloc might have been
// caught as a mere refusal.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    void* memory = size <= LargestAllocation ? std::malloc(size) : nullptr;
    if (!memory)
        Fail("a huge allocation");
    return memory;
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

// The compiler may call this form when it knows the size, and it must also give the memory back to
// free, since it came from malloc.
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

int main(int argc, char** argv)
{
    constexpr int LocalShare = 8;
    const int count = argc > 1 ? std::atoi(argv[1]) : 200'000;
    Mutator mutator(argc > 2 ? std::atoi(argv[2]) : 1);
    const Target<GlobalSaveGroup> global("save-global");
    const Target<LocalSaveGroup> local("save-local");

    int decoded = 0;
    for (int run = 0; run < count; ++run) {
        // Setting the alarm again cancels the one before, so the ten seconds start afresh for each
        // stream.
        alarm(SecondsForOneStream);
        // Runs 0, 8, 16 and so on damage the local save, and the rest the global one.
        decoded += run % LocalShare == 0 ? local.Attack(mutator) : global.Attack(mutator);
    }
    std::printf("%d damaged streams: %d decoded, %d were refused\n", count, decoded, count - decoded);
    // Both outcomes must occur. If all were refused, the code behind the decoder was never
    // reached, and if none were, the damage had no effect. A count of 0 or 1 therefore always
    // fails.
    return decoded > 0 && decoded < count ? EXIT_SUCCESS : EXIT_FAILURE;
}
