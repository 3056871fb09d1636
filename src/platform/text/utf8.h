#pragma once

#include <string>
#include <string_view>

namespace nuvi {

/// Every malformed sequence becomes U+FFFD, so any bytes may be passed.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace nuvi
