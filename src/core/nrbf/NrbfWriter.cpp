/*
 * Turns a root body, and whatever it refers to, into one run of bytes. WriteStream runs the root
 * first and then the waiting bodies, which may queue more through WriteReference, so deep object
 * graphs are written without recursion. Objects, strings, values and libraries draw their ids from
 * one counter. The ids of described classes and declared libraries are kept from record to record,
 * so a writer serves for one stream.
 */
#include "core/nrbf/NrbfWriter.h"

namespace {

constexpr int NoHeaders = -1;
constexpr std::uint8_t SingleArray = 0;
constexpr int BitsPerByte = 8;

} // namespace

Bytes NrbfWriter::WriteStream(const Body& root)
{
    const int rootId = m_nextId++;
    Put(NrbfRecord::SerializedStreamHeader);
    for (const int number : {rootId, NoHeaders, NrbfFormat::MajorVersion, NrbfFormat::MinorVersion})
        PutInt32(number);
    root(rootId);
    // A body may add to the queue while it runs. Adding at the end of a deque leaves references to
    // its elements valid, and the entry is removed only after its body returns.
    for (; !m_waiting.empty(); m_waiting.pop_front()) {
        const auto& [id, body] = m_waiting.front();
        body(id);
    }
    Put(NrbfRecord::MessageEnd);
    return std::move(m_stream);
}

void NrbfWriter::WritePrimitive(NrbfPrimitive primitive, std::uint64_t bits)
{
    // The low byte goes first, as Put keeps only the lowest eight bits: an Int32 of 258 becomes 02
    // 01 00 00.
    for (int left = NrbfFormat::SizeOf(primitive); left > 0; --left, bits >>= BitsPerByte)
        Put(bits);
}

void NrbfWriter::WriteString(std::string_view text)
{
    Put(NrbfRecord::BinaryObjectString);
    PutInt32(m_nextId++);
    PutString(text);
}

void NrbfWriter::WriteReference(Body body)
{
    Put(NrbfRecord::MemberReference);
    PutInt32(m_nextId);
    // The body gets the very id that was just written, which is what ties the reference to its
    // object.
    m_waiting.emplace_back(m_nextId++, std::move(body));
}

void NrbfWriter::WriteBytes(std::span<const std::uint8_t> bytes)
{
    m_stream.insert(m_stream.end(), bytes.begin(), bytes.end());
}

void NrbfWriter::BeginObject(int id, const NrbfClass& layout)
{
    // One call both looks the layout up and records it. The id kept is that of the first object so
    // described, which may be a negative one from BeginValue. Equal layouts at two addresses are
    // described twice.
    const auto [described, isFirst] = m_describedAt.try_emplace(&layout, id);
    if (isFirst) {
        DescribeClass(id, layout);
        return;
    }
    Put(NrbfRecord::ClassWithId);
    PutInt32(id);
    PutInt32(described->second);
}

void NrbfWriter::BeginArray(int id, const NrbfType& element, std::size_t count)
{
    const bool isPrimitive = element.kind == NrbfKind::Primitive;
    // This has to come before the array's record begins, since PutTypeDetail looks the library's
    // id up with at(), which throws if it is absent.
    DeclareLibrary(element);
    Put(isPrimitive ? NrbfRecord::ArraySinglePrimitive : NrbfRecord::BinaryArray);
    PutInt32(id);
    if (!isPrimitive) {
        constexpr int Dimensions = 1;
        Put(SingleArray);
        PutInt32(Dimensions);
    }
    PutInt32(static_cast<std::int64_t>(count));
    if (!isPrimitive)
        Put(element.kind);
    PutTypeDetail(element);
}

void NrbfWriter::DescribeClass(int id, const NrbfClass& layout)
{
    // Libraries are records of their own and cannot stand inside the class record, so all that it
    // will name are declared beforehand.
    DeclareLibrary(layout.type);
    for (const NrbfClass::Member& member : layout.members)
        DeclareLibrary(member.type);

    const bool hasLibrary = layout.type.kind == NrbfKind::Class;
    Put(hasLibrary ? NrbfRecord::ClassWithMembersAndTypes : NrbfRecord::SystemClassWithMembersAndTypes);
    PutInt32(id);
    PutString(layout.type.name);
    PutInt32(std::ssize(layout.members));
    // Names, kinds and details are three separate runs in the same member order. A kind without
    // details adds nothing to the third.
    for (const NrbfClass::Member& member : layout.members)
        PutString(member.name);
    for (const NrbfClass::Member& member : layout.members)
        Put(member.type.kind);
    for (const NrbfClass::Member& member : layout.members)
        PutTypeDetail(member.type);
    if (hasLibrary)
        PutInt32(m_libraryIds.at(layout.type.assembly));
}

void NrbfWriter::PutString(std::string_view text)
{
    std::size_t length = text.size();
    // Seven bits at a time, lowest first, with the top bit set while more follow: a length of 300
    // becomes AC 02. It counts bytes, not characters.
    for (; length >= NrbfFormat::LengthContinues; length >>= NrbfFormat::LengthBits)
        Put(length | NrbfFormat::LengthContinues);
    Put(length);
    m_stream.insert(m_stream.end(), text.begin(), text.end());
}

void NrbfWriter::PutTypeDetail(const NrbfType& type)
{
    if (type.kind == NrbfKind::Primitive || type.kind == NrbfKind::PrimitiveArray)
        Put(type.primitive);
    if (type.kind == NrbfKind::SystemClass || type.kind == NrbfKind::Class)
        PutString(type.name);
    if (type.kind == NrbfKind::Class)
        PutInt32(m_libraryIds.at(type.assembly));
}

void NrbfWriter::DeclareLibrary(const NrbfType& type)
{
    // The id is only tried here. It is used up below, so a library that is already known costs
    // none.
    if (type.kind != NrbfKind::Class || !m_libraryIds.try_emplace(type.assembly, m_nextId).second)
        return;
    Put(NrbfRecord::BinaryLibrary);
    PutInt32(m_nextId++);
    PutString(NrbfType::LibraryName(type.assembly));
}
