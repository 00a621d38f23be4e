/*
 * Converts the written text of a property to the asked type, and answers false unless the whole
 * text has that form.
 */
#include "core/JsonProperty.h"

#include "engine/base/Trimmed.h"

#include <charconv>
#include <cmath>

namespace {

template <class Number>
bool ParseNumber(std::string_view text, Number& value)
{
    const std::string_view digits = Trimmed(text);
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // Text left over after the number is a failure, yet value has been written by then: "12abc"
    // stores 12 and answers false.
    return error == std::errc() && stop == end;
}

} // namespace

bool JsonProperty::Read(int& value) const
{
    return ParseNumber(text, value);
}

bool JsonProperty::Read(float& value) const
{
    // from_chars also accepts "inf" and "nan", which are refused here.
    return ParseNumber(text, value) && std::isfinite(value);
}

bool JsonProperty::Read(bool& value) const
{
    value = text == "true" || text == "True" || text == "TRUE" || text == "1";
    return value || text == "false" || text == "False" || text == "FALSE" || text == "0";
}

bool JsonProperty::Read(std::string& value) const
{
    value = text;
    return kind == Kind::Scalar;
}

bool JsonProperty::Read(BigInteger& value) const
{
    const std::optional<BigInteger> parsed = BigInteger::Parse(Trimmed(text));
    // A text that does not parse leaves the old value in place.
    value = parsed.value_or(value);
    return parsed.has_value();
}
