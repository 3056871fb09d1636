/*
 * Lays a grid over a rectangle, gives each of its points a weight for each bone, and later moves
 * the points by the weighted sum of the bones' matrices. Rest points, weights and vertices keep
 * one common order, which posing relies on.
 */
#include "platform/render/skin.h"

namespace nuvi {
namespace {

/// How much of a point the joint's bone takes from its parent, which stands at `from`.
float Share(Vec2 point, const Skin::Joint& joint, Vec2 from, float softness) {
    if (joint.reach != Vec2{0})
        return 1 - glm::smoothstep(0.4f, 1.0f, glm::length((point - joint.position) / joint.reach));
    const Vec2 way = joint.position - from;
    // Dividing by this measures the distance past the joint in bend widths: with a softness of 0.8
    // the change runs from 0.4 of the way before the joint to 0.4 beyond it.
    const float bend = glm::dot(way, way) * std::max(softness, 0.01f);
    return bend > 0 ? glm::smoothstep(-0.5f, 0.5f, glm::dot(point - joint.position, way) / bend) : 1;
}

void Weigh(Vec2 point, std::span<const Skin::Joint> joints, float softness, std::span<float> weights) {
    weights[0] = 1;
    for (size_t bone = 1; const Skin::Joint& joint : joints) {
        const Vec2 from = joint.parent == 0 ? Vec2() : joints[joint.parent - 1].position;
        // Splits the parent's weight, so the sum stays 1; the parent's must be set already.
        weights[bone] = weights[joint.parent] * Share(point, joint, from, softness);
        weights[joint.parent] -= weights[bone++];
    }
}

}  // namespace

Skin::Skin(Rect box, Rect place, glm::ivec2 cells, std::span<const Joint> joints, float softness) {
    const size_t bones = joints.size() + 1;
    const uint32_t stride = cells.x + 1;
    for (int y = 0; y <= cells.y; ++y) {
        for (int x = 0; x <= cells.x; ++x) {
            const Vec2 fraction = Vec2(x, y) / Vec2(cells);
            const uint32_t here = vertices.size();
            rest_.push_back(box.min + fraction * box.Size());
            vertices.push_back({.place = place.min + fraction * place.Size()});
            weights_.resize(weights_.size() + bones);
            Weigh(rest_.back(), joints, softness, std::span(weights_).last(bones));
            if (x == 0 || y == 0) continue;
            indices.insert(indices.end(), {here, here - stride, here - 1, here - 1, here - stride, here - stride - 1});
        }
    }
}

void Skin::Pose(std::span<const Mat4> bones) {
    const float* weight = weights_.data();
    for (size_t i = 0; i < rest_.size(); ++i) {
        Vec4 sum;
        // The third column is left out because z is 0 at rest. `bones` must include bone 0.
        for (const Mat4& bone : bones) sum += (bone[0] * rest_[i].x + bone[1] * rest_[i].y + bone[3]) * *weight++;
        vertices[i].position = sum;
    }
}

}  // namespace nuvi
