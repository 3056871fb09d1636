/*
 * Paints into a texture that is made when first needed and kept in the surface's material. A ray
 * is cast at the surface, and the uv where it hits places a dab or a print on the texture.
 * Following a finger repeats this along its way, within a budget for each frame.
 */
#include "platform/render/painting.h"

#include "platform/input/pointer.h"
#include "platform/render/camera.h"

namespace nuvi {
namespace {

/// In layout pixels; and the most in a frame, however far the finger jumps.
constexpr float kDabSpacing = 8;
constexpr int kMostDabs = 48;
/// The most texture pixels that the dabs of one frame may cover together.
constexpr float kPixelsAFrame = 120000;

}  // namespace

void PaintableTexture::Describe(Schema<PaintableTexture>& schema) {
    NUVI_FIELDS(schema, slot, size, seenSize, mask);
    NUVI_OPERATIONS(schema, Clear);
}

Texture& PaintableTexture::GetTexture() {
    const Asset<Material>& material = Get<Surface>()->material;
    if (!material) throw std::logic_error("a surface needs a material to be painted");
    if (!material->GetTexture(slot)) TakeAsTexture(TakeBlank());
    return *material->GetTexture(slot)->texture;
}

void PaintableTexture::MakeBlankAside() {
    const Asset<Material>& material = Get<Surface>()->material;
    // A blank still waiting is not replaced, since letting go of such a future would wait for its
    // thread.
    if (!material || material->GetTexture(slot) || blank_.valid()) return;
    blankSlot_ = slot;
    // The size is copied into the task, so the thread touches nothing of this component.
    blank_ = std::async(std::launch::async, [side = glm::ivec2(size)] { return Bitmap(side.x, side.y); });
}

Bitmap PaintableTexture::TakeBlank() {
    const glm::ivec2 side(size);
    if (blank_.valid()) {
        // `get` waits for the thread if need be and empties the future, so a blank serves once;
        // one that no longer fits is dropped.
        Bitmap made = blank_.get();
        if (blankSlot_ == slot && made.width == side.x && made.height == side.y) return made;
    }
    return Bitmap(side.x, side.y);
}

void PaintableTexture::SetPixels(Bitmap pixels) {
    const Asset<Material>& material = Get<Surface>()->material;
    // A large blank bitmap takes a while to make, so one made elsewhere is not made twice.
    if (material && !material->GetTexture(slot)) return TakeAsTexture(std::move(pixels));
    // Without a material, `GetTexture` throws here.
    GetTexture().SetPixels(std::move(pixels));
}

void PaintableTexture::TakeAsTexture(Bitmap pixels) {
    auto texture = std::make_shared<Texture>(std::move(pixels));
    texture->seenSize = seenSize;
    Get<Surface>()->material->SetTexture(slot, std::move(texture));
}

bool PaintableTexture::Paint(const Ray& ray, const Brush& brush) {
    const std::optional<SurfaceHit> hit = Get<Surface>()->Raycast(ray);
    return hit && Dab(GetTexture(), hit->uv, brush, mask.get());
}

bool PaintableTexture::Print(const Ray& ray, const Sprite& picture, float width) {
    const std::optional<SurfaceHit> hit = Get<Surface>()->Raycast(ray);
    return hit && nuvi::Print(GetTexture(), hit->uv, picture, width, mask.get());
}

bool PaintableTexture::PaintAlongFinger(const Camera& camera, const Brush& brush) {
    const float radius = std::max(brush.radius * GetTexture().Size().x, 1.0f);
    // A brush of 0.03 on a texture 2048 wide has a radius of 61 pixels and covers about 11,900, so
    // 10 dabs fit in the frame. The floor of one lets even a huge brush paint.
    const int affordable = std::max(static_cast<int>(kPixelsAFrame / (glm::pi<float>() * radius * radius)), 1);
    const Vec2 way = Pointer::Delta();
    const int wanted = static_cast<int>(glm::length(way) / Screen::LayoutScale() / kDabSpacing);
    // A finger that rests still gives one dab.
    const int dabs = std::clamp(wanted, 1, std::min(kMostDabs, affordable));
    bool landed = false;
    for (int dab = 0; dab < dabs; ++dab) {
        // The dabs run back from the finger and stop one step short of where it was a frame ago:
        // four of them lie 0, 1/4, 1/2 and 3/4 of the way back.
        const Vec2 point = Pointer::Position() - way * (static_cast<float>(dab) / static_cast<float>(dabs));
        landed |= Paint(camera.ScreenToRay(point), brush);
    }
    return landed;
}

// Makes the texture first if there is none yet.
void PaintableTexture::Clear() { std::ranges::fill(GetTexture().Edit().pixels, Rgba{}); }

void PaintSphere::Describe(Schema<PaintSphere>& schema) { NUVI_FIELDS(schema, color, erase, radius, targets); }

void PaintSphere::OnFrame() {
    if (!Pointer::Held() || Pointer::IsOverUi()) return;
    for (const Ref<PaintableTexture>& target : targets)
        target->PaintAlongFinger(*Camera::Main(), {color, erase, radius});
}

}  // namespace nuvi
