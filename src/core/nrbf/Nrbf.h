#pragma once

#include "core/nrbf/NrbfCodec.h"

#include <optional>

/// Objects to MS-NRBF streams and back. An object is a shared record that lists its FIELDS, a list or a dictionary.
struct Nrbf {
    /// A record must not be null.
    template <class T>
    static Bytes ConvertToBytes(const T& object)
    {
        NrbfWriter writer;
        return writer.WriteStream([&](int id) { NrbfCodec<T>::WriteObject(writer, id, object); });
    }

    /// Nothing, with the reason in `error`, unless the bytes are a sound stream whose root is a T.
    template <class T>
    static std::optional<T> ConvertToObject(std::span<const std::uint8_t> bytes, std::string& error)
    {
        try {
            NrbfReader reader(bytes);
            if (reader.Root().IsNull())
                throw NrbfError("the stream holds no object");
            return NrbfCodec<T>::Read(reader, reader.Root());
        } catch (const NrbfError& refusal) {
            error = refusal.what();
            return std::nullopt;
        }
    }
};
