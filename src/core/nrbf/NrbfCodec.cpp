/*
 * Gives big amounts and raw bytes their stored form. An amount is a class value written in place,
 * with its words, when it needs them, in an array record of their own; bytes are one array record,
 * written and copied whole. Reading takes the members by name and refuses an overlong amount
 * before building it.
 */
#include "core/nrbf/NrbfCodec.h"

#include <limits>

namespace {

using Words = NrbfArrayCodec<std::vector<std::uint32_t>>;

/// About 40,000 digits: ten times the longest amount that has a unit.
constexpr std::size_t MaxAmountWords = 4096;

const NrbfClass& AmountClass()
{
    static const NrbfClass layout(NrbfCodec<BigInteger>::Type(),
                                  {{"_sign", NrbfCodec<int>::Type()}, {"_bits", Words::Type()}});
    return layout;
}

} // namespace

NrbfType NrbfCodec<BigInteger>::Type()
{
    return NrbfType::Class("System.Numerics.BigInteger", NrbfLibrary::Numerics);
}

/// A small amount is `_sign` itself. Any other has -1 or 1 there, and its magnitude in `_bits`.
void NrbfCodec<BigInteger>::Write(NrbfWriter& writer, const BigInteger& amount)
{
    writer.BeginValue(AmountClass());
    // 5 is stored as `_sign` 5 and a null, 2147483648 as `_sign` 1 and its words. The smallest int
    // takes the long form too, as its magnitude is one above the largest int.
    if (BigInteger::Abs(amount) <= std::numeric_limits<int>::max()) {
        NrbfCodec<int>::Write(writer, amount.ToInt());
        writer.WriteNull();
        return;
    }
    NrbfCodec<int>::Write(writer, amount.Sign());
    writer.WriteReference([&](int id) { Words::WriteObject(writer, id, amount.ToWords()); });
}

BigInteger NrbfCodec<BigInteger>::Read(NrbfReader& reader, const NrbfValue& value)
{
    if (value.IsNull())
        return 0;
    const NrbfReader::Members members = reader.Object(value, AmountClass().plainName);
    const int sign = NrbfCodec<int>::Read(reader, members["_sign"]);
    if (members["_bits"].IsNull())
        return sign;
    const std::vector<std::uint32_t> words = Words::Read(reader, members["_bits"]);
    if (words.size() > MaxAmountWords)
        throw NrbfError("an amount is absurdly long");
    return BigInteger::FromWords(words, sign < 0);
}

void NrbfCodec<Bytes>::WriteObject(NrbfWriter& writer, int id, const Bytes& bytes)
{
    writer.BeginArray(id, NrbfCodec<std::uint8_t>::Type(), bytes.size());
    writer.WriteBytes(bytes);
}

Bytes NrbfCodec<Bytes>::Read(NrbfReader& reader, const NrbfValue& value)
{
    const std::span<const std::uint8_t> bytes = reader.Primitives(value, NrbfPrimitive::Byte);
    // Copied, because the span only views the reader's stream.
    return {bytes.begin(), bytes.end()};
}
