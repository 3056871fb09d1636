/*
 * Cuts a rectangle out of a sheet, bends it with the bones below its object, and draws it or tests
 * it against a ray. Building fixes the rest pose and the grid once; drawing and ray tests each
 * pose the grid anew, then write the texture coordinates that they need into the same vertices.
 * Drawing also narrows the cells to those that may show something, and keeps that choice until the
 * pictures or their coverage change.
 */
#include "platform/render/skinned_mesh.h"

namespace nuvi {
namespace {

constexpr float kCellPixels = 25;
/// How far from a cell a picture's pixels can reach into it: a texel of its smallest level, halved or not, and the
/// blending of its neighbours.
constexpr int kReachPixels = 16;

/// From a descendant's space into its ancestor's, whatever the scale above.
Mat4 Between(const Object& bone, const Object& root) {
    // Climbs from parent to parent until it meets `root`, which must therefore be above the bone.
    if (&bone == &root) return Mat4{1};
    Mat4 local = glm::mat4_cast(bone.LocalRotation());
    for (int axis = 0; axis < 3; ++axis) local[axis] *= bone.LocalScale()[axis];
    local[3] = Vec4{bone.LocalPosition(), 1};
    return Between(*bone.Parent(), root) * local;
}

}  // namespace

void SkinnedMesh::Describe(Schema<SkinnedMesh>& schema) {
    NUVI_FIELDS(schema, sprite, area, pivot, bones, softness, reach, color, material);
    DescribeRenderer(schema);
}

void SkinnedMesh::OnBuilt() {
    if (!sprite) throw ContentError("the SkinnedMesh of " + Owner().Path() + " has no sprite");
    // Turns a y counted from the top into one from the bottom. In a sheet 100 high, an area with y
    // 20 and height 40 spans 40 to 80.
    const auto fromTop = [&](float x, float y) { return Vec2{x, sprite->size.y - y}; };
    const Rect asked{fromTop(area.x, area.y + area.w), fromTop(area.x + area.z, area.y)};
    const Rect part = area == Vec4{0} ? sprite->trimmed : asked.Intersect(sprite->trimmed);
    const Vec2 origin = pivot ? fromTop(pivot->x, pivot->y) : sprite->pivot;

    std::vector<Skin::Joint> joints;
    for (const Ref<Object>& bone : bones) {
        if (!bone->IsWithin(Owner())) throw ContentError(bone->Path() + " is no bone below " + Owner().Path());
        const Mat4 rest = Between(*bone, Owner());
        // Finds the latest earlier bone that this one lies within, or 0 for the object itself.
        // Ancestors must thus be listed before their descendants.
        size_t parent = joints.size();
        while (parent > 0 && !bone->IsWithin(*bones[parent - 1])) --parent;
        joints.push_back({rest[3], parent, reach});
        toBone_.push_back(glm::inverse(rest));
    }
    // Without bones nothing bends and one cell will do; otherwise 110 pixels make 5 cells.
    const glm::ivec2 cells = bones.empty() ? Vec2{1} : glm::ceil(part.Size() / kCellPixels);
    skin_ = Skin({(part.min - origin) / sprite->pixelsPerUnit, (part.max - origin) / sprite->pixelsPerUnit},
                 {part.min / sprite->size, part.max / sprite->size}, cells, joints, softness);
}

void SkinnedMesh::Pose() {
    pose_.assign(1, Owner().WorldMatrix());
    // First from the object's rest space into the bone's, then to where the bone is now. A bone
    // that hasn't moved gives the object's own matrix.
    for (size_t i = 0; i < bones.size(); ++i) pose_.push_back(bones[i]->WorldMatrix() * toBone_[i]);
    skin_.Pose(pose_);
}

void SkinnedMesh::Draw(DrawList& list) {
    Pose();
    const Rgba tint = ToRgba(color);
    for (Vertex& vertex : skin_.vertices) {
        vertex.uv = sprite->TextureCoordinate(vertex.place * sprite->size);
        vertex.color = tint;
    }
    list.figure = true;
    list.AddTriangles({sprite->texture.get(), material.get()}, skin_.vertices, ShownIndices());
    list.figure = false;
}

std::span<const uint32_t> SkinnedMesh::ShownIndices() {
    std::vector<std::shared_ptr<const Sprite>> drawing{sprite};
    if (material) {
        const Shader& shader = material->GetShader();
        const uint32_t read = material->ReadSlots();
        for (size_t slot = 0; slot < shader.slots.size(); ++slot) {
            const bool atop = slot < shader.slotsAtop.size() && shader.slotsAtop[slot];
            if ((read >> slot & 1) && !atop) drawing.push_back(material->Slots()[slot]);
        }
    }
    // One picture without known coverage is enough to show all cells, and the memory is cleared so
    // that the next full check starts afresh.
    if (std::ranges::any_of(drawing, [](const auto& picture) { return !picture->texture->Covered(); })) {
        shownFor_.clear();
        return skin_.indices;
    }
    // Two pointers of which neither is ordered before the other share an owner, which also holds
    // for one that has expired.
    const bool sameAsBefore = std::ranges::equal(shownFor_, drawing, [](const auto& before, const auto& now) {
        return !before.first.owner_before(now) && !now.owner_before(before.first) &&
               before.second == now->texture->Covered();
    });
    if (sameAsBefore) return shown_;

    shown_ = skin_.IndicesOfCells([&drawing](Rect place) {
        return std::ranges::any_of(drawing, [place](const std::shared_ptr<const Sprite>& picture) {
            const Rect area{picture->TextureCoordinate(place.min * picture->size),
                            picture->TextureCoordinate(place.max * picture->size)};
            return picture->texture->Covered()->Any(area.Intersect(picture->uv), kReachPixels);
        });
    });
    shownFor_.clear();
    for (const auto& picture : drawing) shownFor_.emplace_back(picture, picture->texture->Covered());
    return shown_;
}

std::optional<SurfaceHit> SkinnedMesh::Raycast(const Ray& ray) {
    Pose();
    // The plain place stands in for the texture coordinate here, so that the hit can be looked up
    // in the sheet; drawing overwrites it again.
    for (Vertex& vertex : skin_.vertices) vertex.uv = vertex.place;
    const auto hit = RaycastTriangles(ray, skin_.vertices, skin_.indices);
    return hit && sprite->Sample(hit->uv).a > 0 ? hit : std::nullopt;
}

}  // namespace nuvi
