#include "platform/render/brush.h"

namespace nuvi {

bool Dab(Texture& texture, Vec2 uv, const Brush& brush, const Sprite* mask, Rect area) {
    const Vec2 size = texture.Size(), center = uv * size;
    const float radius = std::max(brush.radius * size.x, 1.0f);
    const float fade = std::max(radius * (1 - brush.hardness), 1.0f);
    area = area.Intersect({{0, 0}, {1, 1}});
    const Rect reach = Rect{center - radius, center + radius}.Intersect({area.min * size, area.max * size});
    if (reach.Empty()) return false;
    const glm::ivec2 low = glm::floor(reach.min), high = glm::ceil(reach.max);

    Bitmap& bitmap = texture.Edit({low.x, low.y, high.x - low.x, high.y - low.y});
    const Vec4 goal = brush.erase ? Vec4(0) : Vec4(Vec3(brush.color) * brush.color.a, brush.color.a);
    bool landed = false;
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            const Vec2 point(x + 0.5f, y + 0.5f);
            float strength = glm::smoothstep(0.0f, fade, radius - glm::distance(point, center)) * brush.flow;
            if (strength <= 0) continue;
            // The mask also bounds what builds up, so its soft edge stays soft under any number of dabs.
            const float allowed = mask ? mask->Sample(point / size).a / 255.0f : 1;
            if (allowed <= 0) continue;
            const Color old = ToColor(bitmap.At(x, y));
            const Vec4 mixed = Lerp(Vec4(Vec3(old) * old.a, old.a), goal * allowed, strength * allowed);
            constexpr float kFaintest = 2.0f / 255;
            const bool gone = mixed.a <= 0 || (brush.erase && mixed.a < kFaintest);
            bitmap.At(x, y) = gone ? Rgba{} : ToRgba({Vec3(mixed) / mixed.a, mixed.a});
            landed = true;
        }
    }
    return landed;
}

}  // namespace nuvi
