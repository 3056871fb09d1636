/*
 * Splits text, converts numbers both ways and hashes bytes. ParseNumbers builds on Split and
 * ParseNumber, which in turn makes an exception of ToNumber's empty result.
 */
#include "bake/core/text.h"

#include <glib.h>

#include <charconv>
#include <cmath>

namespace nuvi::bake {

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    constexpr std::string_view kBlanks = " \t\r\n";
    std::vector<std::string> pieces;
    size_t start = 0;
    int depth = 0;
    // Runs one step past the end, so that the last piece is closed like the others.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size()) {
            // Separators count only outside round brackets: "a (b c) d" gives "a", "(b c)" and
            // "d".
            depth += (text[i] == '(') - (text[i] == ')');
            if (depth > 0 || separators.find(text[i]) == std::string_view::npos) continue;
        }
        const std::string_view piece = text.substr(start, i - start);
        if (const size_t first = piece.find_first_not_of(kBlanks); first != std::string_view::npos) {
            pieces.emplace_back(piece.substr(first, piece.find_last_not_of(kBlanks) - first + 1));
        }
        start = i + 1;
    }
    return pieces;
}

std::optional<double> ToNumber(std::string_view text) {
    // from_chars does not accept a leading plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be reached, so "12px" is no number; nor are "inf" and "nan".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

double ParseNumber(std::string_view text) {
    if (const auto number = ToNumber(text)) return *number;
    throw std::runtime_error(fmt::format("'{}' is not a number", text));
}

std::vector<double> ParseNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (const std::string& word : Split(text, " ,\t\r\n")) numbers.push_back(ParseNumber(word));
    return numbers;
}

// Adding 0.0 turns a negative zero into a plain one: -0.0004 rounds to -0 and is printed without
// the minus sign.
std::string FormatNumber(double value) { return fmt::format("{}", std::round(value * 1000) / 1000 + 0.0); }

std::string Hash(std::string_view bytes) {
    gchar* digest =
        g_compute_checksum_for_data(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    // Keeps the first 24 of SHA-1's 40 hexadecimal digits.
    std::string text(digest, 24);
    g_free(digest);
    return text;
}

}  // namespace nuvi::bake
