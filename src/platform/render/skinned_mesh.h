#pragma once

#include "platform/render/skin.h"
#include "platform/render/surface.h"

namespace nuvi {

/// One part of a cut-out figure: a rectangle of a sheet that moves with its object and bends with further bones.
/// The material's slots are sheets of the same layout.
class SkinnedMesh : public Surface {
public:
    static void Describe(Schema<SkinnedMesh>& schema);

    Asset<Sprite> sprite;
    /// x, y, width and height in the sheet, in pixels from its top left; zero is all of it.
    Vec4 area;
    /// The point of the sheet, counted likewise, that lies on the object; by default the sprite's pivot.
    std::optional<Vec2> pivot;
    /// Objects below this one. Each takes the part over beyond its own position, as it stands when it is built.
    std::vector<Ref<Object>> bones;
    /// The width of a bend, as a share of the way to its bone.
    float softness = 0.8f;
    /// When given, each bone moves only an ellipse of these radii around itself, as a face slides across a head.
    Vec2 reach{0};

    void OnBuilt() override;
    void Draw(DrawList& list) override;
    /// Only where the sheet is not clear.
    std::optional<SurfaceHit> Raycast(const Ray& ray) override;

private:
    void Pose();
    /// The cells that may show something: those near a pixel of the sheet, or of a slot's picture that may show
    /// where the sheet is clear. All of them until each of those pictures has been read.
    std::span<const uint32_t> ShownIndices();

    Skin skin_;
    /// For each bone, from the object's space at rest into the bone's own.
    std::vector<Mat4> toBone_;
    std::vector<Mat4> pose_;
    std::vector<uint32_t> shown_;
    /// The pictures that `shown_` was found for, with where each has pixels. A weak pointer tells one that has gone
    /// from another made at its address.
    std::vector<std::pair<std::weak_ptr<const Sprite>, const Coverage*>> shownFor_;
};

}  // namespace nuvi
