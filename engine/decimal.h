// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace tallix {

/// An exact decimal number of up to 34 significant digits (the decimal128 value set), with its
/// exponent kept: 1.50 and 1.5 are equal in value but carry exponents -2 and -1.
/// NaN means "undefined"; signed infinities and negative zero exist.
/// Every operation rounds half-up to 34 digits under the one engine context and never throws.
/// The value is 16 bytes and trivially copyable.
class Decimal
{
public:
    /// Zero with exponent 0.
    constexpr Decimal() = default;

    /// Reads decimal text ("1.5", "-2E+3", "NaN", "Infinity") under the engine context;
    /// more than 34 digits round half-up, text that is not a number gives NaN.
    static Decimal fromString(std::string_view text);
    static Decimal fromInt(std::int32_t value);
    static Decimal nan();
    static Decimal infinity(bool negative = false);

    bool isNaN() const { return biasedExponent() >= NanCode - 1; }
    bool isInfinite() const { return biasedExponent() == InfinityCode; }
    bool isFinite() const { return biasedExponent() < InfinityCode; }
    /// True for a finite zero of either sign.
    bool isZero() const { return isFinite() && coefficientHigh() == 0 && m_low == 0; }
    /// The sign bit of a number (true for -0 and -Infinity); false for every NaN.
    bool isNegative() const { return (m_high >> 63) != 0 && !isNaN(); }
    /// The exponent of a finite value (the power of ten of the last coefficient digit); 0 otherwise.
    std::int32_t exponent() const { return isFinite() ? biasedExponent() - ExponentBias : 0; }
    /// Number of digits after the decimal point: max(0, -exponent()).
    std::int32_t decimalPlaces() const { return exponent() < 0 ? -exponent() : 0; }

    /// The library's to-scientific-string form: "1.50", "-1.23E-8", "1E+3", "NaN", "-Infinity".
    std::string toScientificString() const;
    /// Writes the decimal digits of a finite value's coefficient ("0" for zero, at most 34) to `out`
    /// and returns how many were written; writes nothing and returns 0 for NaN and infinities.
    int coefficientDigits(char *out) const;
    /// Rounds half-up to an integer; NaN, infinities and values outside the 32-bit range give 0.
    std::int32_t toInt32() const;

    Decimal negated() const;
    /// Copy with the sign cleared; a signalling NaN becomes a quiet NaN.
    Decimal abs() const;

    friend Decimal operator+(const Decimal &a, const Decimal &b);
    friend Decimal operator-(const Decimal &a, const Decimal &b);
    friend Decimal operator*(const Decimal &a, const Decimal &b);
    /// Division; a zero divisor gives NaN or a signed infinity as the arithmetic says.
    friend Decimal operator/(const Decimal &a, const Decimal &b);
    /// a + b when the sum needs no rounding (both finite, the result within 34 digits); false otherwise,
    /// with `out` untouched.
    static bool addExactly(const Decimal &a, const Decimal &b, Decimal &out);
    /// Remainder of truncating division: the result has the sign of the dividend; NaN for a zero divisor.
    static Decimal remainder(const Decimal &a, const Decimal &b);
    /// a to the power b; 0^0 and a negative base with a non-integer exponent give NaN.
    static Decimal power(const Decimal &a, const Decimal &b);
    /// Square root; a negative operand gives NaN.
    static Decimal squareRoot(const Decimal &a);
    /// e to the power a; overflow gives +Infinity.
    static Decimal exp(const Decimal &a);
    /// Rescales to exactly `places` digits after the point, rounding half-up. Infinity, NaN and values
    /// whose integer part does not leave room for the decimals within 34 digits give NaN.
    static Decimal rescale(const Decimal &a, int places);

    /// Numeric comparison: unordered when either side is NaN; 1.50 and 1.5 are equivalent.
    friend std::partial_ordering operator<=>(const Decimal &a, const Decimal &b);
    /// Numeric equality (NaN is equal to nothing); use sameRepresentation() to compare exponents too.
    friend bool operator==(const Decimal &a, const Decimal &b) { return (a <=> b) == 0; }
    bool sameRepresentation(const Decimal &other) const { return m_low == other.m_low && m_high == other.m_high; }

    static constexpr int Digits = 34;
    static constexpr int MaxExponent = 6111;  // largest exponent of a 34-digit coefficient (emax 6144, clamped)
    static constexpr int MinExponent = -6176; // exponent of the smallest subnormal (emin -6143)

private:
    friend struct DecimalAccess;
    friend struct DecimalFast;
    static constexpr int ExponentBias = 6176;
    static constexpr int InfinityCode = 16381;
    static constexpr int NanCode = 16383; // NanCode - 1 is the signalling NaN
    static constexpr int CoefficientHighBits = 49;

    std::int32_t biasedExponent() const { return static_cast<std::int32_t>((m_high >> CoefficientHighBits) & 0x3FFF); }
    std::uint64_t coefficientHigh() const { return m_high & ((std::uint64_t{1} << CoefficientHighBits) - 1); }

    // Layout: sign (1 bit), biased exponent or special code (14 bits), coefficient (113 bits).
    std::uint64_t m_low = 0;
    std::uint64_t m_high = std::uint64_t{ExponentBias} << CoefficientHighBits;
};

static_assert(sizeof(Decimal) == 16);

/// Reads the text of a number token: digits are kept, the first decimal separator is the point,
/// every other character is ignored, and a '?' makes the whole number NaN. An empty number is NaN.
Decimal parseNumberText(std::u16string_view text, char16_t decimalSeparator);

/// Appends zeros up to n decimals when the value has fewer (0 <= n <= 30); otherwise returns it unchanged.
/// A value whose integer part leaves room for fewer than n decimals within 34 digits gets as many as
/// fit (none when its integer part fills the 34 digits). NaN and infinities give NaN.
Decimal padDecimals(const Decimal &value, int n);

/// Rounds half-up (or pads) to exactly n decimals, n limited to 30; n < 0 returns the value unchanged.
/// As padDecimals, a finite value too long for n decimals keeps as many as fit; NaN and infinities give NaN.
Decimal roundDecimals(const Decimal &value, int n);

/// base * (p / 100), the division done first.
Decimal percentage(const Decimal &base, const Decimal &p);

} // namespace tallix
