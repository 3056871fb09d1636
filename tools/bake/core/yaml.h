/*
 * Loads YAML and reports positions in it as a Place, adding one because yaml-cpp counts lines from
 * zero.
 */
#pragma once

#include <yaml-cpp/yaml.h>

#include "bake/core/files.h"
#include "bake/core/text.h"

namespace nuvi::bake {

inline YAML::Node ParseYaml(const fs::path& file) {
    try {
        return YAML::Load(ReadFile(file));
    } catch (const YAML::Exception& error) {
        Place{file.string(), error.mark.line + 1}.Fail(error.msg);
    }
}

inline Place PlaceOf(const YAML::Node& node, const fs::path& file) { return {file.string(), node.Mark().line + 1}; }

}  // namespace nuvi::bake
