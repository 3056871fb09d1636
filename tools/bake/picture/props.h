#pragma once

#include "bake/core/cache.h"

namespace nuvi::bake {

/// The library of ready-made small pictures. Its one large file is split up in the cache at first use.
class PropLibrary {
public:
    /// The side of the square, around the origin, that a prop's markup fills.
    static constexpr double kSize = 32;

    explicit PropLibrary(const Cache& cache) : cache_(cache) {}

    /// Plain SVG. Throws, with the nearest names, if there is no such prop.
    std::string Markup(const std::string& name) const;

    /// The names that contain `word`, without the skin tones of hands and people.
    std::vector<std::string> Search(const std::string& word) const;

private:
    fs::path Folder() const;

    const Cache& cache_;
};

}  // namespace nuvi::bake
