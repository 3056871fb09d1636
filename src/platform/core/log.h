/*
 * Checks format strings against their arguments at compile time and passes lines of all levels to
 * one function that is no template.
 */
#pragma once

#include <fmt/format.h>

namespace nuvi::log {

// `Write` uses the value as an index into its table of levels, so the order of both must agree.
enum class Level { Debug, Info, Warn, Error };

/// Without `verbose` only errors reach the terminal.
void SetVerbose(bool verbose);
void Write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, format, fmt::make_format_args(args...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warn, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace nuvi::log
