#pragma once

#include "bake/core/text.h"
#include "bake/sound/signal.h"

namespace nuvi::bake {

/// One tune of an ABC file.
struct Score {
    std::string name;
    Place place;
    /// Plain ABC.
    std::string abc;
    bool loop = false;

    /// Each tune begins at its `T:` line; what stands before the first is shared by all.
    static std::vector<Score> ReadAll(const fs::path& file);
    /// Played with the sound font. Whatever abc2midi objects to, such as a short bar, is an error.
    Signal Render() const;
};

}  // namespace nuvi::bake
