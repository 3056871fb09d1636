#pragma once

#include <functional>

#include "bake/core/files.h"

namespace nuvi::bake {

/// Writes files into the empty folder it is given.
using Maker = std::function<void(const fs::path& folder)>;

/// Results of earlier bakes, by a hash of all they were made from. Several checkouts may use one cache at once:
/// an entry is made aside and appears whole, by a rename.
class Cache {
public:
    explicit Cache(fs::path root);

    /// "nuvi-bake" in the user's cache folder.
    static fs::path DefaultRoot();

    /// The folder of the entry for `inputs`, which `make` fills first if there is none.
    fs::path Get(std::string_view inputs, const Maker& make) const;

    /// Removes the entries that no bake has asked for in a long while.
    void Prune() const;

private:
    fs::path root_;
};

}  // namespace nuvi::bake
