/*
 * Does exact arithmetic on decimal text by way of GMP integers. Split checks the text and takes it
 * apart, Scaled turns the parts into one integer, and Unscaled puts the point back; the
 * constructors then make the result canonical. Evaluate joins these steps for Int and Float alike,
 * and CompareTo reads the sign of a difference. The precision of division sits in an application
 * slot, shared by all Float values.
 */
#include "core/numbers/decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

#include <gmpxx.h>

#include "core/helpers/text.h"
#include "engine/application.h"

namespace lantern::K_SDKInt {
namespace {

struct DivisionState {
    int precision = 50;
};

// Decimal text taken apart, without the zeros that carry no value.
struct Digits {
    bool negative = false;
    std::string_view whole;
    std::string_view fraction;
};

[[noreturn]] void Refuse(std::string_view text) {
    throw std::invalid_argument("not a decimal number: \"" + std::string(text) + '"');
}

// The views returned point into `text`, which must outlive them. "-007.50" gives negative, "7" and
// "5". Empty text counts as zero.
Digits Split(std::string_view text) {
    if (text.empty()) return {};
    std::string_view rest = Trimmed(text);
    Digits digits;
    digits.negative = rest.starts_with('-');
    if (digits.negative || rest.starts_with('+')) rest.remove_prefix(1);

    const std::size_t point = rest.find('.');
    digits.whole = rest.substr(0, point);
    if (point != std::string_view::npos) digits.fraction = rest.substr(point + 1);
    // One side of the point may be empty, not both: "5." and ".5" pass, "-" and "." are refused.
    if (digits.whole.empty() && digits.fraction.empty()) Refuse(text);
    if (!IsAllDigits(digits.whole) || !IsAllDigits(digits.fraction)) Refuse(text);

    while (digits.whole.starts_with('0')) digits.whole.remove_prefix(1);
    while (digits.fraction.ends_with('0')) digits.fraction.remove_suffix(1);
    // Zero has a single form, so "-0.00" becomes "0". CompareTo relies on this.
    if (digits.whole.empty() && digits.fraction.empty()) digits.negative = false;
    return digits;
}

std::string Canonical(std::string_view text) {
    const Digits digits = Split(text);
    std::string body = digits.negative ? "-" : "";
    body += digits.whole.empty() ? "0" : digits.whole;
    if (!digits.fraction.empty()) body.append(".").append(digits.fraction);
    return body;
}

// The shortest text that reads back as `value`, never with an exponent.
std::string FixedText(std::floating_point auto value) {
    // Room for the longest cases: 309 digits before the point for the largest double, 326
    // characters for 5e-324. Infinity and NaN come out as words, which Split refuses.
    std::array<char, 400> buffer;
    return {buffer.data(), std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed).ptr};
}

// The value times ten to the power of `scale`, which is at least its count of fractional digits.
mpz_class Scaled(const Digits& digits, std::size_t scale) {
    // The leading zero keeps the text from being empty when the value is zero. "1.5" at scale 3
    // becomes "01500". A scale below the fraction's length would wrap around in the subtraction.
    std::string text = digits.negative ? "-0" : "0";
    text.append(digits.whole).append(digits.fraction).append(scale - digits.fraction.size(), '0');
    return mpz_class(text, 10);
}

std::string Unscaled(const mpz_class& value, std::size_t scale) {
    std::string text = mpz_class(abs(value)).get_str();
    if (scale > 0) {
        // The padding ensures a digit before the point: 5 at scale 3 becomes "0005", then "0.005".
        // Surplus zeros stay until a constructor strips them.
        text = std::string(scale, '0').append(text);
        text.insert(text.size() - scale, 1, '.');
    }
    return value < 0 ? '-' + text : text;
}

std::string Evaluate(detail::Operation operation, const Int& left, const Int& right, std::size_t precision) {
    const Digits a = Split(left.Body);
    const Digits b = Split(right.Body);
    const std::size_t scale = std::max(a.fraction.size(), b.fraction.size());
    const mpz_class operand = Scaled(b, scale);
    switch (operation) {
        case detail::Operation::Add: return Unscaled(Scaled(a, scale) + operand, scale);
        case detail::Operation::Subtract: return Unscaled(Scaled(a, scale) - operand, scale);
        // Both factors carry the scale, so the product carries it twice: 1.5 * 0.25 is 150 * 25 =
        // 3750 at scale 4, or 0.375.
        case detail::Operation::Multiply: return Unscaled(Scaled(a, scale) * operand, 2 * scale);
        case detail::Operation::Divide: break;
    }
    // Tested first, as GMP raises a signal on a zero divisor in place of an exception.
    if (operand == 0) throw std::domain_error("除零错误！");
    // The common scale cancels out and the extra digits remain: 2 / 3 at precision 3 is 2000 / 3 =
    // 666, or 0.666. GMP cuts towards zero, so -7 / 2 at precision 0 is -3.
    return Unscaled(Scaled(a, scale + precision) / operand, precision);
}

}  // namespace

const Int Int::Zero;

Int::Int(std::string_view numStr) : Body(Canonical(numStr)) {
    // Goes by the text, not the value: "5.0" is refused too.
    if (numStr.find('.') != std::string_view::npos) Refuse(numStr);
}

Float Int::ToFloat() const {
    return Float(Body);
}

std::string_view Int::Magnitude() const {
    // A view into Body, valid only until Body changes.
    return std::string_view(Body).substr(IsPositive() ? 0 : 1);
}

int Int::Length() const {
    return static_cast<int>(Magnitude().size());
}

int Int::operator[](int index) const {
    return Magnitude().at(static_cast<std::size_t>(index)) - '0';
}

Int Int::Absolute() const {
    return Magnitude();
}

void Int::Trim() {
    Body = Int(Body).Body;
}

int Int::CompareTo(const Int& other) const {
    // Held as a Float because either side may have a fraction, which Int would refuse. Subtraction
    // is exact, so the precision of 0 has no effect.
    const Float difference = Evaluate(detail::Operation::Subtract, *this, other, 0);
    if (difference.Body == "0") return 0;
    return difference.IsPositive() ? 1 : -1;
}

Float::Float(std::string_view body) {
    // Assigned here and not passed to Int's constructor, which refuses a point.
    Body = Canonical(body);
}

Float::Float(float value) : Float(FixedText(value)) {}

Float::Float(double value) : Float(FixedText(value)) {}

int Float::DividResaultPrecision() {
    return App().Slot<DivisionState>().precision;
}

void Float::SetDividResaultPrecision(int digits) {
    // Apply casts this to an unsigned size, so it must not be negative.
    App().Slot<DivisionState>().precision = std::max(digits, 0);
}

std::string Float::BodyNoDotNoSignal() const {
    return mpz_class(abs(Scaled(Split(Body), Split(Body).fraction.size()))).get_str();
}

std::int64_t Float::DotIndex() const {
    // "12.5" gives "125" and 3 - 1 = 2; "0.052" gives "52" and 2 - 3 = -1.
    return std::ssize(BodyNoDotNoSignal()) - FloatPartLength();
}

std::string Float::IntPart() const {
    return std::string(Magnitude().substr(0, Magnitude().find('.')));
}

std::string Float::FloatPart() const {
    const std::string_view fraction = Split(Body).fraction;
    // A whole number gives "0" here, yet FloatPartLength counts 0 digits for it.
    return std::string(fraction.empty() ? "0" : fraction);
}

int Float::IntPartLength() const {
    return static_cast<int>(IntPart().size());
}

int Float::FloatPartLength() const {
    return static_cast<int>(Split(Body).fraction.size());
}

Float Float::Absolute() const {
    return Magnitude();
}

void Float::Trim() {
    Body = Canonical(Body);
}

Int Float::ToInt() const {
    // Cuts towards zero; "-0.5" leaves "-0", which Int's constructor turns into "0".
    return std::string_view(Body).substr(0, Body.find('.'));
}

Int detail::Apply(Operation operation, const Int& left, const Int& right) {
    return Evaluate(operation, left, right, 0);
}

Float detail::Apply(Operation operation, const Float& left, const Float& right) {
    return Evaluate(operation, left, right, static_cast<std::size_t>(Float::DividResaultPrecision()));
}

}  // namespace lantern::K_SDKInt
