/*
 * Decoding walks the bytes with one index, and encoding writes a lead byte and then its tail. Both
 * share one table of the smallest code for each tail length and one test for surrogates and codes
 * past 0x10FFFF.
 */
#include "platform/text/utf8.h"

namespace nuvi {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kSmallestWithTail[] = {0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        if (lead < 0xC0 || lead >= 0xF8) {
            result += lead < 0x80 ? char32_t{lead} : kReplacement;
            continue;
        }
        const int tail = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
        // The mask narrows as the tail grows: 0x1F, 0x0F and 0x07 for one, two and three tail
        // bytes.
        char32_t code = lead & (0x3F >> tail);
        int read = 0;
        // A byte that does not continue the sequence is left unread and becomes the next lead, so
        // E2 82 41 gives one replacement and then "A".
        for (; read < tail && i < text.size() && (text[i] & 0xC0) == 0x80; ++read)
            code = code << 6 | (text[i++] & 0x3F);
        // The table rejects overlong forms: C0 80 yields code 0, which is below 0x80.
        result += read == tail && code >= kSmallestWithTail[tail] && IsCharacter(code) ? code : kReplacement;
    }
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr char32_t kLeadWithTail[] = {0, 0xC0, 0xE0, 0xF0};
    std::string result;
    for (char32_t code : text) {
        if (!IsCharacter(code)) code = kReplacement;
        int tail = 3;
        while (code < kSmallestWithTail[tail]) --tail;
        result += static_cast<char>(kLeadWithTail[tail] | code >> 6 * tail);
        while (tail-- > 0) result += static_cast<char>(0x80 | (code >> 6 * tail & 0x3F));
    }
    return result;
}

}  // namespace nuvi
