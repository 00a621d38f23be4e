#pragma once

#include "core/Bytes.h"
#include "core/nrbf/NrbfType.h"

#include <deque>
#include <functional>
#include <map>
#include <span>
#include <string_view>

/// Writes one MS-NRBF stream, record by record. The codecs say what goes into it.
class NrbfWriter {
public:
    /// Writes an object's own record under the id given.
    using Body = std::function<void(int id)>;

    /// The whole stream: the root, and then every object that was referred to.
    Bytes WriteStream(const Body& root);

    // The values of members and elements

    void WritePrimitive(NrbfPrimitive primitive, std::uint64_t bits);
    void WriteString(std::string_view text);
    void WriteNull() { Put(NrbfRecord::ObjectNull); }
    /// The object itself is written later, so what `body` refers to must last until the stream is done.
    void WriteReference(Body body);
    /// Starts a value that is written in place, such as an amount. Its members follow.
    void BeginValue(const NrbfClass& layout) { BeginObject(-m_nextId++, layout); }

    // The records that bodies write. Members or elements follow.

    /// `layout` is known by its address, and is described only the first time.
    void BeginObject(int id, const NrbfClass& layout);
    void BeginArray(int id, const NrbfType& element, std::size_t count);
    void WriteBytes(std::span<const std::uint8_t> bytes);

private:
    template <class Enum>
    void Put(Enum byte)
    {
        m_stream.push_back(static_cast<std::uint8_t>(byte));
    }
    void PutInt32(std::int64_t number) { WritePrimitive(NrbfPrimitive::Int32, static_cast<std::uint64_t>(number)); }
    void PutString(std::string_view text);
    void PutTypeDetail(const NrbfType& type);
    void DeclareLibrary(const NrbfType& type);
    void DescribeClass(int id, const NrbfClass& layout);

    Bytes m_stream;
    int m_nextId = 1;
    std::deque<std::pair<int, Body>> m_waiting;
    std::map<const NrbfClass*, int> m_describedAt;
    std::map<NrbfLibrary, int> m_libraryIds;
};
