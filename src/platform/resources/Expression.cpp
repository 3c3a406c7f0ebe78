/*
 * Computes the value of an expression and returns it as text. `Evaluator` builds no syntax tree:
 * it calculates while it reads, and the method for one level of precedence calls the next tighter
 * one and eats what it understood from the front of `rest`. Values travel between the levels as
 * `Term`s, which turn from text into a number when an operator needs one. As a result, both sides
 * of `and`, `or` and `?:` are computed, even when one of them cannot matter.
 */
#include "platform/resources/Expression.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <variant>

#include "platform/base/Random.h"

namespace ridgerun::markup {
namespace {

/// A number, or a text that becomes one when it is used as one.
class Term {
public:
    Term(double number) : held(number) {}
    Term(std::string text) : held(std::move(text)) {}
    static Term flag(bool value) { return toText(value); }

    std::optional<double> asNumber() const {
        if (const auto* number = std::get_if<double>(&held)) return *number;
        const auto& text = std::get<std::string>(held);
        return text == "true" ? 1 : text == "false" ? 0 : strings::toDouble(text);
    }

    double number() const {
        if (const auto value = asNumber()) return *value;
        throw Fault{"\"{}\" is not a number", text()};
    }

    // Adding 0.0 turns minus zero into plain zero. Arithmetic and comparisons work on the
    // unrounded number.
    std::string text() const {
        const auto* number = std::get_if<double>(&held);
        // Rounded, so that 0.1 * 30 can stand where a whole number must.
        return number ? fmt::format("{}", std::round(*number * 1e6) / 1e6 + 0.0)
                      : std::get<std::string>(held);
    }

    bool truth() const { return isTrue(text()); }

    // Numbers are compared if both sides can be read as one, so `true == 1` holds; otherwise the
    // texts are.
    bool operator==(const Term& other) const {
        return asNumber() && other.asNumber() ? number() == other.number() : text() == other.text();
    }

private:
    std::variant<double, std::string> held;
};

using Terms = std::vector<Term>;
constexpr double degree = std::numbers::pi / 180;

// The seeds are chained, each mixed with the state that the one before it left, so their order
// matters. Adding 0.0 gives 0 and -0 the same bits.
Term noise(const Terms& seeds) {
    std::uint64_t state = 0;
    for (const Term& seed : seeds)
        state = Random{state ^ std::bit_cast<std::uint64_t>(seed.number() + 0.0)}.next();
    return Random{state}.real();
}

// The first term is the index and the choices count from 1: `pick(2, 'a', 'b')` has three terms
// and gives "b". An index of 2.9 is floored to 2, while 3 is out of range.
Term pick(const Terms& terms) {
    const double index = std::floor(terms[0].number());
    if (index < 1 || index >= static_cast<double>(terms.size())) throw Fault{"pick has no choice {}", index};
    return terms[static_cast<std::size_t>(index)];
}

struct Function {
    std::string_view name;
    std::size_t arity;
    double (*apply)(double, double, double);
};

// The trigonometric functions take degrees, and `atan2` returns them.
constexpr Function functions[] = {
    {"sin", 1, [](double a, double, double) { return std::sin(a * degree); }},
    {"cos", 1, [](double a, double, double) { return std::cos(a * degree); }},
    {"tan", 1, [](double a, double, double) { return std::tan(a * degree); }},
    {"atan2", 2, [](double y, double x, double) { return std::atan2(y, x) / degree; }},
    {"abs", 1, [](double a, double, double) { return std::abs(a); }},
    {"floor", 1, [](double a, double, double) { return std::floor(a); }},
    {"ceil", 1, [](double a, double, double) { return std::ceil(a); }},
    {"round", 1, [](double a, double, double) { return std::round(a); }},
    {"sqrt", 1, [](double a, double, double) { return std::sqrt(a); }},
    {"pow", 2, [](double a, double b, double) { return std::pow(a, b); }},
    {"min", 2, [](double a, double b, double) { return std::min(a, b); }},
    {"max", 2, [](double a, double b, double) { return std::max(a, b); }},
    {"clamp", 3, [](double a, double low, double high) { return std::min(std::max(a, low), high); }},
    {"mix", 3, [](double a, double b, double t) { return std::lerp(a, b, t); }},
};

Term call(std::string_view name, const Terms& terms) {
    if (name == "noise") return noise(terms);
    if (name == "pick") return pick(terms);
    const auto* function = std::ranges::find(functions, name, &Function::name);
    if (function == std::end(functions)) throw Fault{"there is no function \"{}\"", name};
    if (terms.size() != function->arity) throw Fault{"{} takes {} numbers", name, function->arity};
    // `apply` has three parameters whatever the arity, so those that were not written are passed
    // as 0.
    const auto number = [&](std::size_t i) { return i < terms.size() ? terms[i].number() : 0; };
    return function->apply(number(0), number(1), number(2));
}

/// Recursive descent, from the loosest operator to the tightest.
class Evaluator {
public:
    Evaluator(std::string_view expression, const Parameters& known) : rest(expression), variables(known) {}

    // A colon that is left over after the whole choice introduces a width: `7:2` gives "07". Text
    // that remains after that is a fault, so a mistyped operator doesn't go unnoticed.
    std::string run() {
        const Term value = choice();
        std::string text = take(":") ? padded(value) : value.text();
        if (!strings::trim(rest).empty()) throw Fault{"cannot make sense of \"{}\"", rest};
        return text;
    }

private:
    // The branches are choices themselves, so `a ? b : c ? d : e` needs no parentheses. A fault in
    // the branch that is not taken still throws, because it has to be evaluated to be read past.
    Term choice() {
        Term test = either();
        if (!take("?")) return test;
        const Term yes = choice();
        require(":");
        const Term no = choice();
        return test.truth() ? yes : no;
    }

    // The right side stands first in the test: after a true `left`, `||` would skip it and its
    // text would stay unread in `rest`. `both` does the same for `&&`.
    Term either() {
        Term left = both();
        while (takeWord("or")) left = Term::flag(both().truth() || left.truth());
        return left;
    }

    Term both() {
        Term left = comparison();
        while (takeWord("and")) left = Term::flag(comparison().truth() && left.truth());
        return left;
    }

    // At most one comparison is read, so `1 < 2 < 3` leaves `< 3` over and `run` throws. `not`
    // covers a whole comparison: `not a == b` is `not (a == b)`.
    Term comparison() {
        if (takeWord("not")) return Term::flag(!comparison().truth());
        Term left = sum();
        if (take("==")) return Term::flag(left == sum());
        if (take("!=")) return Term::flag(left != sum());
        // The two-character operators must be tried before "<" and ">", which would match their
        // first character and leave "=" behind.
        if (take("<=")) return Term::flag(left.number() <= sum().number());
        if (take(">=")) return Term::flag(left.number() >= sum().number());
        if (take("<")) return Term::flag(left.number() < sum().number());
        if (take(">")) return Term::flag(left.number() > sum().number());
        return left;
    }

    Term sum() {
        for (Term left = product();;) {
            if (take("+")) {
                left = left.number() + product().number();
            } else if (take("-")) {
                left = left.number() - product().number();
            } else {
                return left;
            }
        }
    }

    Term product() {
        for (Term left = factor();;) {
            if (take("*")) {
                left = left.number() * factor().number();
            } else if (take("/")) {
                left = left.number() / factor().number();
            } else if (take("%")) {
                const double divisor = factor().number();
                // The result takes the sign of the divisor: -1 % 4 is -1 - 4 * floor(-0.25) = 3.
                left = left.number() - divisor * std::floor(left.number() / divisor);
            } else {
                return left;
            }
        }
    }

    Term factor() {
        if (take("-")) return -factor().number();
        if (take("'")) return quoted();
        if (take("(")) {
            Term inner = choice();
            require(")");
            return inner;
        }
        // The failed `take` calls above have already trimmed `rest`, so its first character is not
        // a blank.
        return rest.empty() || !std::isalpha(static_cast<unsigned char>(rest[0])) ? literal() : named();
    }

    Term literal() {
        double number = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (error != std::errc{}) throw Fault{"a value is missing before \"{}\"", rest};
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
        return number;
    }

    // Blanks inside the quotes are kept, and a quote cannot be escaped. Without a closing quote
    // the whole rest is taken and `require` throws.
    Term quoted() {
        std::string text{rest.substr(0, rest.find('\''))};
        rest.remove_prefix(text.size());
        require("'");
        return text;
    }

    Term named() {
        const std::string_view name = nextWord();
        rest.remove_prefix(name.size());
        if (take("(")) return call(name, arguments());
        // Tested before the variables, so a variable called "true" cannot be reached.
        if (name == "true" || name == "false") return std::string{name};
        const auto found = variables.find(name);
        if (found == variables.end()) throw Fault{"there is no variable \"{}\"", name};
        return found->second;
    }

    Terms arguments() {
        Terms terms{choice()};
        while (take(",")) terms.push_back(choice());
        require(")");
        return terms;
    }

    // The width must follow the colon directly, since `literal` doesn't skip blanks.
    std::string padded(const Term& value) {
        return fmt::format("{:0>{}}", value.text(), std::lround(literal().number()));
    }

    std::string_view nextWord() {
        rest = strings::trim(rest);
        const auto isWordly = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
        return {rest.begin(), std::find_if_not(rest.begin(), rest.end(), isWordly)};
    }

    // Compares the whole word first, so that a variable called `order` is not read as `or`.
    bool takeWord(std::string_view word) { return nextWord() == word && take(word); }

    // Trims `rest` even when the token is not there; otherwise a failed `take` changes nothing, so
    // alternatives can be tried in turn.
    bool take(std::string_view token) {
        rest = strings::trim(rest);
        if (!rest.starts_with(token)) return false;
        rest.remove_prefix(token.size());
        return true;
    }

    void require(std::string_view token) {
        if (!take(token)) throw Fault{"\"{}\" is missing before \"{}\"", token, rest};
    }

    std::string_view rest;
    // Only referred to, so the caller's map must outlive the evaluator.
    const Parameters& variables;
};

}  // namespace

std::string evaluate(std::string_view expression, const Parameters& variables) {
    return Evaluator{expression, variables}.run();
}

// Goes by the text alone: the quoted text '0.0' is true.
bool isTrue(std::string_view value) { return !value.empty() && value != "0" && value != "false"; }

}  // namespace ridgerun::markup
