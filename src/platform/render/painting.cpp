#include "platform/render/painting.h"

#include "platform/input/pointer.h"
#include "platform/render/camera.h"

namespace nuvi {
namespace {

/// In layout pixels; and the most in a frame, however far the finger jumps.
constexpr float kDabSpacing = 8;
constexpr int kMostDabs = 48;

}  // namespace

void PaintableTexture::Describe(Schema<PaintableTexture>& schema) {
    NUVI_FIELDS(schema, slot, size, mask);
    NUVI_OPERATIONS(schema, Clear);
}

Texture& PaintableTexture::GetTexture() {
    const Asset<Material>& material = Get<Surface>()->material;
    if (!material) throw std::logic_error("a surface needs a material to be painted");
    if (!material->GetTexture(slot)) {
        material->SetTexture(slot,
                             std::make_shared<Texture>(Bitmap(static_cast<int>(size.x), static_cast<int>(size.y))));
    }
    return *material->GetTexture(slot)->texture;
}

bool PaintableTexture::Paint(const Ray& ray, const Brush& brush) {
    const std::optional<SurfaceHit> hit = Get<Surface>()->Raycast(ray);
    return hit && Dab(GetTexture(), hit->uv, brush, mask.get());
}

bool PaintableTexture::Print(const Ray& ray, const Sprite& picture, float width) {
    const std::optional<SurfaceHit> hit = Get<Surface>()->Raycast(ray);
    return hit && nuvi::Print(GetTexture(), hit->uv, picture, width, mask.get());
}

void PaintableTexture::Clear() { std::ranges::fill(GetTexture().Edit().pixels, Rgba{}); }

void PaintSphere::Describe(Schema<PaintSphere>& schema) { NUVI_FIELDS(schema, color, erase, radius, targets); }

void PaintSphere::OnFrame() {
    if (!Pointer::Held() || Pointer::IsOverUi()) return;
    const Ref<Camera> camera = Camera::Main();
    const Vec2 way = Pointer::Delta();
    const int dabs = std::clamp(static_cast<int>(glm::length(way) / Screen::LayoutScale() / kDabSpacing), 1, kMostDabs);
    for (int dab = 0; dab < dabs; ++dab) {
        const Ray ray =
            camera->ScreenToRay(Pointer::Position() - way * (static_cast<float>(dab) / static_cast<float>(dabs)));
        for (const Ref<PaintableTexture>& target : targets) target->Paint(ray, {color, erase, radius});
    }
}

}  // namespace nuvi
