#pragma once

#include "bake/picture/sprite.h"

namespace nuvi::bake {

/// Packs the sprites onto pages under `folder`/pages and lists them in `folder`/sprites.tsv.
void WriteAtlas(const std::vector<Sprite>& sprites, const fs::path& folder);

/// The sprites of a baked folder whose names start with one of the prefixes, cut out of their pages.
std::vector<Sprite> ReadAtlas(const fs::path& folder, const std::vector<std::string>& prefixes);

}  // namespace nuvi::bake
