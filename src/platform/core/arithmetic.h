#pragma once

#include <functional>
#include <string_view>

// The arithmetic that scenes and drawings write inside `$( )`, worked out in one way for both. It stands on the
// standard library and fmt alone, so that the bake uses it as well.
namespace nuvi {

/// What an expression's names stand for. `value` gives the number of a name and throws where there is none; `random`
/// gives a number from 0 to 1 for each `rand`, which is refused without it.
struct ArithmeticNames {
    std::function<double(std::string_view name)> value;
    std::function<double()> random;
};

/// Works out `text`: numbers, names (each may be written with a `$` before it), + - * / %, the comparisons = == !=
/// < > <= >=, which give 1 or 0, brackets, sin and cos of degrees, abs, floor, sqrt, min(a, b), max(a, b) and
/// rand(from, to). Throws `std::invalid_argument` that says what is wrong, also for a result that is not finite.
double Calculate(std::string_view text, const ArithmeticNames& names);

/// The length of the bracket that `text` starts with, up to and with its `)`; 0 where it is not closed.
size_t BracketLength(std::string_view text);

}  // namespace nuvi
