#pragma once

#include <map>
#include <random>
#include <string>

namespace nuvi::bake {

using Parameters = std::map<std::string, std::string>;

/// Replaces each $name by its parameter and each {expression} by its value. An expression has numbers, parameters,
/// + - * / % < > == !=, brackets, sin cos (of degrees), abs floor sqrt, min max, and rand(from, to), which draws on
/// `random`.
std::string Substitute(const std::string& text, const Parameters& parameters, std::minstd_rand& random);

}  // namespace nuvi::bake
