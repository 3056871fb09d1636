#pragma once

#include <fmt/format.h>

#include <source_location>
#include <string>

#include "platform/core/node.h"

namespace nuvi {

struct ReadContext;

/// The name of an animation state that is asked for, with the place that asked: the file and line of the code, or
/// of the content, so that a state that nothing has is an error that says where it was written.
struct StateName {
    StateName() = default;
    StateName(const char* name, std::source_location where = std::source_location::current())
        : StateName(std::string(name), where) {}
    StateName(std::string name, std::source_location where = std::source_location::current())
        : name(std::move(name)), place(fmt::format("{}:{}", WithinSources(where.file_name()), where.line())) {}

    void ReadFrom(const Node& node, const ReadContext&) {
        name = node.Text();
        place = node.Where();
    }

    std::string name;
    std::string place;

private:
    /// "src/house/…" rather than the whole path of the build's machine.
    static std::string_view WithinSources(std::string_view file) {
        const size_t at = file.rfind("/src/");
        return at == std::string_view::npos ? file : file.substr(at + 1);
    }
};

}  // namespace nuvi
