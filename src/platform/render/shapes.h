#pragma once

#include <optional>
#include <vector>

#include "platform/render/mesh.h"

namespace nuvi {

template <class T>
class Schema;

/// One coloured piece of a mesh, centred on `at`. Exactly one of the forms is given; the round ones stand on the y
/// axis.
struct Shape {
    static void Describe(Schema<Shape>& schema);

    Vec3 box;                 ///< Width, height, depth.
    float sphere = 0;         ///< Radius.
    Vec2 capsule;             ///< Radius, whole height.
    Vec2 cylinder;            ///< Radius, height.
    Vec2 cone;                ///< Radius, height.
    Vec2 torus;               ///< Radius of the circle, radius of the tube.
    Vec3 ring;                ///< Inner radius, outer radius, height.
    std::vector<Vec2> lathe;  ///< Radius and height along an outline, from the bottom up.
    Vec2 plane;               ///< Width and depth; it faces up.

    /// The radius of edges, as far as they have room.
    float round = 0.1f;
    /// The slice of a round form, in degrees of a turn about y, where 0 is along z.
    Vec2 arc{0, 360};
    /// In a whole turn.
    int segments = 28;
    Color color = kWhite;
    Vec3 at;
    Vec3 rotate;
    Vec3 scale{1, 1, 1};

    bool operator==(const Shape&) const = default;
};

/// One mesh of all the shapes. Throws if a shape has no form or several.
Mesh BuildMesh(std::span<const Shape> shapes);

}  // namespace nuvi
