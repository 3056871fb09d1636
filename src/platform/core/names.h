#pragma once

#include <array>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace nuvi {

/// A type's name without its namespaces.
std::string TypeName(const std::type_info& type);

namespace detail {
template <auto Value>
constexpr std::string_view EnumeratorName() {
    // The signature holds "Value = nuvi::Need::Food;" or, for a number without a name, "Value = (nuvi::Need)9;".
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = ") + 8);
    text = text.substr(0, text.find_first_of(";]"));
    const std::string_view name = text.substr(text.find_last_of(":)") + 1);
    return name.front() >= '0' && name.front() <= '9' ? std::string_view{} : name;
}

template <class Enum, size_t... Values>
constexpr auto EnumeratorNames(std::index_sequence<Values...>) {
    return std::array{EnumeratorName<static_cast<Enum>(Values)>()...};
}
}  // namespace detail

/// The names of a scoped enum's values 0 to 63; empty where a value has none.
template <class Enum>
inline constexpr auto kEnumNames = detail::EnumeratorNames<Enum>(std::make_index_sequence<64>{});

}  // namespace nuvi
