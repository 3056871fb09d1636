/*
 * Works out an expression while reading it, by recursive descent, without building a tree. Each
 * level of precedence is a method that calls the next tighter one, from comparisons through sums
 * and products to single factors, and a bracket starts again at the top. They all take from the
 * front of the same remaining text, so the order of the calls is the order of reading.
 */
#include "platform/core/arithmetic.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace nuvi {
namespace {

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

class Calculator {
public:
    Calculator(std::string_view text, const ArithmeticNames& names) : whole_(text), rest_(text), names_(names) {}

    // Text left after one full comparison is an error, so `2 3` fails instead of giving 2. A
    // division by zero is not stopped where it happens, but a result that is still infinite or NaN
    // is refused here.
    double Result() {
        const double value = Comparison();
        SkipBlanks();
        if (!rest_.empty()) Fail(fmt::format("'{}' is left over", rest_));
        if (!std::isfinite(value)) Fail("it is not a finite number");
        return value;
    }

private:
    [[noreturn]] void Fail(std::string_view why) const {
        throw std::invalid_argument(fmt::format("cannot work out $({}): {}", whole_, why));
    }

    void SkipBlanks() {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    }

    // Skips blanks even when the mark is not there. `Factor` relies on this, as `from_chars` takes
    // no leading blanks.
    bool Accept(std::string_view mark) {
        SkipBlanks();
        if (!rest_.starts_with(mark)) return false;
        rest_.remove_prefix(mark.size());
        return true;
    }

    // Longer marks are tried first: with `<` before `<=`, the `=` would be left for `Sum` to fail
    // on. One comparison is read, so `1 < 2 < 3` fails with `< 3` left over, while `(1 < 2) < 3`
    // gives 1.
    double Comparison() {
        const double left = Sum();
        if (Accept("==") || Accept("=")) return left == Sum();
        if (Accept("!=")) return left != Sum();
        if (Accept("<=")) return left <= Sum();
        if (Accept(">=")) return left >= Sum();
        if (Accept("<")) return left < Sum();
        if (Accept(">")) return left > Sum();
        return left;
    }

    // Gathers from the left, so 10 - 4 - 3 is 3 and not 9.
    double Sum() {
        for (double value = Product();;) {
            if (Accept("+")) {
                value += Product();
            } else if (Accept("-")) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    double Product() {
        for (double value = Factor();;) {
            if (Accept("*")) {
                value *= Factor();
            } else if (Accept("/")) {
                value /= Factor();
            } else if (Accept("%")) {
                // `fmod` keeps the sign of the left side: -7 % 3 is -1.
                value = std::fmod(value, Factor());
            } else {
                return value;
            }
        }
    }

    double Factor() {
        if (Accept("-")) return -Factor();
        if (Accept("(")) return Call("");
        Accept("$");
        if (!rest_.empty() && std::isalpha(static_cast<unsigned char>(rest_.front()))) {
            const std::string_view name = rest_.substr(0, std::ranges::find_if_not(rest_, IsNameChar) - rest_.begin());
            rest_.remove_prefix(name.size());
            if (Accept("(")) return Call(name);
            if (!names_.value) Fail(fmt::format("it names '{}', and nothing has a name here", name));
            return names_.value(name);
        }
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc()) Fail(rest_.empty() ? "a number is missing at its end" : "a number is missing");
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    /// A bracket, or a function's, once its `(` is taken.
    double Call(std::string_view name) {
        constexpr double kDegree = std::numbers::pi / 180;
        const double a = Comparison();
        if (Accept(")")) {
            if (name.empty()) return a;
            if (name == "sin") return std::sin(a * kDegree);
            if (name == "cos") return std::cos(a * kDegree);
            if (name == "abs") return std::abs(a);
            if (name == "floor") return std::floor(a);
            if (name == "sqrt") return std::sqrt(a);
        } else if (!name.empty() && Accept(",")) {
            const double b = Comparison();
            if (!Accept(")")) Fail("a ')' is missing");
            if (name == "min") return std::min(a, b);
            if (name == "max") return std::max(a, b);
            if (name == "rand") {
                if (!names_.random) Fail("rand draws nothing here");
                return std::lerp(a, b, names_.random());
            }
        } else {
            Fail("a ')' is missing");
        }
        // Reached by an unknown name and also by a known one with the wrong count, such as `sin(1,
        // 2)`.
        Fail(fmt::format("there is no function {} of so many numbers", name));
    }

    // Stays uncut for the error messages, while `rest_` shrinks. Both are views, so the text must
    // outlive the calculator.
    std::string_view whole_;
    std::string_view rest_;
    const ArithmeticNames& names_;
};

}  // namespace

double Calculate(std::string_view text, const ArithmeticNames& names) { return Calculator(text, names).Result(); }

// The first `(` makes the depth 1, so it is back at 0 just at the matching `)`: `(1+(2*3))x` gives
// 9.
size_t BracketLength(std::string_view text) {
    if (!text.starts_with('(')) return 0;
    int depth = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        depth += (text[at] == '(') - (text[at] == ')');
        if (depth == 0) return at + 1;
    }
    return 0;
}

}  // namespace nuvi
