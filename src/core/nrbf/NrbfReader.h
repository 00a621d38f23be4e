#pragma once

#include "core/nrbf/NrbfFormat.h"

#include <deque>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Why a stream was refused. It never leaves Nrbf::ConvertToObject.
struct NrbfError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A member's or an element's value: null, a primitive, or the id of an object.
struct NrbfValue {
    std::uint64_t bits = 0;
    NrbfPrimitive primitive = NrbfPrimitive::None;
    bool isReference = false;

    bool IsNull() const { return !isReference && primitive == NrbfPrimitive::None; }
};

/// Parses one MS-NRBF stream into a flat table of objects, from which the codecs pick what they know.
///
/// The stream is taken to be hostile. No length is believed before its bytes are seen, nesting is limited, and all
/// that is built from it is paid out of an allowance in proportion to its size, so that neither runs of nulls nor
/// objects referred to many times can blow it up. Everything here throws NrbfError.
class NrbfReader {
public:
    /// Keeps pointing into the stream.
    explicit NrbfReader(std::span<const std::uint8_t> stream);

    const NrbfValue& Root() const { return m_root; }

    /// The members of one object, by name.
    class Members {
    public:
        Members(std::span<const std::string_view> names, std::span<const NrbfValue> values)
            : m_names(names), m_values(values)
        {
        }
        /// Null for a member that the stream lacks.
        NrbfValue operator[](std::string_view name) const;

    private:
        std::span<const std::string_view> m_names;
        std::span<const NrbfValue> m_values;
    };

    /// Each of these fails when the value is something else. Null reads as zero or empty, except as an object.
    std::uint64_t Primitive(const NrbfValue& value, NrbfPrimitive expected) const;
    std::string_view String(const NrbfValue& value);
    std::span<const NrbfValue> Elements(const NrbfValue& value);
    /// The elements' bytes, least significant first.
    std::span<const std::uint8_t> Primitives(const NrbfValue& value, NrbfPrimitive expected);
    /// `className` is as WithoutLibraries gives it.
    Members Object(const NrbfValue& value, std::string_view className);

    /// Pays for memory that is about to be taken.
    void Spend(std::size_t bytes);

    /// A class name less the libraries and versions of its type arguments, which a reader does not care about.
    static std::string WithoutLibraries(std::string_view className);
    static std::uint64_t LittleEndian(std::span<const std::uint8_t> bytes);

private:
    struct Layout {
        std::string name;
        std::vector<std::string_view> memberNames;
        /// None for a member that is written as a record.
        std::vector<NrbfPrimitive> memberPrimitives;
    };
    enum class Shape { Object, String, Array, PrimitiveArray };
    struct Entry {
        Shape shape = Shape::Object;
        const Layout* layout = nullptr;
        std::vector<NrbfValue> values;
        NrbfPrimitive primitive = NrbfPrimitive::None;
        std::span<const std::uint8_t> bytes;
    };

    std::span<const std::uint8_t> Take(std::size_t count);
    std::uint8_t TakeByte() { return Take(1).front(); }
    std::int32_t TakeInt32();
    std::size_t TakeCount();
    std::span<const std::uint8_t> TakeString();
    NrbfPrimitive TakePrimitiveType();
    NrbfValue TakePrimitive(NrbfPrimitive primitive);
    NrbfPrimitive TakeTypeDetail(NrbfKind kind);
    NrbfRecord TakeRecordType();

    void ParseHeader();
    NrbfValue ParseObject(NrbfRecord record, int depth);
    const Layout& ParseLayout(bool hasLibrary);
    const Layout& EarlierLayout(std::int32_t id) const;
    void ParseMembers(Entry& entry, const Layout& layout, int depth);
    void ParseBinaryArray(Entry& entry, int depth);
    void ParseElements(Entry& entry, std::size_t count, NrbfPrimitive primitive, int depth);
    void ParseValues(std::vector<NrbfValue>& values, std::size_t room, int depth);

    const Entry& Resolve(const NrbfValue& value, Shape shape);

    std::span<const std::uint8_t> m_rest;
    std::size_t m_allowance;
    NrbfValue m_root;
    std::deque<Layout> m_layouts;
    /// Ordered, because ids picked to collide would make a hash table crawl.
    std::map<std::int32_t, Entry> m_objects;
};
