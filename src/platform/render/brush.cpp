/*
 * Paints into a texture's bitmap, either a soft round dab or a printed sprite. Both turn texture
 * coordinates into pixels, clip their reach, ask the texture to edit just that rectangle, and
 * blend pixel by pixel at pixel centres under the mask's alpha. The result tells whether a pixel
 * was written, even if its value came out the same.
 */
#include "platform/render/brush.h"

namespace nuvi {

bool Dab(Texture& texture, Vec2 uv, const Brush& brush, const Sprite* mask, Rect area) {
    const Vec2 size = texture.Size(), center = uv * size;
    // The width sets the radius in both directions, so the dab stays round on a texture that is
    // not square. With a width of 1000 and the default brush, the radius is 30, the fade 18 and
    // the core 12.
    const float radius = std::max(brush.radius * size.x, 1.0f);
    const float fade = std::max(radius * (1 - brush.hardness), 1.0f);
    area = area.Intersect({{0, 0}, {1, 1}});
    const Rect reach = Rect{center - radius, center + radius}.Intersect({area.min * size, area.max * size});
    if (reach.Empty()) return false;
    const glm::ivec2 low = glm::floor(reach.min), high = glm::ceil(reach.max);

    Bitmap& bitmap = texture.Edit({low.x, low.y, high.x - low.x, high.y - low.y});
    // Colour multiplied by alpha; when erasing, the goal is all zero, so the same blend fades the
    // pixel out.
    const Vec4 goal = brush.erase ? Vec4(0) : Vec4(Vec3(brush.color) * brush.color.a, brush.color.a);
    // Inside this radius the dab has its full strength, and no distance need be taken.
    const float core = std::max(radius - fade, 0.0f);
    bool landed = false;
    for (int y = low.y; y < high.y; ++y) {
        // Only the span of this row that lies inside the circle.
        const float rise = y + 0.5f - center.y;
        // Half the chord at this row's height; the max keeps rows just outside the circle from a
        // negative root.
        const float halfWidth = std::sqrt(std::max(radius * radius - rise * rise, 0.0f));
        const int first = std::max(low.x, static_cast<int>(std::floor(center.x - halfWidth)));
        const int last = std::min(high.x, static_cast<int>(std::ceil(center.x + halfWidth)));
        for (int x = first; x < last; ++x) {
            const Vec2 point(x + 0.5f, y + 0.5f);
            const Vec2 off = point - center;
            const float squared = glm::dot(off, off);
            const float strength =
                (squared <= core * core ? 1 : glm::smoothstep(0.0f, fade, radius - std::sqrt(squared))) * brush.flow;
            if (strength <= 0) continue;
            // The mask also bounds what builds up, so its soft edge stays soft under any number of dabs.
            const float allowed = mask ? mask->Sample(point / size).a / 255.0f : 1;
            if (allowed <= 0) continue;
            Rgba& pixel = bitmap.At(x, y);
            const Color old = ToColor(pixel);
            // Blending multiplied colours keeps the hidden colour of clear pixels out of the mix.
            // With opaque paint, a mask of 0.5 and a strength of 0.5, alpha goes from 0 to 0.125,
            // then 0.219, and nears 0.5 without passing it.
            const Vec4 mixed = Lerp(Vec4(Vec3(old) * old.a, old.a), goal * allowed, strength * allowed);
            constexpr float kFaintest = 2.0f / 255;
            // Erasing in small steps would stall on rounding: alpha 2 at strength 0.2 becomes 1.6
            // and rounds back to 2, so such faint pixels are cleared. The test for zero also
            // guards the division below.
            const bool gone = mixed.a <= 0 || (brush.erase && mixed.a < kFaintest);
            pixel = gone ? Rgba{} : ToRgba({Vec3(mixed) / mixed.a, mixed.a});
            landed = true;
        }
    }
    return landed;
}

bool Print(Texture& texture, Vec2 uv, const Sprite& picture, float width, const Sprite* mask) {
    const Vec2 size = texture.Size();
    // The height follows the sprite's proportions: a width of 0.25 on 1000 pixels with a 2 by 1
    // picture gives 250 by 125.
    const Vec2 extent = Vec2{width * size.x, width * size.x * picture.size.y / picture.size.x};
    const Vec2 corner = uv * size - extent / 2.0f;
    const Rect reach = Rect{corner, corner + extent}.Intersect({{0, 0}, size});
    if (reach.Empty()) return false;
    const glm::ivec2 low = glm::floor(reach.min), high = glm::ceil(reach.max);

    Bitmap& bitmap = texture.Edit({low.x, low.y, high.x - low.x, high.y - low.y});
    bool landed = false;
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            const Vec2 point(x + 0.5f, y + 0.5f);
            const Color ink = ToColor(picture.Sample((point - corner) / extent));
            const float allowed = mask ? mask->Sample(point / size).a / 255.0f : 1;
            const float cover = ink.a * allowed;
            if (cover <= 0) continue;
            // The picture goes over what is there.
            Rgba& pixel = bitmap.At(x, y);
            const Color old = ToColor(pixel);
            // Cover of 0.5 over an old alpha of 0.5 gives 0.75. Cover is above 0 here, so alpha is
            // too, and the division below holds.
            const float alpha = cover + old.a * (1 - cover);
            const Vec3 mixed = (Vec3(ink) * cover + Vec3(old) * old.a * (1 - cover)) / alpha;
            pixel = ToRgba({mixed, alpha});
            landed = true;
        }
    }
    return landed;
}

}  // namespace nuvi
