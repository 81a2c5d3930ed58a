/*
 * Fills in the `${...}` parts of a scalar. Interpolate cuts out each expression and gives it to an
 * Evaluator, whose methods call one another from the loosest operator to the tightest: Comparison,
 * Sum, Product, Operand. They eat m_Rest from the front, and Enclosed leads back to Comparison for
 * brackets, arguments and indices. Values stay YamlValues throughout, and computed ones are made
 * from the scalar being filled in.
 */
#include "pack/expression.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace lantern::Packing {
namespace {

// sin and cos take degrees: sin(30) is 0.5.
constexpr double kDegree = std::numbers::pi / 180;

struct Function {
    std::string_view name;
    // One or two; a function of one gets 0 as its second value.
    std::size_t arity;
    double (*apply)(double, double);
};

constexpr Function kFunctions[] = {
    {"floor", 1, [](double x, double) { return std::floor(x); }},
    {"ceil", 1, [](double x, double) { return std::ceil(x); }},
    {"round", 1, [](double x, double) { return std::round(x); }},
    {"abs", 1, [](double x, double) { return std::abs(x); }},
    {"sqrt", 1, [](double x, double) { return std::sqrt(x); }},
    {"sin", 1, [](double x, double) { return std::sin(x * kDegree); }},
    {"cos", 1, [](double x, double) { return std::cos(x * kDegree); }},
    {"min", 2, [](double x, double y) { return std::min(x, y); }},
    {"max", 2, [](double x, double y) { return std::max(x, y); }},
};

// Works one expression out as it reads it, by recursive descent.
class Evaluator {
public:
    Evaluator(std::string_view expression, const YamlValue& site, const Variables& variables)
        : m_Whole(expression), m_Rest(expression), m_Site(site), m_Variables(variables) {}

    YamlValue Evaluate() {
        YamlValue result = Comparison();
        SkipSpaces();
        if (!m_Rest.empty()) Fail(fmt::format("unexpected '{}'", m_Rest));
        return result;
    }

private:
    YamlValue Comparison() {
        YamlValue left = Sum();
        // Equality compares text, so `1.0 == 1` is false while `1.0 + 0 == 1` is true. The
        // two-character signs are tried first, because `<` would match the start of `<=`.
        // Comparisons do not chain: in `1 < 2 < 3` the last `< 3` is left over and refused.
        if (Accept("==")) return Truth(left.Text() == Sum().Text());
        if (Accept("!=")) return Truth(left.Text() != Sum().Text());
        if (Accept("<=")) return Truth(left.Number() <= Sum().Number());
        if (Accept(">=")) return Truth(left.Number() >= Sum().Number());
        if (Accept("<")) return Truth(left.Number() < Sum().Number());
        if (Accept(">")) return Truth(left.Number() > Sum().Number());
        return left;
    }

    YamlValue Sum() {
        // The loop works from left to right: 10 - 3 - 2 is 5, not 9.
        for (YamlValue left = Product();;) {
            if (Accept("+")) {
                left = Result(left.Number() + Product().Number());
            } else if (Accept("-")) {
                left = Result(left.Number() - Product().Number());
            } else {
                return left;
            }
        }
    }

    YamlValue Product() {
        for (YamlValue left = Operand();;) {
            if (Accept("*")) {
                left = Result(left.Number() * Operand().Number());
            } else if (Accept("/")) {
                left = Result(left.Number() / Operand().Number());
            } else if (Accept("%")) {
                const double divisor = Operand().Number();
                // The result takes the sign of the divisor, so -1 % 4 is -1 + 4 = 3. A divisor of
                // zero gives something that is not finite, which Result refuses.
                left = Result(left.Number() - divisor * std::floor(left.Number() / divisor));
            } else {
                return left;
            }
        }
    }

    YamlValue Operand() {
        if (Accept("-")) return Result(-Operand().Number());
        if (Accept("(")) return Enclosed(")");
        const std::string_view word = Word();
        // Numbers come first, then calls, then variables, so a variable called `min` is reached
        // wherever no bracket follows it.
        if (YamlValue literal = m_Site.WithText(std::string(word)); literal.AsNumber()) return literal;
        if (Accept("(")) return Call(word);

        const auto variable = m_Variables.find(word);
        if (variable == m_Variables.end()) Fail(fmt::format("unknown name '{}'", word));
        // Steps into the variable in place and copies just the item it ends on; indices start at
        // 0.
        const YamlValue* value = &variable->second;
        while (Accept("[")) {
            const int index = Enclosed("]").Integer();
            if (index < 0 || index >= std::ssize(value->Items())) Fail(fmt::format("'{}' has no item {}", word, index));
            value = &value->Items()[static_cast<std::size_t>(index)];
        }
        return *value;
    }

    YamlValue Call(std::string_view name) {
        const auto* function = std::ranges::find(kFunctions, name, &Function::name);
        if (function == std::end(kFunctions)) Fail(fmt::format("unknown function '{}'", name));
        // The arity decides what ends the first argument: a comma in `max(1, 2)`, the closing
        // bracket in `floor(1.5)`.
        const double first = Enclosed(function->arity == 1 ? ")" : ",").Number();
        return Result(function->apply(first, function->arity == 1 ? 0 : Enclosed(")").Number()));
    }

    YamlValue Enclosed(std::string_view closing) {
        YamlValue inner = Comparison();
        if (!Accept(closing)) Fail(fmt::format("'{}' is missing", closing));
        return inner;
    }

    std::string_view Word() {
        // isalnum is undefined for most negative values, hence unsigned char. Leading spaces are
        // gone by now, since Operand calls Accept first and that skips them even when the token is
        // not there.
        const auto end = std::ranges::find_if_not(m_Rest, [](unsigned char character) {
            return std::isalnum(character) || character == '_' || character == '.';
        });
        const std::string_view word(m_Rest.begin(), end);
        if (word.empty()) Fail("a number or a name is missing");
        m_Rest.remove_prefix(word.size());
        return word;
    }

    bool Accept(std::string_view token) {
        SkipSpaces();
        if (!m_Rest.starts_with(token)) return false;
        m_Rest.remove_prefix(token.size());
        return true;
    }

    void SkipSpaces() {
        while (m_Rest.starts_with(' ')) m_Rest.remove_prefix(1);
    }

    // Twelve digits hide the last-bit noise of arithmetic, so that a whole result reads as a whole number.
    YamlValue Result(double number) const {
        if (!std::isfinite(number)) Fail("the result is not a number");
        // Turns sin(180), about 1e-16, into a plain 0, and does away with -0.
        return m_Site.WithText(fmt::format("{:.12g}", std::abs(number) < 1e-12 ? 0 : number));
    }

    YamlValue Truth(bool holds) const { return m_Site.WithText(holds ? "true" : "false"); }

    [[noreturn]] void Fail(std::string_view reason) const {
        throw ContentError(m_Site.Where(), "in ${{{}}}: {}", m_Whole, reason);
    }

    std::string_view m_Whole;
    std::string_view m_Rest;
    const YamlValue& m_Site;
    const Variables& m_Variables;
};

}  // namespace

YamlValue Interpolate(const YamlValue& scalar, const Variables& variables) {
    YamlValue result = scalar.WithText("");
    std::string_view rest = scalar.text;
    for (auto opening = rest.find("${"); opening != rest.npos; opening = rest.find("${")) {
        const auto closing = rest.find('}', opening);
        if (closing == rest.npos) throw ContentError(scalar.Where(), "'${{' is never closed");
        YamlValue value = Evaluator(rest.substr(opening + 2, closing - opening - 2), scalar, variables).Evaluate();

        // True at most once, for an expression at the very start of the text. If it is the whole
        // text, the value is returned as it is, list or map included, under the scalar's key
        // rather than the variable's. Otherwise the text takes the value's origin, so
        // `${folder}/lamp` counts as coming from where folder did.
        if (opening == 0 && rest.size() == scalar.text.size()) {
            if (closing + 1 == rest.size()) {
                value.key = scalar.key;
                return value;
            }
            result.origin = value.origin;
        }
        // The inserted text is not searched again, so a `${` in a value stays as it is.
        result.text.append(rest.substr(0, opening)).append(value.Text());
        rest.remove_prefix(closing + 1);
    }
    result.text += rest;
    return result;
}

}  // namespace lantern::Packing
