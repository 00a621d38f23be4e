#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <fmt/core.h>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A whole number of any size: gold, wool, prices. Values that fit 64 bits allocate nothing, and copies of larger
/// ones share their digits. Division truncates toward zero.
class BigInteger {
public:
    BigInteger() = default;
    template <std::integral T>
    requires(!std::same_as<T, bool>) BigInteger(T value) : m_small(static_cast<std::int64_t>(value))
    {
        if (!std::in_range<std::int64_t>(value))
            *this = FromUnsigned(static_cast<std::uint64_t>(value));
    }

    /// Reads decimal digits with an optional sign; nothing for any other text.
    static std::optional<BigInteger> Parse(std::string_view text);
    /// Drops the fraction. What is not a finite number is logged as an error and gives 0.
    static BigInteger FromDouble(double value);
    /// From the magnitude's 32-bit words, least significant first.
    static BigInteger FromWords(std::span<const std::uint32_t> words, bool isNegative);
    /// A negative exponent counts as 0.
    static BigInteger Pow(const BigInteger& base, int exponent);
    /// The natural logarithm, also far beyond the range of a double. Minus infinity for 0, NaN below.
    static double Log(const BigInteger& value);
    static BigInteger Abs(const BigInteger& value);

    /// -1, 0 or 1.
    int Sign() const;
    bool IsZero() const { return !m_large && m_small == 0; }
    /// Every decimal digit. UtilBigInteger has the short text that screens show.
    std::string ToString() const;
    /// The nearest value that the type holds.
    int ToInt() const;
    std::int64_t ToInt64() const;
    double ToDouble() const;
    /// The magnitude's 32-bit words, least significant first.
    std::vector<std::uint32_t> ToWords() const;

    friend BigInteger operator+(const BigInteger& left, const BigInteger& right);
    friend BigInteger operator-(const BigInteger& left, const BigInteger& right);
    friend BigInteger operator*(const BigInteger& left, const BigInteger& right);
    /// Dividing by zero is logged as an error and gives 0, as does its remainder.
    friend BigInteger operator/(const BigInteger& left, const BigInteger& right);
    friend BigInteger operator%(const BigInteger& left, const BigInteger& right);
    friend std::strong_ordering operator<=>(const BigInteger& left, const BigInteger& right);
    friend bool operator==(const BigInteger& left, const BigInteger& right) { return (left <=> right) == 0; }

    BigInteger operator-() const { return 0 - *this; }
    BigInteger& operator+=(const BigInteger& other) { return *this = *this + other; }
    BigInteger& operator-=(const BigInteger& other) { return *this = *this - other; }
    BigInteger& operator*=(const BigInteger& other) { return *this = *this * other; }
    BigInteger& operator/=(const BigInteger& other) { return *this = *this / other; }
    BigInteger& operator%=(const BigInteger& other) { return *this = *this % other; }

private:
    class Large;
    class Operand;

    static BigInteger FromUnsigned(std::uint64_t value);

    std::int64_t m_small = 0;
    /// Set exactly when the value does not fit m_small.
    std::shared_ptr<const Large> m_large;
};

template <>
struct fmt::formatter<BigInteger> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(const BigInteger& value, format_context& context) const
    {
        return fmt::format_to(context.out(), "{}", value.ToString());
    }
};
