// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "engine/decimal.h"
#include "engine/decnumberbridge.h"

#include <array>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace tallix {

namespace {

// Wide enough for a whole coefficient below 10^34, so sums, products and the digit splits below
// run without the library.
__extension__ typedef unsigned __int128 Uint128;

constexpr std::uint64_t Pow10_18 = 1000000000000000000ULL;

} // namespace

// Every call that reaches the library passes this context, so rounding is half-up (ties away from
// zero) to 34 digits everywhere.
decContext &engineContext()
{
    // One per thread: decNumber notes what happened in the context's status, and a tape may be read on
    // a worker thread while the window's thread calculates.
    static thread_local decContext context = [] {
        decContext c;
        decContextDefault(&c, DEC_INIT_DECIMAL128);
        c.digits = Decimal::Digits;
        c.emax = 6144;
        c.emin = -6143;
        c.clamp = 1;
        c.round = DEC_ROUND_HALF_UP;
        // With no traps, overflow, division by zero and invalid operations only set status bits
        // and yield infinities or NaNs; no signal is raised.
        c.traps = 0;
        c.status = 0;
        return c;
    }();
    return context;
}

// Converts between Decimal's packed words and decNumber. The sign is bit 63 of the high word, the
// biased exponent sits above the coefficient's upper bits, and the low word holds the
// coefficient's lower 64 bits.
struct DecimalAccess {
    static void toNumber(const Decimal &d, DecNumber34 &out)
    {
        decNumber &n = out.number;
        // Zeroing first leaves every unused unit and the exponent at zero; the bits are set only
        // afterwards because n refers into out.
        std::memset(&out, 0, sizeof out);
        n.bits = static_cast<std::uint8_t>((d.m_high >> 63) != 0 ? DECNEG : 0);
        const std::int32_t code = d.biasedExponent();
        if (code == Decimal::InfinityCode) {
            n.bits = static_cast<std::uint8_t>(n.bits | DECINF);
            n.digits = 1;
            return;
        }
        // The codes from NanCode - 1 upward are NaNs, and only NanCode itself is quiet; fromNumber
        // maps them back the same way.
        if (code >= Decimal::NanCode - 1) {
            n.bits = static_cast<std::uint8_t>(n.bits | (code == Decimal::NanCode ? DECNAN : DECSNAN));
            n.digits = 1;
            return;
        }
        n.exponent = code - Decimal::ExponentBias;
        Uint128 coefficient = (Uint128{d.coefficientHigh()} << 64) | d.m_low;
        // Split into base 10^18 halves first so that the unit loop runs on 64-bit words.
        const auto high = static_cast<std::uint64_t>(coefficient / Pow10_18);
        auto low = static_cast<std::uint64_t>(coefficient % Pow10_18);
        std::uint64_t highPart = high;
        int unit = 0;
        // Exactly six units are written even when low is zero, so the high part always starts at
        // unit six, the 10^18 position.
        for (int i = 0; i < 6; ++i) { // 18 digits = 6 units of 3 digits
            n.lsu[unit++] = static_cast<decNumberUnit>(low % 1000);
            low /= 1000;
        }
        while (highPart != 0 && unit < DECNUMUNITS) {
            n.lsu[unit++] = static_cast<decNumberUnit>(highPart % 1000);
            highPart /= 1000;
        }
        // The digit count comes from the topmost non-zero unit. Example: unit 7 holding 1 gives 7
        // * 3 + 1 = 22. A zero coefficient keeps 1 digit.
        int digits = 1;
        for (int u = unit - 1; u >= 0; --u) {
            if (n.lsu[u] != 0) {
                int top = n.lsu[u];
                int topDigits = top >= 100 ? 3 : top >= 10 ? 2 : 1;
                digits = u * DECDPUN + topDigits;
                break;
            }
        }
        n.digits = digits;
    }

    static Decimal fromNumber(const decNumber &source)
    {
        const decNumber *n = &source;
        DecNumber34 fitted;
        // Special values carry no digits to fit, so they skip the rounding.
        if ((n->bits & DECSPECIAL) == 0 &&
            (n->digits > Decimal::Digits || n->exponent > Decimal::MaxExponent || n->exponent < Decimal::MinExponent)) {
            // Only results made outside the context (never by the arithmetic itself) need this.
            decNumberPlus(&fitted.number, n, &engineContext());
            n = &fitted.number;
        }
        Decimal d;
        const std::uint64_t sign = (n->bits & DECNEG) ? (std::uint64_t{1} << 63) : 0;
        if (n->bits & DECINF) {
            d.m_low = 0;
            d.m_high = sign | (std::uint64_t{Decimal::InfinityCode} << Decimal::CoefficientHighBits);
            return d;
        }
        if (n->bits & (DECNAN | DECSNAN)) {
            const std::uint64_t code = (n->bits & DECNAN) ? Decimal::NanCode : Decimal::NanCode - 1;
            d.m_low = 0;
            d.m_high = sign | (code << Decimal::CoefficientHighBits);
            return d;
        }
        // Units are rebuilt most significant first, 1000 per unit. Example: 22 digits need (22 +
        // 2) / 3 = 8 units.
        const int units = (n->digits + DECDPUN - 1) / DECDPUN;
        Uint128 coefficient = 0;
        for (int u = units - 1; u >= 0; --u) {
            coefficient = coefficient * 1000 + n->lsu[u];
        }
        const auto biased = static_cast<std::uint64_t>(n->exponent + Decimal::ExponentBias);
        d.m_low = static_cast<std::uint64_t>(coefficient);
        d.m_high = sign | (biased << Decimal::CoefficientHighBits) | static_cast<std::uint64_t>(coefficient >> 64);
        return d;
    }
};

void toDecNumber(const Decimal &value, DecNumber34 &out)
{
    DecimalAccess::toNumber(value, out);
}

Decimal fromDecNumber(const decNumber &value)
{
    return DecimalAccess::fromNumber(value);
}

namespace {

// The library's status flags accumulate in the thread's context; nothing here reads or clears
// them.
template <typename Op> Decimal unary(const Decimal &a, Op op)
{
    DecNumber34 x, r;
    toDecNumber(a, x);
    op(&r.number, &x.number, &engineContext());
    return fromDecNumber(r.number);
}

template <typename Op> Decimal binary(const Decimal &a, const Decimal &b, Op op)
{
    DecNumber34 x, y, r;
    toDecNumber(a, x);
    toDecNumber(b, y);
    op(&r.number, &x.number, &y.number, &engineContext());
    return fromDecNumber(r.number);
}

} // namespace

// The copy gives the library the terminated string it needs. Text it cannot parse comes back as a
// NaN.
Decimal Decimal::fromString(std::string_view text)
{
    std::string buffer(text);
    DecNumber34 r;
    decNumberFromString(&r.number, buffer.c_str(), &engineContext());
    return fromDecNumber(r.number);
}

// Every 32-bit integer fits in 34 digits, so this is exact, with exponent 0.
Decimal Decimal::fromInt(std::int32_t value)
{
    DecNumber34 r;
    decNumberFromInt32(&r.number, value);
    return fromDecNumber(r.number);
}

Decimal Decimal::nan()
{
    Decimal d;
    d.m_low = 0;
    d.m_high = std::uint64_t{NanCode} << CoefficientHighBits;
    return d;
}

Decimal Decimal::infinity(bool negative)
{
    Decimal d;
    d.m_low = 0;
    d.m_high = (negative ? (std::uint64_t{1} << 63) : 0) | (std::uint64_t{InfinityCode} << CoefficientHighBits);
    return d;
}

std::string Decimal::toScientificString() const
{
    DecNumber34 x;
    toDecNumber(*this, x);
    // Room beyond the 34 digits for the sign, point, exponent and terminator that scientific
    // notation can add.
    char buffer[Digits + 16];
    decNumberToString(&x.number, buffer);
    return buffer;
}

namespace {

// Writes the digits of v, most significant first, and returns how many (at least one).
int writeDigits(std::uint64_t v, char *out)
{
    // Twenty places hold the largest 64-bit value. The do-while writes a single '0' for zero.
    char reversed[20];
    int n = 0;
    do {
        reversed[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    for (int i = 0; i < n; ++i) {
        out[i] = reversed[n - 1 - i];
    }
    return n;
}

constexpr std::uint64_t Pow10_19 = 10000000000000000000ULL;

} // namespace

// Writes no terminator; out needs room for 34 characters. Infinities and NaNs write nothing and
// return 0.
int Decimal::coefficientDigits(char *out) const
{
    if (!isFinite()) {
        return 0;
    }
    const Uint128 coefficient = (Uint128{coefficientHigh()} << 64) | m_low;
    if (coefficient >> 64 == 0) {
        return writeDigits(static_cast<std::uint64_t>(coefficient), out);
    }
    // Above 64 bits: the upper digits, then the lower nineteen with their leading zeros.
    const int high = writeDigits(static_cast<std::uint64_t>(coefficient / Pow10_19), out);
    // Example: 10^20 + 5 gives high "10", then "0000000000000000005" at positions 2 to 20, for 21
    // digits in all.
    auto low = static_cast<std::uint64_t>(coefficient % Pow10_19);
    for (int i = high + 18; i >= high; --i) {
        out[i] = static_cast<char>('0' + low % 10);
        low /= 10;
    }
    return high + 19;
}

std::int32_t Decimal::toInt32() const
{
    if (!isFinite()) {
        return 0;
    }
    // Rounding to exponent 0 comes first because the library converts only integers with exponent
    // 0. Example: 2.5 gives 3 and -2.5 gives -3.
    DecNumber34 x, zero, r;
    toDecNumber(*this, x);
    decNumberZero(&zero.number);
    // A copy, so this method's status checks neither see nor leave flags in the shared context.
    decContext context = engineContext();
    context.status = 0;
    decNumberRescale(&r.number, &x.number, &zero.number, &context);
    if (context.status & DEC_Invalid_operation) {
        return 0;
    }
    context.status = 0;
    const std::int32_t result = decNumberToInt32(&r.number, &context);
    return (context.status & DEC_Invalid_operation) ? 0 : result;
}

Decimal Decimal::negated() const
{
    Decimal d = *this;
    // The bit flips on every value, so zeros and NaNs change sign too.
    d.m_high ^= std::uint64_t{1} << 63;
    return d;
}

Decimal Decimal::abs() const
{
    Decimal d = *this;
    d.m_high &= ~(std::uint64_t{1} << 63);
    // A signaling NaN's high word becomes that of a positive quiet NaN.
    if (d.biasedExponent() == NanCode - 1) {
        d.m_high = std::uint64_t{NanCode} << CoefficientHighBits;
    }
    return d;
}

namespace {

constexpr Uint128 pow10(int n)
{
    Uint128 r = 1;
    for (int i = 0; i < n; ++i) {
        r *= 10;
    }
    return r;
}

constexpr Uint128 CoefficientLimit = pow10(Decimal::Digits); // 10^34: coefficients stay below it

// 10^0 .. 10^34, looked up rather than multiplied out.
constexpr auto PowersOfTen = [] {
    std::array<Uint128, Decimal::Digits + 1> powers{};
    for (int i = 0; i <= Decimal::Digits; ++i) {
        powers[static_cast<std::size_t>(i)] = pow10(i);
    }
    return powers;
}();

// n must lie in 0..34; the callers check this through fitsShifted or a bound before asking.
Uint128 powerOfTen(std::int32_t n)
{
    return PowersOfTen[static_cast<std::size_t>(n)];
}

// Whether c * 10^shift (0 < shift) stays below 10^34.
bool fitsShifted(Uint128 c, std::int32_t shift)
{
    // Example: 12345 shifted by 29 is 34 digits and fits, but shifted by 30 it does not. The first
    // test also keeps the table index in range.
    return shift < Decimal::Digits && c < powerOfTen(Decimal::Digits - shift);
}

} // namespace

struct DecimalFast {
    static Uint128 coefficient(const Decimal &d) { return (Uint128{d.coefficientHigh()} << 64) | d.m_low; }
    static bool sign(const Decimal &d) { return (d.m_high >> 63) != 0; }
    // Checks nothing; callers keep the coefficient below 10^34 and the exponent in range.
    static Decimal make(bool negative, std::int32_t exponent, Uint128 coefficient)
    {
        Decimal d;
        d.m_low = static_cast<std::uint64_t>(coefficient);
        d.m_high = (negative ? (std::uint64_t{1} << 63) : 0) |
                   (static_cast<std::uint64_t>(exponent + Decimal::ExponentBias) << Decimal::CoefficientHighBits) |
                   static_cast<std::uint64_t>(coefficient >> 64);
        return d;
    }

    // Exact sums need no rounding: the coefficient is the sum at the smaller exponent. Anything that
    // would round, and every special value, goes to the library.
    static std::optional<Decimal> add(const Decimal &a, const Decimal &b)
    {
        if (!a.isFinite() || !b.isFinite()) {
            return std::nullopt;
        }
        const std::int32_t ea = a.exponent();
        const std::int32_t eb = b.exponent();
        // Example: 1.5 (15, exponent -1) plus 2 (2, exponent 0) aligns to exponent -1, so 15 + 20
        // = 35, which is 3.5.
        const std::int32_t e = ea < eb ? ea : eb;
        Uint128 ca = coefficient(a);
        Uint128 cb = coefficient(b);
        for (auto [c, shift] : {std::pair<Uint128 *, std::int32_t>{&ca, ea - e}, {&cb, eb - e}}) {
            if (shift == 0) {
                continue;
            }
            if (!fitsShifted(*c, shift)) {
                return std::nullopt;
            }
            *c *= powerOfTen(shift);
        }
        const bool sa = sign(a);
        const bool sb = sign(b);
        if (sa == sb) {
            const Uint128 sum = ca + cb;
            if (sum >= CoefficientLimit) {
                return std::nullopt;
            }
            return make(sa, e, sum);
        }
        if (ca == cb) {
            return make(false, e, 0); // an exact zero from opposite signs is positive
        }
        // The larger magnitude keeps its sign. Example: -5 + 3 gives make(true, 0, 2), which is
        // -2.
        return ca > cb ? make(sa, e, ca - cb) : make(sb, e, cb - ca);
    }

    // Rescales a finite value to exactly `places` decimals (0..30), rounding half-up, as the library's
    // rescale does; nothing when the result would need more than 34 digits (the library says NaN).
    static std::optional<Decimal> rescale(const Decimal &a, int places)
    {
        if (!a.isFinite()) {
            return std::nullopt;
        }
        // Example: 1.23 (123, exponent -2) to 4 places has shift 2 and becomes 12300, which is
        // 1.2300. To 1 place, shift -1 keeps 12 with remainder 3; since 6 < 10 the result is 1.2.
        // For 1.25 the remainder 5 doubles to 10, so it rounds up to 1.3.
        const std::int32_t shift = a.exponent() + places; // > 0: zeros are appended; < 0: digits go
        Uint128 c = coefficient(a);
        if (shift > 0) {
            if (!fitsShifted(c, shift)) {
                return std::nullopt;
            }
            c *= powerOfTen(shift);
        } else if (shift < 0) {
            if (-shift > Decimal::Digits) {
                c = 0; // every digit is below half a unit of the last place kept
            } else {
                const Uint128 unit = powerOfTen(-shift);
                const Uint128 kept = c / unit;
                // Rounding works on the magnitude with the sign kept apart, so ties move away from
                // zero, as the library's half-up does.
                c = (c % unit) * 2 >= unit ? kept + 1 : kept;
            }
        }
        return make(sign(a), -places, c);
    }

    static std::optional<Decimal> multiply(const Decimal &a, const Decimal &b)
    {
        if (!a.isFinite() || !b.isFinite()) {
            return std::nullopt;
        }
        const std::int32_t e = a.exponent() + b.exponent();
        if (e < Decimal::MinExponent || e > Decimal::MaxExponent) {
            return std::nullopt;
        }
        Uint128 product = 0;
        // The builtin catches overflow of the 128-bit product. A product of 10^34 or more goes to
        // the library to be rounded. Example: 1.5 * 1.5 is 15 * 15 = 225 at exponent -2, which is
        // 2.25.
        if (__builtin_mul_overflow(coefficient(a), coefficient(b), &product) || product >= CoefficientLimit) {
            return std::nullopt;
        }
        return make(sign(a) != sign(b), e, product);
    }
};

Decimal operator+(const Decimal &a, const Decimal &b)
{
    if (const auto fast = DecimalFast::add(a, b)) {
        return *fast;
    }
    return binary(a, b, decNumberAdd);
}

// out is left untouched when the sum would need rounding or an operand is special.
bool Decimal::addExactly(const Decimal &a, const Decimal &b, Decimal &out)
{
    const auto sum = DecimalFast::add(a, b);
    if (sum) {
        out = *sum;
    }
    return sum.has_value();
}

Decimal operator-(const Decimal &a, const Decimal &b)
{
    return a + b.negated();
}

Decimal operator*(const Decimal &a, const Decimal &b)
{
    if (const auto fast = DecimalFast::multiply(a, b)) {
        return *fast;
    }
    return binary(a, b, decNumberMultiply);
}

Decimal operator/(const Decimal &a, const Decimal &b)
{
    return binary(a, b, decNumberDivide);
}

Decimal Decimal::remainder(const Decimal &a, const Decimal &b)
{
    return binary(a, b, decNumberRemainder);
}

Decimal Decimal::power(const Decimal &a, const Decimal &b)
{
    return binary(a, b, decNumberPower);
}

Decimal Decimal::squareRoot(const Decimal &a)
{
    return unary(a, decNumberSquareRoot);
}

Decimal Decimal::exp(const Decimal &a)
{
    return unary(a, decNumberExp);
}

Decimal Decimal::rescale(const Decimal &a, int places)
{
    DecNumber34 x, target, r;
    toDecNumber(a, x);
    // When the rescaled coefficient would need more than 34 digits, the library returns a NaN;
    // rescaleWhatFits relies on this.
    decNumberFromInt32(&target.number, -places);
    decNumberRescale(&r.number, &x.number, &target.number, &engineContext());
    return fromDecNumber(r.number);
}

std::partial_ordering operator<=>(const Decimal &a, const Decimal &b)
{
    if (a.isNaN() || b.isNaN()) {
        return std::partial_ordering::unordered;
    }
    DecNumber34 x, y, r;
    toDecNumber(a, x);
    toDecNumber(b, y);
    // NaNs are already excluded, so the comparison result is -1, 0 or 1.
    decNumberCompare(&r.number, &x.number, &y.number, &engineContext());
    if (decNumberIsZero(&r.number)) {
        return std::partial_ordering::equivalent;
    }
    return decNumberIsNegative(&r.number) ? std::partial_ordering::less : std::partial_ordering::greater;
}

// Only digits, '?' and the separator matter. Everything else, '-' included, is skipped, so the
// result is never negative. Example: "1,234.5" with separator '.' reads 12345 at exponent -1.
// "0.050" keeps its trailing zero as 50 at exponent -3.
Decimal parseNumberText(std::u16string_view text, char16_t decimalSeparator)
{
    // Up to 34 significant digits (nearly every number) are read straight into the coefficient;
    // anything longer is rounded by the library.
    Uint128 coefficient = 0;
    int significant = 0;
    int decimals = 0;
    bool digitSeen = false;
    bool pointSeen = false;
    for (char16_t c : text) {
        if (c >= u'0' && c <= u'9') {
            digitSeen = true;
            decimals += pointSeen ? 1 : 0;
            if (significant > 0 || c != u'0') {
                // The thirty-fifth significant digit stops the scan; the library path below then
                // reads the whole text again.
                if (++significant > Decimal::Digits) {
                    break;
                }
                coefficient = coefficient * 10 + static_cast<unsigned>(c - u'0');
            }
        } else if (c == u'?') {
            return Decimal::nan();
        } else if (c == decimalSeparator) {
            pointSeen = true;
        }
    }
    if (significant <= Decimal::Digits && decimals <= 1000) {
        return digitSeen ? DecimalFast::make(false, -decimals, coefficient) : Decimal::nan();
    }

    std::string buffer;
    buffer.reserve(text.size());
    pointSeen = false;
    for (char16_t c : text) {
        if (c >= u'0' && c <= u'9') {
            buffer.push_back(static_cast<char>(c));
        } else if (c == u'?') {
            return Decimal::nan();
        } else if (c == decimalSeparator && !pointSeen) {
            buffer.push_back('.');
            pointSeen = true;
        }
    }
    if (buffer.empty() || buffer == ".") {
        return Decimal::nan();
    }
    return Decimal::fromString(buffer);
}

namespace {

// Rescales a finite value to n decimals, or to as many as fit beside its integer digits within 34
// digits: the digits a user typed, or a large sum, are never lost to the decimals setting. A value
// whose integer part alone fills the 34 digits keeps its form.
Decimal rescaleWhatFits(const Decimal &value, int n)
{
    Decimal r = Decimal::rescale(value, n);
    if (!r.isNaN() || !value.isFinite()) {
        return r;
    }
    // Example: a value with 30 integer digits and n = 6 fails at 6 and 5 places and fits at 4,
    // giving 34 digits.
    for (int places = n - 1; places >= 0; --places) {
        r = Decimal::rescale(value, places);
        if (!r.isNaN()) {
            return r;
        }
    }
    return value;
}

} // namespace

Decimal padDecimals(const Decimal &value, int n)
{
    if (n < 0 || n > 30) {
        return value;
    }
    // Decimals are only ever added here, never removed. Example: 1.5 with n = 2 becomes 1.50,
    // while 1.234 stays as it is.
    if (value.isFinite() && -value.exponent() >= n) {
        return value;
    }
    if (const auto fast = DecimalFast::rescale(value, n)) {
        return *fast;
    }
    return rescaleWhatFits(value, n);
}

Decimal roundDecimals(const Decimal &value, int n)
{
    if (n < 0) {
        return value;
    }
    if (n > 30) {
        n = 30;
    }
    // Unlike padDecimals, this also cuts decimals. Example: 1.234 with n = 2 becomes 1.23, and 1.5
    // becomes 1.50.
    if (value.isFinite() && value.exponent() == -n) {
        return value;
    }
    if (const auto fast = DecimalFast::rescale(value, n)) {
        return *fast;
    }
    return rescaleWhatFits(value, n);
}

Decimal percentage(const Decimal &base, const Decimal &p)
{
    // Example: base 200 and p 15 give 0.15 from the division, then 200 * 15 = 3000 at exponent -2,
    // which is 30.00.
    return base * (p / Decimal::fromInt(100));
}

} // namespace tallix
