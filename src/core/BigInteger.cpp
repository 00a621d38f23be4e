/*
 * Calculates in a 64-bit integer while values fit and in GMP when they do not. The arithmetic
 * operators try the small form first; otherwise Operand shows both sides to GMP and Large::Make
 * collects the result. Make also brings a result that fits back to the small form, so each number
 * has one representation, which IsZero, ToInt64 and the comparison rely on. A Large no longer
 * changes once an amount holds it, so copies can share it.
 */
#include "core/BigInteger.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <gmp.h>
#include <limits>
#include <numbers>

// GMP's "slong" calls work in long, so a shorter long would put the border between the two forms
// elsewhere than m_small's range.
static_assert(sizeof(long) == sizeof(std::int64_t) && sizeof(mp_limb_t) == sizeof(std::int64_t),
              "A small value is handed to GMP as one long or one limb");

namespace {

constexpr int Decimal = 10;
constexpr int LeastSignificantFirst = -1;
constexpr int NativeByteOrder = 0;
constexpr std::size_t WordBits = 32;
constexpr std::int64_t SmallMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t SmallMax = std::numeric_limits<std::int64_t>::max();

bool IsUsableDivisor(const BigInteger& divisor)
{
    if (divisor.IsZero())
        Log::Error("An amount was divided by zero");
    return !divisor.IsZero();
}

} // namespace

/// Owns one GMP number.
class BigInteger::Large {
public:
    Large() { mpz_init(m_value); }
    ~Large() { mpz_clear(m_value); }
    Large(const Large&) = delete;
    Large& operator=(const Large&) = delete;

    /// The amount that `compute` writes into a GMP number.
    template <class Compute>
    static BigInteger Make(Compute compute)
    {
        auto large = std::make_shared<Large>();
        compute(large->m_value);
        BigInteger result;
        // For example, 2^63 minus 1 returns to m_small and the GMP number is freed, while 2^63
        // itself stays large.
        if (mpz_fits_slong_p(large->m_value))
            result.m_small = mpz_get_si(large->m_value);
        else
            result.m_large = std::move(large);
        return result;
    }

    mpz_srcptr Get() const { return m_value; }

private:
    mpz_t m_value;
};

/// Shows an amount of either form to GMP without allocating.
class BigInteger::Operand {
public:
    explicit Operand(const BigInteger& value)
    {
        const auto bits = static_cast<mp_limb_t>(value.m_small);
        // Negated as unsigned, because negating the smallest signed value would overflow: -2^63
        // has the bits of 2^63, and their negation is 2^63 again, the right magnitude.
        m_limb = value.m_small < 0 ? -bits : bits;
        // For a small value Sign() serves as GMP's signed limb count: 1, -1 for a negative number,
        // 0 for zero.
        m_number = value.m_large ? value.m_large->Get() : mpz_roinit_n(m_view, &m_limb, value.Sign());
    }
    // The view points at m_limb in this same object, so a copy would point into the one it came
    // from.
    Operand(const Operand&) = delete;
    Operand& operator=(const Operand&) = delete;

    static BigInteger Combine(void (*operation)(mpz_ptr, mpz_srcptr, mpz_srcptr), const BigInteger& left,
                              const BigInteger& right)
    {
        // Both temporaries live until the call has ended, which is as long as GMP reads them.
        return Large::Make([&](mpz_ptr result) { operation(result, Operand(left).Get(), Operand(right).Get()); });
    }

    mpz_srcptr Get() const { return m_number; }

private:
    mp_limb_t m_limb;
    mpz_t m_view;
    mpz_srcptr m_number;
};

std::optional<BigInteger> BigInteger::Parse(std::string_view text)
{
    const bool isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+'))
        text.remove_prefix(1);
    // The sign is already gone, so "+-5" fails here. Only digits reach mpz_set_str, whose result
    // therefore needs no check.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const BigInteger magnitude =
        Large::Make([&](mpz_ptr result) { mpz_set_str(result, std::string(text).c_str(), Decimal); });
    return isNegative ? -magnitude : magnitude;
}

BigInteger BigInteger::FromDouble(double value)
{
    // The error call below needs its leading ::, since BigInteger::Log hides the logger inside the
    // class.
    if (!std::isfinite(value)) {
        ::Log::Error("{} cannot be turned into an amount", value);
        return 0;
    }
    // As a double, SmallMax rounds up to 2^63, which the cast could not hold, so the comparison is
    // strict.
    if (std::abs(value) < static_cast<double>(SmallMax))
        return static_cast<std::int64_t>(value);
    return Large::Make([&](mpz_ptr result) { mpz_set_d(result, value); });
}

BigInteger BigInteger::FromWords(std::span<const std::uint32_t> words, bool isNegative)
{
    return Large::Make([&](mpz_ptr result) {
        // The words 5, 1 give 1 * 2^32 + 5 = 4294967301.
        mpz_import(result, words.size(), LeastSignificantFirst, sizeof(std::uint32_t), NativeByteOrder, 0,
                   words.data());
        if (isNegative)
            mpz_neg(result, result);
    });
}

// The constructor comes here for unsigned numbers from 2^63 up.
BigInteger BigInteger::FromUnsigned(std::uint64_t value)
{
    return Large::Make([&](mpz_ptr result) { mpz_set_ui(result, value); });
}

BigInteger BigInteger::Pow(const BigInteger& base, int exponent)
{
    // With the exponent raised to 0, the result is 1, for base 0 too.
    return Large::Make([&](mpz_ptr result) { mpz_pow_ui(result, Operand(base).Get(), std::max(exponent, 0)); });
}

double BigInteger::Log(const BigInteger& value)
{
    if (!value.m_large)
        return std::log(static_cast<double>(value.m_small));
    long exponent = 0;
    // Splits the value into mantissa * 2^exponent, so it never has to fit a double: 2^100 gives
    // 0.5 and 101, and ln 0.5 + 101 * ln 2 is about 69.3.
    const double mantissa = mpz_get_d_2exp(&exponent, value.m_large->Get());
    return std::log(mantissa) + static_cast<double>(exponent) * std::numbers::ln2;
}

BigInteger BigInteger::Abs(const BigInteger& value)
{
    return value.Sign() < 0 ? -value : value;
}

int BigInteger::Sign() const
{
    return m_large ? mpz_sgn(m_large->Get()) : (m_small > 0) - (m_small < 0);
}

std::string BigInteger::ToString() const
{
    if (!m_large)
        return std::to_string(m_small);
    constexpr std::size_t SignAndTerminator = 2;
    std::string text(mpz_sizeinbase(m_large->Get(), Decimal) + SignAndTerminator, '\0');
    mpz_get_str(text.data(), Decimal, m_large->Get());
    // The size estimate can be one digit too long and leaves room for a sign, so the text is cut
    // where GMP ended it.
    text.resize(text.find('\0'));
    return text;
}

int BigInteger::ToInt() const
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(ToInt64(), Limits::min(), Limits::max()));
}

std::int64_t BigInteger::ToInt64() const
{
    if (!m_large)
        return m_small;
    // A large value lies outside the 64-bit range, so its sign alone picks the limit.
    return Sign() < 0 ? SmallMin : SmallMax;
}

double BigInteger::ToDouble() const
{
    if (!m_large)
        return static_cast<double>(m_small);
    // Up to 1024 bits the value stays below 2^1024, and mpz_get_d truncates, so it cannot reach
    // infinity.
    if (mpz_sizeinbase(m_large->Get(), 2) > std::numeric_limits<double>::max_exponent)
        return Sign() * std::numeric_limits<double>::max();
    return mpz_get_d(m_large->Get());
}

std::vector<std::uint32_t> BigInteger::ToWords() const
{
    const Operand number(*this);
    // Rounds up to whole words: 33 bits take 2. Zero counts as 1 bit, but GMP then reports no
    // words and the list ends empty.
    std::vector<std::uint32_t> words((mpz_sizeinbase(number.Get(), 2) + WordBits - 1) / WordBits);
    std::size_t count = 0;
    mpz_export(words.data(), &count, LeastSignificantFirst, sizeof(std::uint32_t), NativeByteOrder, 0, number.Get());
    words.resize(count);
    return words;
}

BigInteger operator+(const BigInteger& left, const BigInteger& right)
{
    std::int64_t sum = 0;
    // The built-in add runs only when both sides are small, as m_small does not hold a large
    // value.
    if (left.m_large || right.m_large || __builtin_add_overflow(left.m_small, right.m_small, &sum))
        return BigInteger::Operand::Combine(mpz_add, left, right);
    return sum;
}

BigInteger operator-(const BigInteger& left, const BigInteger& right)
{
    std::int64_t difference = 0;
    if (left.m_large || right.m_large || __builtin_sub_overflow(left.m_small, right.m_small, &difference))
        return BigInteger::Operand::Combine(mpz_sub, left, right);
    return difference;
}

BigInteger operator*(const BigInteger& left, const BigInteger& right)
{
    std::int64_t product = 0;
    if (left.m_large || right.m_large || __builtin_mul_overflow(left.m_small, right.m_small, &product))
        return BigInteger::Operand::Combine(mpz_mul, left, right);
    return product;
}

BigInteger operator/(const BigInteger& left, const BigInteger& right)
{
    if (!IsUsableDivisor(right))
        return 0;
    // SmallMin goes to GMP because SmallMin / -1 is 2^63, one more than the small form holds.
    if (left.m_large || right.m_large || left.m_small == SmallMin)
        return BigInteger::Operand::Combine(mpz_tdiv_q, left, right);
    return left.m_small / right.m_small;
}

BigInteger operator%(const BigInteger& left, const BigInteger& right)
{
    if (!IsUsableDivisor(right))
        return 0;
    // SmallMin % -1 is undefined in C++, since its quotient overflows; GMP gives 0. Both ways keep
    // the left side's sign: -7 % 3 is -1.
    if (left.m_large || right.m_large || left.m_small == SmallMin)
        return BigInteger::Operand::Combine(mpz_tdiv_r, left, right);
    return left.m_small % right.m_small;
}

std::strong_ordering operator<=>(const BigInteger& left, const BigInteger& right)
{
    if (!left.m_large && !right.m_large)
        return left.m_small <=> right.m_small;
    // mpz_cmp promises only a sign, not -1 or 1, so its result is compared with 0.
    return mpz_cmp(BigInteger::Operand(left).Get(), BigInteger::Operand(right).Get()) <=> 0;
}
