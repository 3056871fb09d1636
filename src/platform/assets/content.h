#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "platform/core/node.h"

namespace nuvi {

/// The game's read-only files, by their path within the run's content folders.
class Content {
public:
    static std::optional<std::filesystem::path> Find(std::string_view path);
    /// Throws when there is no such file.
    static std::filesystem::path Require(std::string_view path);
    /// The paths of the files below `folder` that end in `extension`, sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

    /// A YAML file with its repeats unrolled. Each file is parsed once a run.
    static Node Yaml(const std::string& path);
    /// As it was written, for a file that takes parameters.
    static Node RawYaml(const std::string& path);
    /// config.yaml, with the run's own config file laid over it.
    static Node Config();

    /// Notes a check of something that is only loaded when needed. It is dropped, except during `CheckDeeply`.
    static void CheckLater(std::function<void()> check);
    /// Runs `load`, then all the checks that it, and they in turn, noted.
    static void CheckDeeply(const std::function<void()>& load);
};

}  // namespace nuvi
