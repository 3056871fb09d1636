/*
 * Demangles a type's name and cuts it short.
 */
#include "platform/core/names.h"

#include <cxxabi.h>

namespace nuvi {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> full{abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free};
    const std::string name = full ? full.get() : type.name();
    // The search runs back from the first `<`, so colons in template arguments do not count:
    // `a::Box<b::C>` gives `Box<b::C>`.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

}  // namespace nuvi
