#pragma once

#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nuvi::bake {

/// A fault in the content whose message already says where it is.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A line of a source file.
struct Place {
    std::string file;
    int line = 1;

    [[noreturn]] void Fail(std::string_view why) const {
        throw ContentError(fmt::format("{}:{}: {}", file, line, why));
    }

    /// Runs `work`, and gives this place to a fault that has none yet.
    template <class Work>
    auto Blame(Work&& work) const {
        try {
            return work();
        } catch (const ContentError&) {
            throw;
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }
};

/// The non-empty pieces between any of `separators`, without blanks around them. Brackets keep a piece together.
std::vector<std::string> Split(std::string_view text, std::string_view separators = " \t\r\n");

/// The number that the whole of `text` spells, if it does.
std::optional<double> ToNumber(std::string_view text);

/// Throws unless `text` is a number.
double ParseNumber(std::string_view text);

/// Numbers between blanks or commas; throws at anything else.
std::vector<double> ParseNumbers(std::string_view text);

/// At most three decimals, and no exponent.
std::string FormatNumber(double value);

/// A digest of `bytes` in hexadecimal.
std::string Hash(std::string_view bytes);

}  // namespace nuvi::bake
