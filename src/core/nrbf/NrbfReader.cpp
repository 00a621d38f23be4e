/*
 * Parses a whole stream into a table of objects by id, then answers the codecs' questions about
 * it. The constructor reads the header and each record up to the end mark; references stay mere
 * ids until Resolve looks them up, so an object may be referred to before its record comes. Texts
 * and primitive arrays are views into the stream, which must therefore outlive the reader. One
 * allowance is drawn on by both the parsing and the later reading, and whatever is unsound ends in
 * an NrbfError.
 */
#include "core/nrbf/NrbfReader.h"

#include <algorithm>
#include <fmt/core.h>

namespace {

// All far above what a real save needs.
constexpr int MaxDepth = 32;
constexpr std::size_t MaxMembers = 512;
constexpr std::size_t BaseAllowance = 256 * 1024;
constexpr std::size_t AllowancePerByte = 64;
// A stream of 1,000 bytes may spend 262,144 + 64,000 = 326,144 bytes. From 1,044,480 bytes on,
// this ceiling applies.
constexpr std::size_t MaxAllowance = 64 * 1024 * 1024;

// Five bytes of seven bits each hold 35 bits, enough for any 32-bit length.
constexpr int MaxLengthBytes = 5;
constexpr std::uint8_t JaggedArray = 1;
constexpr int BitsPerByte = 8;

void Require(bool condition, const char* complaint)
{
    if (!condition)
        throw NrbfError(complaint);
}

std::string_view AsText(std::span<const std::uint8_t> bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The id passes through an unsigned number and Resolve casts it back, so negative ids survive: -1
// is kept as 4294967295 and looked up as -1.
NrbfValue ReferenceTo(std::int32_t id)
{
    return {.bits = static_cast<std::uint32_t>(id), .isReference = true};
}

} // namespace

NrbfReader::NrbfReader(std::span<const std::uint8_t> stream)
    : m_rest(stream), m_allowance(std::min(BaseAllowance + stream.size() * AllowancePerByte, MaxAllowance))
{
    ParseHeader();
    // Goes on to the end mark; a stream that stops before it fails in Take, and bytes after it are
    // not looked at.
    for (NrbfRecord record = TakeRecordType(); record != NrbfRecord::MessageEnd; record = TakeRecordType()) {
        if (record != NrbfRecord::ObjectNull)
            ParseObject(record, 0);
    }
}

// Bytes

std::span<const std::uint8_t> NrbfReader::Take(std::size_t count)
{
    // Compares with what is left instead of adding to a position, so a huge count cannot overflow.
    Require(count <= m_rest.size(), "the stream ends too soon");
    const auto taken = m_rest.first(count);
    m_rest = m_rest.subspan(count);
    return taken;
}

std::uint64_t NrbfReader::LittleEndian(std::span<const std::uint8_t> bytes)
{
    std::uint64_t number = 0;
    // Goes from the last byte to the first, as the last is the most significant: 01 02 gives 2 *
    // 256 + 1 = 513. At most eight bytes fit.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        number = number << BitsPerByte | *byte;
    return number;
}

std::int32_t NrbfReader::TakeInt32()
{
    return static_cast<std::int32_t>(LittleEndian(Take(sizeof(std::int32_t))));
}

std::size_t NrbfReader::TakeCount()
{
    const std::int32_t count = TakeInt32();
    // Checked before the cast, which would turn -1 into the largest size there is.
    Require(count >= 0, "a count is negative");
    return static_cast<std::size_t>(count);
}

std::span<const std::uint8_t> NrbfReader::TakeString()
{
    std::size_t length = 0;
    for (int position = 0; position < MaxLengthBytes; ++position) {
        const std::size_t byte = TakeByte();
        // Adds seven bits at a time, lowest first: 0x96 0x01 gives 22 + (1 << 7) = 150. A byte
        // below 128 is the last.
        length |= byte % NrbfFormat::LengthContinues << position * NrbfFormat::LengthBits;
        if (byte < NrbfFormat::LengthContinues)
            return Take(length);
    }
    throw NrbfError("a string's length does not end");
}

NrbfPrimitive NrbfReader::TakePrimitiveType()
{
    const NrbfPrimitive primitive{TakeByte()};
    // The size is 0 for None as well, so None can never come out of here and stays free to mean
    // "not a bare primitive".
    Require(NrbfFormat::SizeOf(primitive) > 0, "a primitive type is unknown");
    return primitive;
}

NrbfValue NrbfReader::TakePrimitive(NrbfPrimitive primitive)
{
    return {.bits = LittleEndian(Take(NrbfFormat::SizeOf(primitive))), .primitive = primitive};
}

/// Reads what follows a declared kind, and returns the primitive type if values of it are written bare.
NrbfPrimitive NrbfReader::TakeTypeDetail(NrbfKind kind)
{
    Require(kind <= NrbfKind::PrimitiveArray, "a member's kind is unknown");
    if (kind == NrbfKind::Primitive)
        return TakePrimitiveType();
    // The element type is read just to get past it, since the array's own record states it again.
    if (kind == NrbfKind::PrimitiveArray)
        TakePrimitiveType();
    // A system class is followed by its name alone, any other class by its name and then a library
    // id. Reading one too few would shift all that comes after.
    if (kind == NrbfKind::SystemClass || kind == NrbfKind::Class)
        TakeString();
    if (kind == NrbfKind::Class)
        TakeInt32();
    return NrbfPrimitive::None;
}

/// Passes over library records, which may stand before any other.
NrbfRecord NrbfReader::TakeRecordType()
{
    NrbfRecord record{TakeByte()};
    while (record == NrbfRecord::BinaryLibrary) {
        TakeInt32();
        TakeString();
        record = NrbfRecord{TakeByte()};
    }
    return record;
}

void NrbfReader::Spend(std::size_t bytes)
{
    // Checked before subtracting, so the allowance never passes below zero.
    Require(bytes <= m_allowance, "the stream describes far more than it could hold");
    m_allowance -= bytes;
}

// Records

void NrbfReader::ParseHeader()
{
    Require(NrbfRecord{TakeByte()} == NrbfRecord::SerializedStreamHeader, "the stream has no header");
    // With a root id of 0 the root stays null, which Nrbf::ConvertToObject reports as a stream
    // without an object.
    if (const std::int32_t rootId = TakeInt32(); rootId != 0)
        m_root = ReferenceTo(rootId);
    TakeInt32();
    // The && fixes the order of the two reads: first the major version, then the minor.
    Require(TakeInt32() == NrbfFormat::MajorVersion && TakeInt32() == NrbfFormat::MinorVersion,
            "the stream's version is unknown");
}

NrbfValue NrbfReader::ParseObject(NrbfRecord record, int depth)
{
    // An object within an object comes back here through ParseValues, so this bounds the
    // recursion: depths 0 to 31 pass.
    Require(depth < MaxDepth, "objects are nested too deeply");
    Spend(sizeof(Entry));
    const std::int32_t id = TakeInt32();
    const auto [position, isNew] = m_objects.try_emplace(id);
    Require(isNew, "two objects have the same id");
    // This reference is held while nested objects are added to the table, so the table must not
    // move its entries when it grows.
    Entry& entry = position->second;

    switch (record) {
    case NrbfRecord::ClassWithId:
        // The id names an earlier object whose layout is shared. An object naming itself is
        // refused, as its layout is not set yet.
        ParseMembers(entry, EarlierLayout(TakeInt32()), depth);
        break;
    case NrbfRecord::SystemClassWithMembersAndTypes:
    case NrbfRecord::ClassWithMembersAndTypes:
        ParseMembers(entry, ParseLayout(record == NrbfRecord::ClassWithMembersAndTypes), depth);
        break;
    case NrbfRecord::BinaryObjectString:
        entry.shape = Shape::String;
        entry.bytes = TakeString();
        break;
    case NrbfRecord::BinaryArray:
        ParseBinaryArray(entry, depth);
        break;
    case NrbfRecord::ArraySinglePrimitive: {
        // The count stands before the type in the stream. It is read in a statement of its own
        // because the order in which arguments are evaluated is not fixed.
        const std::size_t count = TakeCount();
        ParseElements(entry, count, TakePrimitiveType(), depth);
        break;
    }
    case NrbfRecord::ArraySingleObject:
    case NrbfRecord::ArraySingleString:
        ParseElements(entry, TakeCount(), NrbfPrimitive::None, depth);
        break;
    default:
        throw NrbfError(fmt::format("a record of type {} is out of place", static_cast<int>(record)));
    }
    return ReferenceTo(id);
}

const NrbfReader::Layout& NrbfReader::ParseLayout(bool hasLibrary)
{
    // Entries keep pointers to their layout, so adding further ones must leave the earlier ones
    // where they are.
    Layout& layout = m_layouts.emplace_back();
    layout.name = WithoutLibraries(AsText(TakeString()));
    const std::size_t count = TakeCount();
    Require(count <= MaxMembers, "a class has too many members");
    Spend(sizeof(Layout) + count * sizeof(std::string_view));
    for (std::size_t member = 0; member < count; ++member)
        layout.memberNames.push_back(AsText(TakeString()));
    // All the kinds stand together, with their details after them in the same order. Take has
    // passed the whole block of kinds before the first detail is read.
    for (const std::uint8_t kind : Take(count))
        layout.memberPrimitives.push_back(TakeTypeDetail(NrbfKind{kind}));
    if (hasLibrary)
        TakeInt32();
    return layout;
}

const NrbfReader::Layout& NrbfReader::EarlierLayout(std::int32_t id) const
{
    const auto earlier = m_objects.find(id);
    // Strings and arrays have an id but no layout, so naming one of them as a class is refused
    // too.
    Require(earlier != m_objects.end() && earlier->second.layout, "an object names a class that was not described");
    return *earlier->second.layout;
}

void NrbfReader::ParseMembers(Entry& entry, const Layout& layout, int depth)
{
    const std::size_t count = layout.memberPrimitives.size();
    // Paid for before the memory is reserved. A repeated class costs few bytes in the stream even
    // if it has many members.
    Spend(count * sizeof(NrbfValue));
    entry.layout = &layout;
    entry.values.reserve(count);
    while (entry.values.size() < count) {
        // The number of values so far is the index of the next member, as one run of nulls can
        // fill several members at once.
        const NrbfPrimitive primitive = layout.memberPrimitives[entry.values.size()];
        if (primitive == NrbfPrimitive::None)
            ParseValues(entry.values, count - entry.values.size(), depth);
        else
            entry.values.push_back(TakePrimitive(primitive));
    }
}

void NrbfReader::ParseBinaryArray(Entry& entry, int depth)
{
    // Array types 0 and 1 with a single dimension pass, so exactly one length follows.
    Require(TakeByte() <= JaggedArray && TakeInt32() == 1, "an array has several dimensions or a lower bound");
    const std::size_t count = TakeCount();
    ParseElements(entry, count, TakeTypeDetail(NrbfKind{TakeByte()}), depth);
}

void NrbfReader::ParseElements(Entry& entry, std::size_t count, NrbfPrimitive primitive, int depth)
{
    if (primitive != NrbfPrimitive::None) {
        entry.shape = Shape::PrimitiveArray;
        entry.primitive = primitive;
        // Stays a view and costs no allowance here: the bytes must really be in the stream, or
        // Take refuses.
        entry.bytes = Take(count * NrbfFormat::SizeOf(primitive));
        return;
    }
    // A count of millions takes four bytes, and a run of nulls can fill it with a few more, so it
    // is charged before anything is reserved.
    Spend(count * sizeof(NrbfValue));
    entry.shape = Shape::Array;
    entry.values.reserve(count);
    while (entry.values.size() < count)
        ParseValues(entry.values, count - entry.values.size(), depth);
}

/// Appends what one record stands for: one value, or a run of nulls.
void NrbfReader::ParseValues(std::vector<NrbfValue>& values, std::size_t room, int depth)
{
    const auto appendNulls = [&](std::size_t count) {
        // With three places left, a run of four is refused. This also comes before the resize, so
        // a huge run allocates nothing.
        Require(count <= room, "a run of nulls is too long");
        values.resize(values.size() + count);
    };
    switch (const NrbfRecord record = TakeRecordType()) {
    case NrbfRecord::ObjectNull:
        return appendNulls(1);
    case NrbfRecord::ObjectNullMultiple256:
        return appendNulls(TakeByte());
    case NrbfRecord::ObjectNullMultiple:
        return appendNulls(TakeCount());
    case NrbfRecord::MemberReference:
        return values.push_back(ReferenceTo(TakeInt32()));
    case NrbfRecord::MemberPrimitiveTyped:
        return values.push_back(TakePrimitive(TakePrimitiveType()));
    default:
        // The nested object goes into the table, and its owner keeps just a reference, as if the
        // object had been stored elsewhere.
        return values.push_back(ParseObject(record, depth + 1));
    }
}

std::string NrbfReader::WithoutLibraries(std::string_view className)
{
    std::string plain;
    // Cuts from each ", " to the next closing bracket, so "List[[A, lib],[B, lib]]" becomes
    // "List[[A],[B]]". Without a bracket the rest of the name goes.
    for (std::size_t library; (library = className.find(", ")) != std::string_view::npos;) {
        plain += className.substr(0, library);
        className.remove_prefix(std::min(className.find(']', library), className.size()));
    }
    return plain += className;
}

// What the codecs ask

const NrbfReader::Entry& NrbfReader::Resolve(const NrbfValue& value, Shape shape)
{
    Require(value.isReference, "an object is missing");
    const auto found = m_objects.find(static_cast<std::int32_t>(value.bits));
    Require(found != m_objects.end(), "a reference leads nowhere");
    const Entry& entry = found->second;
    Require(entry.shape == shape, "a value is of the wrong kind");
    // Charged each time, because many references may lead to one large object and the codecs copy
    // its content for each of them.
    Spend(entry.values.size() + entry.bytes.size());
    return entry;
}

std::uint64_t NrbfReader::Primitive(const NrbfValue& value, NrbfPrimitive expected) const
{
    // Null passes and yields zero bits. Types must match exactly: a stored Int32 is not taken for
    // a UInt32.
    Require(value.IsNull() || value.primitive == expected, "a value is of the wrong type");
    return value.bits;
}

std::string_view NrbfReader::String(const NrbfValue& value)
{
    return value.IsNull() ? std::string_view() : AsText(Resolve(value, Shape::String).bytes);
}

std::span<const NrbfValue> NrbfReader::Elements(const NrbfValue& value)
{
    if (value.IsNull())
        return {};
    return Resolve(value, Shape::Array).values;
}

std::span<const std::uint8_t> NrbfReader::Primitives(const NrbfValue& value, NrbfPrimitive expected)
{
    if (value.IsNull())
        return {};
    const Entry& entry = Resolve(value, Shape::PrimitiveArray);
    Require(entry.primitive == expected, "an array is of the wrong type");
    return entry.bytes;
}

NrbfReader::Members NrbfReader::Object(const NrbfValue& value, std::string_view className)
{
    const Entry& entry = Resolve(value, Shape::Object);
    // Layout names were stripped of their libraries while parsing, so the name asked for must be a
    // plain one too.
    if (entry.layout->name != className)
        throw NrbfError(fmt::format("another class stands where {} belongs", className));
    return {entry.layout->memberNames, entry.values};
}

NrbfValue NrbfReader::Members::operator[](std::string_view name) const
{
    const auto found = std::ranges::find(m_names, name);
    // Names and values run in parallel, so the place of a name is the place of its value. A
    // missing name gives null, which lets a class gain fields and still read streams stored
    // without them.
    return found == m_names.end() ? NrbfValue{} : m_values[found - m_names.begin()];
}
