// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Tallix developers
#include "engine/mathfunctions.h"

#include "engine/chars.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <map>
#include <memory>

namespace tallix {

namespace {

// The conversion factor of the double-precision path, as a double.
constexpr double DegreesPerRadianDouble = 57.29577951308232;

// Each MathFunction stores one of these codes, and applyFunction switches on it. The codes with no
// case there (Tan, Cosh, Sinh, Tanh, Log, Ln, Acos, Asin, Atan) fall through to doublePath.
enum FunctionCode : std::int32_t {
    Cos = 1,
    Sin = 2,
    Tan = 3,
    Cosh = 4,
    Sinh = 5,
    Tanh = 6,
    Log = 7,
    Ln = 8,
    Sqrt = 10,
    Acos = 11,
    Asin = 12,
    Atan = 13,
    Exp = 14,
    Abs = 15,
    Mod = 16,
    Round = 17,
    Pi = 18,
};

// Reads text as a double whatever the process locale says about the decimal point.
double readDouble(const std::string &text)
{
    // The "C" locale object is created on the first call and kept for the rest of the process.
    // Every read therefore takes '.' as the decimal point, whatever setlocale has set.
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(text.c_str(), nullptr, cLocale);
}

// Prints a double in fixed notation with exactly 15 decimals and reads that back; results that are
// not finite numbers do not read back as numbers and so become NaN.
Decimal fromDouble(double value)
{
    if (!std::isfinite(value)) {
        return Decimal::nan();
    }
    char buffer[1024];
    // to_chars writes no terminator, so the printed length is end - buffer. For example, 0.5
    // prints as "0.500000000000000" and is parsed back by Decimal::fromString.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer - 1, value, std::chars_format::fixed, 15);
    if (error != std::errc{}) {
        return Decimal::nan();
    }
    return Decimal::fromString(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

// byName maps each lower-case name to its index in functions. The indexes stay valid because
// functions is never changed after buildTables fills it.
struct Tables {
    EngineConstants constants;
    std::vector<MathFunction> functions;
    std::map<std::u16string, std::size_t, std::less<>> byName;
};

// The slot is empty before the first build and again after the last release. tables() refills it
// on the next lookup.
std::unique_ptr<Tables> &tablesSlot()
{
    // Never destroyed itself: a tape that lives in static storage releases the tables at exit,
    // perhaps after every other static is gone.
    static auto *tables = new std::unique_ptr<Tables>();
    return *tables;
}

// Counts acquire calls not yet matched by a release. release never takes it below zero.
int &referenceCount()
{
    static int count = 0;
    return count;
}

std::unique_ptr<Tables> buildTables()
{
    auto t = std::make_unique<Tables>();
    EngineConstants &c = t->constants;
    // The undefined constant is the arcsine of 2 taken through the double path: not a number.
    c.undefined = fromDouble(std::asin(readDouble("2")) * DegreesPerRadianDouble);
    c.zero = Decimal::fromString("0");
    c.minusOne = Decimal::fromString("-1");
    c.hundred = Decimal::fromString("100");
    c.pi = Decimal::fromString("3.141592653589793238462643383279503");
    c.degreesPerRadian = Decimal::fromString("57.29577951308232087679815481410517");
    // Doubling the same decimal pi keeps twoPi as precise as pi, for the radian reduction in
    // reduceAngle.
    c.twoPi = c.pi + c.pi;
    c.threeSixty = Decimal::fromString("360");

    const std::u16string value = u"value";
    t->functions = {
        {u"cos", Cos, {value}},
        {u"sin", Sin, {value}},
        {u"tan", Tan, {value}},
        {u"cosh", Cosh, {value}},
        {u"sinh", Sinh, {value}},
        {u"tanh", Tanh, {value}},
        {u"log", Log, {value}},
        {u"ln", Ln, {value}},
        {u"sqrt", Sqrt, {value}},
        {u"abs", Abs, {value}},
        {u"acos", Acos, {value}},
        {u"asin", Asin, {value}},
        {u"atan", Atan, {value}},
        {u"exp", Exp, {value}},
        {u"pi", Pi, {value}},
        {u"round", Round, {value, u"decimals"}},
        {u"mod", Mod, {value, u"modulo"}},
    };
    // findFunction lower-cases the name it looks up, so every name in this table must be written
    // in lower case for lookups to match it.
    for (std::size_t i = 0; i < t->functions.size(); ++i) {
        t->byName.emplace(t->functions[i].name, i);
    }
    return t;
}

Tables &tables()
{
    auto &slot = tablesSlot();
    // A lookup made while no tape holds the tables builds them here. They then stay until a
    // release brings the count from one to zero.
    if (!slot) {
        slot = buildTables();
    }
    return *slot;
}

Decimal doublePath(int code, const Decimal &argument, bool angleInDegrees)
{
    // The Decimal is turned into text because readDouble parses text. Any precision beyond a
    // double's is lost here, and fromDouble prints the result back with 15 decimals.
    double x = readDouble(argument.toScientificString());
    double r = 0;
    switch (code) {
    case Tan:
        // Tan is the only function on this path that converts its input from degrees; the inverse
        // functions convert their result instead, below.
        r = std::tan(angleInDegrees ? x / DegreesPerRadianDouble : x);
        break;
    case Cosh:
        r = std::cosh(x);
        break;
    case Sinh:
        r = std::sinh(x);
        break;
    case Tanh:
        r = std::tanh(x);
        break;
    case Log:
        r = std::log10(x);
        break;
    case Ln:
        r = std::log(x);
        break;
    case Acos:
        r = std::acos(x);
        break;
    case Asin:
        r = std::asin(x);
        break;
    case Atan:
        r = std::atan(x);
        break;
    // Codes that applyFunction handles itself (Cos, Sin, Sqrt and the rest) give NaN if they ever
    // reach this switch.
    default:
        return Decimal::nan();
    }
    // For example, asin(1) in degrees is about 1.5707963 radians times DegreesPerRadianDouble,
    // which gives about 90.
    if (angleInDegrees && (code == Acos || code == Asin || code == Atan)) {
        r *= DegreesPerRadianDouble;
    }
    return fromDouble(r);
}

Decimal reduceAngle(const Decimal &x, bool angleInDegrees)
{
    const EngineConstants &c = EngineTables::constants();
    if (angleInDegrees) {
        // The remainder by 360 is taken first and then converted to radians. For example, 400
        // degrees becomes 40, and 40 divided by degreesPerRadian is about 0.698 radians.
        return Decimal::remainder(x, c.threeSixty) / c.degreesPerRadian;
    }
    return Decimal::remainder(x, c.twoPi);
}

// The series loops use this to stop once the factorial or a term can no longer be represented as a
// finite number.
bool infiniteOrNaN(const Decimal &d)
{
    return !d.isFinite();
}

} // namespace

void EngineTables::acquire()
{
    if (referenceCount()++ == 0) {
        tables();
    }
}

void EngineTables::release()
{
    if (referenceCount() > 0 && --referenceCount() == 0) {
        tablesSlot().reset();
    }
}

bool EngineTables::built()
{
    return tablesSlot() != nullptr;
}

const MathFunction *EngineTables::findFunction(std::u16string_view name)
{
    Tables &t = tables();
    auto it = t.byName.find(lowerCaseName(name));
    return it == t.byName.end() ? nullptr : &t.functions[it->second];
}

const EngineConstants &EngineTables::constants()
{
    return tables().constants;
}

const std::vector<MathFunction> &EngineTables::functions()
{
    return tables().functions;
}

Decimal seriesCosine(const Decimal &argument, bool angleInDegrees)
{
    const Decimal x = reduceAngle(argument, angleInDegrees);
    if (x.isNaN()) {
        // An undefined angle (or one too large to reduce) has an undefined cosine, not the series' first term.
        return Decimal::nan();
    }
    const Decimal x2 = x * x;
    const Decimal one = Decimal::fromInt(1);
    Decimal sum = one;
    Decimal power = one;
    Decimal factorial = one;
    Decimal sign = one;
    // b runs 1, 3, 5, and so on, so power becomes x², x⁴, … and factorial becomes 2!, 4!, …. The
    // terms alternate in sign from -x²/2!. The loop stops when adding a term leaves the sum
    // unchanged; for x = 0 that happens at once and the result is 1.
    for (std::int32_t b = 1;; b += 2) {
        power = power * x2;
        factorial = factorial * Decimal::fromInt(b) * Decimal::fromInt(b + 1);
        if (infiniteOrNaN(factorial)) {
            break;
        }
        sign = sign.negated();
        const Decimal term = sign * power / factorial;
        if (infiniteOrNaN(term)) {
            break;
        }
        const Decimal next = sum + term;
        if (next == sum) {
            break;
        }
        sum = next;
    }
    // The sum is rescaled to the 32 decimals that the header promises.
    return Decimal::rescale(sum, 32);
}

Decimal seriesSine(const Decimal &argument, bool angleInDegrees)
{
    const Decimal x = reduceAngle(argument, angleInDegrees);
    if (x.isNaN()) {
        return Decimal::nan();
    }
    const Decimal x2 = x * x;
    const Decimal one = Decimal::fromInt(1);
    Decimal sum = Decimal::fromInt(0);
    Decimal power = x;
    Decimal sign = one;
    Decimal factorial = one;
    // Each term is made before power and factorial advance, so the series runs x/1, -x³/3!,
    // +x⁵/5!. The factorial grows by (b-1)·b: first 2·3, then 4·5. For x = 0 the first term leaves
    // the sum at 0, and the loop stops.
    for (std::int32_t b = 3;; b += 2) {
        const Decimal term = sign * power / factorial;
        const Decimal next = sum + term;
        if (next == sum) {
            break;
        }
        sum = next;
        power = power * x2;
        factorial = factorial * Decimal::fromInt(b - 1) * Decimal::fromInt(b);
        if (infiniteOrNaN(factorial)) {
            break;
        }
        sign = sign.negated();
    }
    return Decimal::rescale(sum, 32);
}

Decimal applyFunction(const MathFunction &function, std::span<const Decimal> arguments, bool angleInDegrees,
                      int decimals)
{
    // A call with no arguments computes on zero; for example, sqrt() gives the square root of 0,
    // and pi() ignores it.
    const Decimal first = arguments.empty() ? Decimal::fromInt(0) : arguments[0];
    switch (function.code) {
    case Cos:
        return seriesCosine(first, angleInDegrees);
    case Sin:
        return seriesSine(first, angleInDegrees);
    case Sqrt:
        return Decimal::squareRoot(first);
    case Abs:
        return first.abs();
    case Exp:
        return Decimal::exp(first);
    case Pi:
        return EngineTables::constants().pi;
    case Round: {
        // round(x) takes the caller's decimals, while round(x; 1) takes the 1 written in the call.
        const int places = arguments.size() > 1 ? arguments[1].toInt32() : decimals;
        return roundDecimals(first, places);
    }
    case Mod:
        // Without a modulus the divisor is zero, which leaves the remainder undefined.
        return Decimal::remainder(first, arguments.size() > 1 ? arguments[1] : Decimal::fromInt(0));
    default:
        // Every code without a case above is computed in double precision, so only Cos and Sin
        // among the trigonometric functions keep full decimal precision.
        return doublePath(function.code, first, angleInDegrees);
    }
}

} // namespace tallix
