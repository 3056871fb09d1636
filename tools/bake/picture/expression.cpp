#include "bake/picture/expression.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include "bake/core/text.h"

namespace nuvi::bake {
namespace {

std::string TakeName(std::string_view& text) {
    size_t end = 0;
    while (end < text.size() && (std::isalnum(text[end]) || text[end] == '_')) ++end;
    std::string name(text.substr(0, end));
    text.remove_prefix(end);
    return name;
}

const std::string& Lookup(const Parameters& parameters, const std::string& name) {
    const auto found = parameters.find(name);
    if (found == parameters.end()) throw std::runtime_error(fmt::format("there is no parameter '{}'", name));
    return found->second;
}

class Calculator {
public:
    Calculator(std::string_view text, const Parameters& parameters, std::minstd_rand& random)
        : whole_(text), rest_(text), parameters_(parameters), random_(random) {}

    double Result() {
        const double value = Comparison();
        if (!rest_.empty() || !std::isfinite(value)) Fail();
        return value;
    }

private:
    [[noreturn]] void Fail() const { throw std::runtime_error(fmt::format("cannot work out {{{}}}", whole_)); }

    bool Accept(std::string_view mark) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (!rest_.starts_with(mark)) return false;
        rest_.remove_prefix(mark.size());
        return true;
    }

    double Comparison() {
        const double left = Sum();
        if (Accept("==")) return left == Sum();
        if (Accept("!=")) return left != Sum();
        if (Accept("<")) return left < Sum();
        if (Accept(">")) return left > Sum();
        return left;
    }

    double Sum() {
        for (double value = Product();;) {
            if (Accept("+"))
                value += Product();
            else if (Accept("-"))
                value -= Product();
            else
                return value;
        }
    }

    double Product() {
        for (double value = Factor();;) {
            if (Accept("*"))
                value *= Factor();
            else if (Accept("/"))
                value /= Factor();
            else if (Accept("%"))
                value = std::fmod(value, Factor());
            else
                return value;
        }
    }

    double Factor() {
        if (Accept("-")) return -Factor();
        if (Accept("(")) return Call("");
        Accept("$");
        if (!rest_.empty() && std::isalpha(rest_.front())) {
            const std::string name = TakeName(rest_);
            return Accept("(") ? Call(name) : ParseNumber(Lookup(parameters_, name));
        }
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc()) Fail();
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    double Call(const std::string& name) {
        constexpr double kDegree = std::numbers::pi / 180;
        const double a = Comparison();
        if (Accept(")")) {
            if (name.empty()) return a;
            if (name == "sin") return std::sin(a * kDegree);
            if (name == "cos") return std::cos(a * kDegree);
            if (name == "abs") return std::abs(a);
            if (name == "floor") return std::floor(a);
            if (name == "sqrt") return std::sqrt(a);
        } else if (Accept(",")) {
            const double b = Comparison();
            if (!Accept(")")) Fail();
            if (name == "min") return std::min(a, b);
            if (name == "max") return std::max(a, b);
            if (name == "rand") return std::lerp(a, b, static_cast<double>(random_()) / std::minstd_rand::max());
        }
        Fail();
    }

    std::string_view whole_;
    std::string_view rest_;
    const Parameters& parameters_;
    std::minstd_rand& random_;
};

}  // namespace

std::string Substitute(const std::string& text, const Parameters& parameters, std::minstd_rand& random) {
    std::string result;
    std::string_view rest = text;
    for (size_t mark; (mark = rest.find_first_of("${")) != std::string_view::npos;) {
        const bool isName = rest[mark] == '$';
        result += rest.substr(0, mark);
        rest.remove_prefix(mark + 1);
        if (isName) {
            result += Lookup(parameters, TakeName(rest));
            continue;
        }
        const size_t end = rest.find('}');
        if (end == std::string_view::npos) throw std::runtime_error("} is missing");
        result += FormatNumber(Calculator(rest.substr(0, end), parameters, random).Result());
        rest.remove_prefix(end + 1);
    }
    return result.append(rest);
}

}  // namespace nuvi::bake
