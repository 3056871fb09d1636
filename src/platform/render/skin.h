#pragma once

#include <span>
#include <vector>

#include "platform/render/draw_list.h"

namespace nuvi {

/// A flat grid that bends at joints. Bone 0 stands at the origin; each further bone takes over from its parent
/// around the line that runs through its joint, across the way from the parent's.
class Skin {
public:
    struct Joint {
        Vec2 position;
        size_t parent = 0;  ///< An earlier bone.
        Vec2 reach{0};      ///< When given, the bone takes over only an ellipse of these radii around itself.
    };

    Skin() = default;
    /// `joints` are those of bones 1 and up. `softness` is the width of a bend, as a share of the way to its joint.
    Skin(Rect box, Rect place, glm::ivec2 cells, std::span<const Joint> joints, float softness);

    /// Moves the vertices; for each bone, `bones` leads from the skin at rest to the world.
    void Pose(std::span<const Mat4> bones);
    /// The indices of the cells for which `keep` holds of their rectangle of places.
    template <class Keep>
    std::vector<uint32_t> IndicesOfCells(Keep keep) const {
        std::vector<uint32_t> kept;
        for (size_t cell = 0; cell + kIndicesACell <= indices.size(); cell += kIndicesACell) {
            // A cell's first index is its top right corner, its last its bottom left.
            const Vec2 low = vertices[indices[cell + kIndicesACell - 1]].place, high = vertices[indices[cell]].place;
            if (keep(Rect{low, high})) kept.insert(kept.end(), &indices[cell], &indices[cell] + kIndicesACell);
        }
        return kept;
    }

    /// Their positions and places; the rest is the caller's to fill.
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

private:
    static constexpr size_t kIndicesACell = 6;

    std::vector<Vec2> rest_;
    std::vector<float> weights_;  ///< For each vertex, one for each bone.
};

}  // namespace nuvi
