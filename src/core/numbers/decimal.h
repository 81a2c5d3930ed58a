#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace lantern::K_SDKInt {

class Float;

// A whole number of any size, kept as canonical decimal text.
//
// Text that is no number throws std::invalid_argument and a zero divisor std::domain_error. Adding text joins the
// two as text; every other operator reads the text as a number.
class Int {
public:
    Int() = default;
    Int(std::string_view numStr);
    Int(const std::string& numStr) : Int(std::string_view(numStr)) {}
    template <std::same_as<char> Char>  // A template, so that the literal 0 is not taken for a null pointer.
    Int(const Char* numStr) : Int(std::string_view(numStr ? numStr : "")) {}
    Int(std::integral auto value) : Body(std::to_string(value)) {}

    static const Int Zero;

    const std::string& ToString() const { return Body; }
    operator std::string() const { return Body; }
    Float ToFloat() const;

    // The number of digits.
    int Length() const;
    // The digit at `index`, the most significant first.
    int operator[](int index) const;
    // True for zero as well.
    bool IsPositive() const { return !Body.starts_with('-'); }
    Int Absolute() const;
    void Trim();
    int CompareTo(const Int& other) const;
    // Identity; == compares values.
    bool Equals(const Int& other) const { return this == &other; }

    std::string Body = "0";

protected:
    std::string_view Magnitude() const;
};

// A decimal number of any size and any count of fractional digits.
class Float : public Int {
public:
    Float() = default;
    Float(std::string_view body);
    Float(const std::string& body) : Float(std::string_view(body)) {}
    template <std::same_as<char> Char>
    Float(const Char* body) : Float(std::string_view(body ? body : "")) {}
    Float(std::integral auto value) : Int(value) {}
    Float(float value);
    Float(double value);
    Float(const Int& value) : Int(value) {}

    // The fractional digits that division keeps; the rest is cut off, not rounded.
    static int DividResaultPrecision();
    static void SetDividResaultPrecision(int digits);

    // The digits from the first that is not zero, and where the point stands counted from there.
    std::string BodyNoDotNoSignal() const;
    std::int64_t DotIndex() const;

    std::string IntPart() const;
    std::string FloatPart() const;
    int IntPartLength() const;
    int FloatPartLength() const;

    Float Absolute() const;
    void Trim();
    Int ToInt() const;
};

namespace detail {

enum class Operation { Add, Subtract, Multiply, Divide };

Int Apply(Operation operation, const Int& left, const Int& right);
Float Apply(Operation operation, const Float& left, const Float& right);

template <class T>
concept Number = std::derived_from<T, Int>;
template <class T>
concept Text = std::convertible_to<const T&, std::string_view>;
template <class T>
concept Fractional = std::same_as<T, Float> || std::floating_point<T>;
template <class T>
concept Operand = Number<T> || Text<T> || std::integral<T> || std::floating_point<T>;
template <class L, class R>
concept Operands = Operand<L> && Operand<R> &&(Number<L> || Number<R>);

// An operation is fractional as soon as one of its operands is.
template <class L, class R>
using Result = std::conditional_t<Fractional<L> || Fractional<R>, Float, Int>;

template <class L, class R>
Result<L, R> Calculate(Operation operation, const L& left, const R& right) {
    return Apply(operation, Result<L, R>(left), Result<L, R>(right));
}

}  // namespace detail

template <class L, class R>
requires detail::Operands<L, R>
auto operator+(const L& left, const R& right) {
    if constexpr (detail::Text<L>) {
        return std::string(left) + right.Body;
    } else if constexpr (detail::Text<R>) {
        return left.Body + std::string(right);
    } else {
        return detail::Calculate(detail::Operation::Add, left, right);
    }
}

template <class L, class R>
requires detail::Operands<L, R>
auto operator-(const L& left, const R& right) {
    return detail::Calculate(detail::Operation::Subtract, left, right);
}

template <class L, class R>
requires detail::Operands<L, R>
auto operator*(const L& left, const R& right) {
    return detail::Calculate(detail::Operation::Multiply, left, right);
}

template <class L, class R>
requires detail::Operands<L, R>
auto operator/(const L& left, const R& right) {
    return detail::Calculate(detail::Operation::Divide, left, right);
}

// The remainder has the sign of the dividend.
template <class L, class R>
requires detail::Operands<L, R> && std::same_as<detail::Result<L, R>, Int> Int operator%(const L& left,
                                                                                         const R& right) {
    return left - left / right * right;
}

template <detail::Number L, detail::Operand R>
std::strong_ordering operator<=>(const L& left, const R& right) {
    return left.CompareTo(detail::Result<L, R>(right)) <=> 0;
}

template <detail::Number L, detail::Operand R>
bool operator==(const L& left, const R& right) {
    return std::is_eq(left <=> right);
}

}  // namespace lantern::K_SDKInt
