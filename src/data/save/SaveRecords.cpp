/*
 * Translates between a save group and its stored bytes in two layers: a dictionary of entries, and
 * within each entry one root in its own encoding. Decoding keeps that dictionary in the group, and
 * encoding overwrites only the entries of the group's roots before writing it all out, which is
 * how foreign entries survive.
 */
#include "data/save/SaveRecords.h"

#include "core/UtilSaveLoad.h"
#include "core/nrbf/Nrbf.h"

#include <fmt/core.h>

namespace {

/// An entry is named after the class of its record, or of its dictionary's records.
template <class Record>
std::string EntryKey(const std::shared_ptr<Record>&)
{
    return UtilSaveLoad::GetSaveKey(TypeName<Record>());
}

template <class Record>
std::string EntryKey(const Dictionary<int, std::shared_ptr<Record>>&)
{
    // Only the type matters, so a null pointer serves and an empty dictionary still has a key.
    // Roots of one group need distinct record classes, or they would share an entry.
    return EntryKey(std::shared_ptr<Record>());
}

template <class Group>
std::optional<Group> DecodeGroup(std::span<const std::uint8_t> bytes, std::string& error)
{
    std::optional<SaveEntries> entries = Nrbf::ConvertToObject<SaveEntries>(bytes, error);
    if (!entries)
        return std::nullopt;

    Group group;
    group.entries = std::move(*entries);
    bool isSound = true;
    group.VisitFields([&]<class Root>(std::string_view, Root& root) {
        const Bytes* entry = group.entries.Find(EntryKey(root));
        // A missing entry leaves the root as the group's initializers made it. After one failure
        // the remaining roots are skipped, which keeps that failure's message in error.
        if (!entry || !isSound)
            return;
        std::optional<Root> decoded = Nrbf::ConvertToObject<Root>(*entry, error);
        isSound = decoded.has_value();
        if (isSound)
            root = std::move(*decoded);
        else
            error = fmt::format("in {}, {}", EntryKey(root), error);
    });
    return isSound ? std::optional(std::move(group)) : std::nullopt;
}

template <class Group>
Bytes EncodeGroup(Group& group)
{
    group.VisitFields(
        [&](std::string_view, const auto& root) { group.entries[EntryKey(root)] = Nrbf::ConvertToBytes(root); });
    return Nrbf::ConvertToBytes(group.entries);
}

} // namespace

std::optional<GlobalSaveGroup> GlobalSaveGroup::Decode(std::span<const std::uint8_t> bytes, std::string& error)
{
    return DecodeGroup<GlobalSaveGroup>(bytes, error);
}

Bytes GlobalSaveGroup::Encode()
{
    return EncodeGroup(*this);
}

std::optional<LocalSaveGroup> LocalSaveGroup::Decode(std::span<const std::uint8_t> bytes, std::string& error)
{
    return DecodeGroup<LocalSaveGroup>(bytes, error);
}

Bytes LocalSaveGroup::Encode()
{
    return EncodeGroup(*this);
}
