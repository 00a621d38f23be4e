/*
 * Maps C++ types to the classes, arrays and primitives of a stream, in both directions. Numbers,
 * enumerations and big amounts are written where they stand, while records, lists and dictionaries
 * get a record of their own through WriteReference and WriteObject. Codecs call each other by
 * field or element type, so a whole object graph is walked from the codec of its root. Values
 * carry no names when written, so each WriteObject must write them in the order in which its class
 * layout lists them. Reading looks members up by name instead, and charges the reader's allowance
 * for what it builds.
 */
#pragma once

#include "core/BigInteger.h"
#include "core/EnumDictionary.h"
#include "core/Fields.h"
#include "core/Nullable.h"
#include "core/nrbf/NrbfReader.h"
#include "core/nrbf/NrbfWriter.h"
#include "engine/base/DateTime.h"
#include "engine/base/NamedEnum.h"
#include "engine/base/TypeName.h"

#include <bit>

/// The stored form of a T. Each specialisation has:
///
///     static NrbfType Type();
///     static void Write(NrbfWriter&, const T&);      as a member's or an element's value
///     static T Read(NrbfReader&, const NrbfValue&);  where null, or a member that is absent, is zero or none
///
/// Reading is led by the C++ type and never by the stream, so only known classes are built, and only as deep as the
/// records themselves nest.
template <class T>
struct NrbfCodec;

// Single values

template <class T, NrbfPrimitive Primitive, class Bits>
struct NrbfPrimitiveCodec {
    // NrbfArrayCodec looks for this constant to tell elements that are packed as bare bytes from
    // those that are values of their own.
    static constexpr NrbfPrimitive PrimitiveType = Primitive;

    static NrbfType Named(std::string name) { return {NrbfKind::Primitive, Primitive, std::move(name)}; }
    static void Write(NrbfWriter& writer, T value)
    {
        // bit_cast keeps the exact pattern, so 1.0f goes out as 0x3F800000. It needs T and Bits to
        // be of the same size.
        if constexpr (std::is_same_v<T, DateTime>)
            writer.WritePrimitive(Primitive, value.ToBits());
        else
            writer.WritePrimitive(Primitive, std::bit_cast<Bits>(value));
    }
    static T Read(NrbfReader& reader, const NrbfValue& value)
    {
        // A null carries zero bits and so reads as zero. For bool this cast turns any byte but 0
        // into true, so the bit_cast below never sees a pattern that is no bool.
        const auto bits = static_cast<Bits>(reader.Primitive(value, Primitive));
        if constexpr (std::is_same_v<T, DateTime>)
            return DateTime::FromBits(bits);
        else
            return std::bit_cast<T>(bits);
    }
};

template <>
struct NrbfCodec<bool> : NrbfPrimitiveCodec<bool, NrbfPrimitive::Boolean, bool> {
    static NrbfType Type() { return Named("System.Boolean"); }
};

template <>
struct NrbfCodec<std::uint8_t> : NrbfPrimitiveCodec<std::uint8_t, NrbfPrimitive::Byte, std::uint8_t> {
    static NrbfType Type() { return Named("System.Byte"); }
};

template <>
struct NrbfCodec<int> : NrbfPrimitiveCodec<int, NrbfPrimitive::Int32, std::uint32_t> {
    static NrbfType Type() { return Named("System.Int32"); }
};

template <>
struct NrbfCodec<unsigned> : NrbfPrimitiveCodec<unsigned, NrbfPrimitive::UInt32, std::uint32_t> {
    static NrbfType Type() { return Named("System.UInt32"); }
};

template <>
struct NrbfCodec<float> : NrbfPrimitiveCodec<float, NrbfPrimitive::Single, std::uint32_t> {
    static NrbfType Type() { return Named("System.Single"); }
};

template <>
struct NrbfCodec<DateTime> : NrbfPrimitiveCodec<DateTime, NrbfPrimitive::DateTime, std::uint64_t> {
    static NrbfType Type() { return Named("System.DateTime"); }
};

template <>
struct NrbfCodec<std::string> {
    static NrbfType Type() { return {.kind = NrbfKind::String, .name = "System.String"}; }
    static void Write(NrbfWriter& writer, const std::string& text) { writer.WriteString(text); }
    // The reader hands out a view into the stream, so the text is copied here to outlive it. Null
    // becomes an empty string.
    static std::string Read(NrbfReader& reader, const NrbfValue& value) { return std::string(reader.String(value)); }
};

template <>
struct NrbfCodec<BigInteger> {
    static NrbfType Type();
    static void Write(NrbfWriter& writer, const BigInteger& amount);
    static BigInteger Read(NrbfReader& reader, const NrbfValue& value);
};

template <NamedEnum E>
struct NrbfCodec<E> {
    static NrbfType Type()
    {
        return NrbfType::Class("Custom_Game." + std::string(EnumTypeName<E>()), NrbfLibrary::Game);
    }
    static const NrbfClass& Class()
    {
        // The layout is built at the first use and then shared, so all values of one enumeration
        // refer to the same NrbfClass object.
        static const NrbfClass layout(Type(), {{"value__", NrbfCodec<int>::Type()}});
        return layout;
    }
    static void Write(NrbfWriter& writer, E value)
    {
        // BeginValue takes no id, unlike BeginObject: an enumeration is a value inside its owner,
        // and nothing refers to it.
        writer.BeginValue(Class());
        NrbfCodec<int>::Write(writer, BitConvert::Enum32ToInt(value));
    }
    static E Read(NrbfReader& reader, const NrbfValue& value)
    {
        if (value.IsNull())
            return E{};
        const NrbfValue number = reader.Object(value, Class().plainName)["value__"];
        return BitConvert::IntToEnum32<E>(NrbfCodec<int>::Read(reader, number));
    }
};

template <class T>
struct NrbfCodec<Nullable<T>> {
    // The declared type is that of the plain T, so a layout does not show that a member may be
    // null.
    static NrbfType Type() { return NrbfCodec<T>::Type(); }
    static void Write(NrbfWriter& writer, const Nullable<T>& value)
    {
        if (value.IsNone())
            writer.WriteNull();
        else
            NrbfCodec<T>::Write(writer, value);
    }
    static Nullable<T> Read(NrbfReader& reader, const NrbfValue& value)
    {
        // Null has to be caught before the codec of T sees it, as that would turn it into a zero
        // and the difference between none and zero would be lost.
        return value.IsNull() ? Nullable<T>::None() : Nullable<T>(NrbfCodec<T>::Read(reader, value));
    }
};

// Objects, which have a record of their own (WriteObject) that members refer to

template <class T>
struct NrbfObjectCodec {
    static void Write(NrbfWriter& writer, const T& object)
    {
        // The lambda holds the object by reference, so the object must stay alive until its record
        // has been written.
        writer.WriteReference([&](int id) { NrbfCodec<T>::WriteObject(writer, id, object); });
    }
};

/// The class's C++ name is its stored name.
template <HasFields Record>
struct NrbfCodec<std::shared_ptr<Record>> {
    static NrbfType Type() { return NrbfType::Class(TypeName<Record>(), NrbfLibrary::Game); }
    static const NrbfClass& Class()
    {
        // The layout comes from visiting a default-made Record once. Names, types and order are
        // thus those of VisitFields, and a change there changes the stored form.
        static const NrbfClass layout = [] {
            std::vector<NrbfClass::Member> members;
            Record().VisitFields([&]<class Field>(std::string_view name, const Field&) {
                members.push_back({name, NrbfCodec<Field>::Type()});
            });
            return NrbfClass(Type(), std::move(members));
        }();
        return layout;
    }
    static void Write(NrbfWriter& writer, const std::shared_ptr<Record>& record)
    {
        if (record)
            NrbfObjectCodec<std::shared_ptr<Record>>::Write(writer, record);
        else
            writer.WriteNull();
    }
    static void WriteObject(NrbfWriter& writer, int id, const std::shared_ptr<Record>& record)
    {
        // The record is dereferenced unchecked: Write turns a null away beforehand, and whoever
        // calls this directly must do the same.
        writer.BeginObject(id, Class());
        record->VisitFields(
            [&]<class Field>(std::string_view, const Field& field) { NrbfCodec<Field>::Write(writer, field); });
    }
    static std::shared_ptr<Record> Read(NrbfReader& reader, const NrbfValue& value)
    {
        if (value.IsNull())
            return nullptr;
        const NrbfReader::Members members = reader.Object(value, Class().plainName);
        // Charged before the object is made. Each reference read makes a new object, so two
        // references to one stored record give two separate copies, and both are paid for.
        reader.Spend(sizeof(Record));
        const auto record = std::make_shared<Record>();
        // Fields are found by name, so their order in the stream does not matter and unknown
        // members are ignored. A number that the stream lacks becomes 0, even if the constructor
        // of Record gave it another value.
        record->VisitFields([&]<class Field>(std::string_view name, Field& field) {
            field = NrbfCodec<Field>::Read(reader, members[name]);
        });
        return record;
    }
};

/// Reads what a container holds, which is never null: the game does not expect holes in its lists.
template <class T>
T NrbfReadElement(NrbfReader& reader, const NrbfValue& value)
{
    // Without this check a null among enumerations, say, would quietly be read as the zero value.
    if (value.IsNull())
        throw NrbfError("a list or a dictionary has a hole");
    // One stored element can be referred to many times at little cost in the stream, so the memory
    // is charged for each reading and not for each record.
    reader.Spend(sizeof(T));
    return NrbfCodec<T>::Read(reader, value);
}

/// Any vector in the form of an array.
template <class Vector>
struct NrbfArrayCodec {
    using Element = typename Vector::value_type;

    static NrbfType Type() { return NrbfCodec<Element>::Type().ArrayOf(); }
    static void Write(NrbfWriter& writer, const Vector& elements)
    {
        writer.WriteReference([&](int id) { WriteObject(writer, id, elements); });
    }
    static void WriteObject(NrbfWriter& writer, int id, const Vector& elements)
    {
        // The count goes out ahead of the elements, and nothing marks their end, so exactly that
        // many must follow.
        writer.BeginArray(id, NrbfCodec<Element>::Type(), elements.size());
        for (const Element& element : elements)
            NrbfCodec<Element>::Write(writer, element);
    }
    /// Reads no more than the first `limit` elements.
    static Vector Read(NrbfReader& reader, const NrbfValue& value, std::size_t limit = SIZE_MAX)
    {
        Vector elements;
        // Primitive elements lie in the stream as packed bytes without a type of their own; the
        // others were parsed into values, which may be references or nulls.
        if constexpr (requires { NrbfCodec<Element>::PrimitiveType; }) {
            constexpr NrbfPrimitive Primitive = NrbfCodec<Element>::PrimitiveType;
            constexpr std::size_t Size = NrbfFormat::SizeOf(Primitive);
            // Steps through the bytes one element at a time: 12 bytes of int give three elements,
            // or two with a limit of 2. Each piece is wrapped as a typed value so that the codec's
            // own type check accepts it.
            for (auto bytes = reader.Primitives(value, Primitive); !bytes.empty() && elements.size() < limit;
                 bytes = bytes.subspan(Size))
                elements.push_back(
                    NrbfCodec<Element>::Read(reader, {NrbfReader::LittleEndian(bytes.first(Size)), Primitive}));
        } else {
            const std::span<const NrbfValue> values = reader.Elements(value);
            // The smaller of the two counts is taken because asking a span for more than it has is
            // undefined.
            for (const NrbfValue& element : values.first(std::min(limit, values.size())))
                elements.push_back(NrbfReadElement<Element>(reader, element));
        }
        return elements;
    }
};

template <class T>
struct NrbfCodec<StoredArray<T>> : NrbfArrayCodec<StoredArray<T>> {
};

/// An array too, copied whole.
template <>
struct NrbfCodec<Bytes> : NrbfObjectCodec<Bytes> {
    // Declares the same type as any other byte array; only the writing and reading differ, which
    // go by the whole block and not by the element.
    static NrbfType Type() { return NrbfArrayCodec<Bytes>::Type(); }
    static void WriteObject(NrbfWriter& writer, int id, const Bytes& bytes);
    static Bytes Read(NrbfReader& reader, const NrbfValue& value);
};

template <class T>
struct NrbfCodec<std::vector<T>> : NrbfObjectCodec<std::vector<T>> {
    using Items = NrbfArrayCodec<std::vector<T>>;
    using Int = NrbfCodec<int>;

    static NrbfType Type() { return NrbfType::Collection("List", {NrbfCodec<T>::Type()}); }
    static const NrbfClass& Class()
    {
        static const NrbfClass layout(Type(),
                                      {{"_items", Items::Type()}, {"_size", Int::Type()}, {"_version", Int::Type()}});
        return layout;
    }
    static void WriteObject(NrbfWriter& writer, int id, const std::vector<T>& list)
    {
        // Written twice below, as `_size` and as `_version`: a list of three stores its items, 3
        // and 3.
        const auto size = static_cast<int>(list.size());
        writer.BeginObject(id, Class());
        Items::Write(writer, list);
        Int::Write(writer, size);
        Int::Write(writer, size);
    }
    static std::vector<T> Read(NrbfReader& reader, const NrbfValue& value)
    {
        const NrbfReader::Members members = reader.Object(value, Class().plainName);
        // The item array may have spare slots behind the size, and reading just `size` elements
        // keeps these from being refused as holes. With 4 items and size 3 the first three are
        // taken; with 2 items and size 3 the list is refused. A negative size turns into a huge
        // one and fails the same check.
        const auto size = static_cast<std::size_t>(Int::Read(reader, members["_size"]));
        std::vector<T> list = Items::Read(reader, members["_items"], size);
        if (list.size() != size)
            throw NrbfError("a list is shorter than its size");
        return list;
    }
};

/// Any of the dictionaries in the form of a hash map whose keys are stored as StoredKey.
template <class Map, class StoredKey>
struct NrbfHashMapCodec {
    using Key = typename Map::KeyType;
    using Value = typename Map::ValueType;
    using Int = NrbfCodec<int>;

    static NrbfType Type() { return Over("Dictionary"); }
    static void WriteObject(NrbfWriter& writer, int id, const Map& map)
    {
        // Only a map that never held an entry has no bucket table, and then no pairs either.
        const bool hasPairs = map.GetHashSize() != 0;
        // The two layouts differ only in the final member for the pairs, so the class chosen here
        // must agree with whether the pairs are written at the end.
        writer.BeginObject(id, hasPairs ? FilledClass() : EmptyClass());
        Int::Write(writer, map.GetVersion());
        // The comparer is an object without members: it fills its place in the layout, and Read
        // does not look at it.
        writer.WriteReference([&](int comparerId) { writer.BeginObject(comparerId, ComparerClass()); });
        Int::Write(writer, map.GetHashSize());
        if (hasPairs)
            writer.WriteReference([&](int pairsId) { WritePairs(writer, pairsId, map); });
    }
    static Map Read(NrbfReader& reader, const NrbfValue& value)
    {
        Map map;
        // The filled and the empty layout share one name, so this accepts both. An empty map lacks
        // the pairs member, which then reads as null and gives no elements.
        const NrbfReader::Members members = reader.Object(value, FilledClass().plainName);
        for (const NrbfValue& element : reader.Elements(members["KeyValuePairs"])) {
            const NrbfReader::Members pair = reader.Object(element, PairClass().plainName);
            const auto key = static_cast<Key>(NrbfReadElement<StoredKey>(reader, pair["key"]));
            if (!map.Add(key, NrbfReadElement<Value>(reader, pair["value"])))
                throw NrbfError("a dictionary holds a key twice");
        }
        // Comes after the pairs are added, so that the stored version and hash size are applied to
        // the finished map.
        map.RestoreShape(Int::Read(reader, members["Version"]), Int::Read(reader, members["HashSize"]));
        return map;
    }

private:
    // Built on StoredKey and not on Key, so a map with enumeration keys that are stored as int is
    // declared as a dictionary of int.
    static NrbfType Over(std::string_view collection)
    {
        return NrbfType::Collection(collection, {NrbfCodec<StoredKey>::Type(), NrbfCodec<Value>::Type()});
    }
    static const NrbfClass& ComparerClass()
    {
        static const NrbfClass layout(NrbfType::Collection("GenericEqualityComparer", {NrbfCodec<StoredKey>::Type()}),
                                      {});
        return layout;
    }
    static const NrbfClass& PairClass()
    {
        static const NrbfClass layout(Over("KeyValuePair"),
                                      {{"key", NrbfCodec<StoredKey>::Type()}, {"value", NrbfCodec<Value>::Type()}});
        return layout;
    }
    static const NrbfClass& EmptyClass()
    {
        static const NrbfClass layout(
            Type(), {{"Version", Int::Type()}, {"Comparer", ComparerClass().type}, {"HashSize", Int::Type()}});
        return layout;
    }
    static const NrbfClass& FilledClass()
    {
        // Starts from a copy of the empty layout and adds the pairs last, which is where
        // WriteObject writes them.
        static const NrbfClass layout = [] {
            NrbfClass filled = EmptyClass();
            filled.members.push_back({"KeyValuePairs", PairClass().type.ArrayOf()});
            return filled;
        }();
        return layout;
    }
    static void WritePairs(NrbfWriter& writer, int id, const Map& map)
    {
        // The pairs are values inside the array and have no ids. The count announced here must
        // equal the number of pairs the loop visits.
        writer.BeginArray(id, PairClass().type, map.Count());
        for (const auto& [key, value] : map) {
            writer.BeginValue(PairClass());
            NrbfCodec<StoredKey>::Write(writer, static_cast<StoredKey>(key));
            NrbfCodec<Value>::Write(writer, value);
        }
    }
};

// The first base brings the type, WriteObject and Read; the second adds Write, which makes the map
// a reference when it is a member.
template <class Key, class Value>
struct NrbfCodec<Dictionary<Key, Value>> : NrbfHashMapCodec<Dictionary<Key, Value>, Key>,
                                           NrbfObjectCodec<Dictionary<Key, Value>> {
};

// A wrapper object whose one member, Raw, refers to a hash map with int keys. The wrapper's type
// names the enumeration, the inner map's type names int, and each map therefore takes two nested
// objects.
template <class Key, class Value>
struct NrbfCodec<EnumDictionary<Key, Value>> : NrbfObjectCodec<EnumDictionary<Key, Value>> {
    using Map = EnumDictionary<Key, Value>;
    using Raw = NrbfHashMapCodec<Map, int>;

    static NrbfType Type()
    {
        return NrbfType::Generic("Custom_Util.EnumDictionary", NrbfLibrary::Game,
                                 {NrbfCodec<Key>::Type(), NrbfCodec<Value>::Type()});
    }
    static const NrbfClass& Class()
    {
        static const NrbfClass layout(Type(), {{"Raw", Raw::Type()}});
        return layout;
    }
    static void WriteObject(NrbfWriter& writer, int id, const Map& map)
    {
        writer.BeginObject(id, Class());
        writer.WriteReference([&](int rawId) { Raw::WriteObject(writer, rawId, map); });
    }
    static Map Read(NrbfReader& reader, const NrbfValue& value)
    {
        const NrbfValue raw = reader.Object(value, Class().plainName)["Raw"];
        // A wrapper without an inner map is an empty map. The check is needed since Raw::Read
        // insists on an object.
        return raw.IsNull() ? Map() : Raw::Read(reader, raw);
    }
};
