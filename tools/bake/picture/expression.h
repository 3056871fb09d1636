#pragma once

#include <map>
#include <random>
#include <string>

namespace nuvi::bake {

using Parameters = std::map<std::string, std::string>;

/// Replaces each $name by its parameter and each $(arithmetic) by its value, worked out as scenes work it out (see
/// platform/core/arithmetic.h), with the parameters as its names and `rand` drawing on `random`.
std::string Substitute(const std::string& text, const Parameters& parameters, std::minstd_rand& random);

/// The value of arithmetic as it stands, without the `$( )` round it.
double Calculate(std::string_view arithmetic, const Parameters& parameters, std::minstd_rand& random);

}  // namespace nuvi::bake
