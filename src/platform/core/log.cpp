#include "platform/core/log.h"

#define SPDLOG_COMPILED_LIB
#define SPDLOG_FMT_EXTERNAL 1  // As the packaged library is built.
#include <spdlog/sinks/dup_filter_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace nuvi::log {
namespace {

spdlog::logger& Terminal() {
    static const auto logger = [] {
        // A line said again and again, such as a save that keeps failing, is written once a minute and counted.
        constexpr std::chrono::minutes kQuietRepeats{1};
        auto sink = std::make_shared<spdlog::sinks::dup_filter_sink_mt>(kQuietRepeats);
        sink->add_sink(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        auto made = std::make_shared<spdlog::logger>("nuvi", std::move(sink));
        made->set_pattern("%T.%e %^%l%$ %v");
        made->set_level(spdlog::level::err);
        return made;
    }();
    return *logger;
}

}  // namespace

void SetVerbose(bool verbose) { Terminal().set_level(verbose ? spdlog::level::debug : spdlog::level::err); }

void Write(Level level, fmt::string_view format, fmt::format_args args) {
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    const std::string line = fmt::vformat(format, args);
    Terminal().log(kLevels[static_cast<int>(level)], line);
}

}  // namespace nuvi::log
