#pragma once

#include <array>

#include "bake/picture/shorthand.h"

namespace nuvi::bake {

/// A rectangle of a drawing, in layout pixels with y down.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

/// One sprite of an art file, as plain SVG that needs nothing else.
struct Drawing {
    std::string name;
    Element body;
    /// What the body refers to, and no more.
    Definitions definitions;

    /// Without one, the box is that of the ink.
    std::optional<Box> box;
    /// "x y", "origin", or a place on the box such as "bottom".
    std::string pivot = "center";
    /// Page pixels for each layout pixel. Without one it follows from the size.
    std::optional<double> density;
    /// Nine-slice borders: left, bottom, right, top.
    std::array<double, 4> border{};
    /// Untrimmed, on a page of its own.
    bool texture = false;

    /// Changes whenever the baked picture would.
    std::string Fingerprint() const;
};

/// The sprites of the art file `source`, named from `name`. Includes are looked for under `artFolder`.
std::vector<Drawing> ReadDrawings(const Element& source, const std::string& name, const fs::path& artFolder,
                                  const PropLibrary& props);

/// The ids that the element's own attributes refer to.
std::vector<std::string> ReferencesOf(const Element& element);

/// Copies from `all` to `used` whatever the element and its children refer to, directly or not.
void CollectDefinitions(const Element& element, const Definitions& all, Definitions& used);

}  // namespace nuvi::bake
