#include "platform/core/log.h"

#define SPDLOG_COMPILED_LIB
#define SPDLOG_FMT_EXTERNAL 1  // As the packaged library is built.
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace nuvi::log {
namespace {

std::function<void(Level, std::string_view)> g_listener;

spdlog::logger& Terminal() {
    static const auto logger = [] {
        auto made = spdlog::stderr_color_mt("nuvi");
        made->set_pattern("%T.%e %^%l%$ %v");
        made->set_level(spdlog::level::err);
        return made;
    }();
    return *logger;
}

}  // namespace

void SetVerbose(bool verbose) { Terminal().set_level(verbose ? spdlog::level::debug : spdlog::level::err); }

void Listen(std::function<void(Level, std::string_view)> listener) { g_listener = std::move(listener); }

void Write(Level level, fmt::string_view format, fmt::format_args args) {
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    const std::string line = fmt::vformat(format, args);
    Terminal().log(kLevels[static_cast<int>(level)], line);
    if (g_listener) g_listener(level, line);
}

}  // namespace nuvi::log
