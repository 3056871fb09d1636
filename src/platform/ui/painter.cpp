/*
 * Draws one canvas depth first: an element's picture, text and guest, then its children over them,
 * later siblings on top. The draw list carries tint, mask and clip as shared state, which Paint
 * changes for a subtree and puts back after it. Squeezes and shakes travel down as a world matrix
 * instead, so no transform is touched.
 */
#include "platform/ui/painter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/clip.h"
#include "platform/ui/element.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/refusal.h"
#include "platform/ui/text.h"

namespace nuvi {
namespace {

const Color kDimmed{0.9f, 0.87f, 0.95f, 0.55f};

// Works from right to left: the point goes to the origin, the scale is applied, and the point
// returns, so it alone stays where it is.
Mat4 ScaleAbout(Vec3 point, float scale) {
    return glm::translate(glm::scale(glm::translate(Mat4(1), point), Vec3(scale)), -point);
}

/// `squeeze` is what the buttons around the element do to the world while they are pressed.
void Paint(DrawList& list, const Element& element, const Rect& area, const Mat4* squeeze) {
    const Color outerTint = list.tint;
    if (element.group) {
        // Leaves before the tint or a clip is changed, so there is nothing to put back.
        if (element.group->alpha <= 0) return;
        list.tint.a *= Clamp01(element.group->alpha);
    }
    // Declared out here because `squeeze` may point to it until the children are painted.
    Mat4 ownSqueeze;
    if (const Button* button = element.button) {
        if (!button->interactable && button->dims) list.tint *= kDimmed;
        if (button->DrawnScale() != 1) {
            ownSqueeze = ScaleAbout(element.object.ToWorld({area.Center(), 0}), button->DrawnScale());
            // The outer matrix stands on the left and so acts last, on what this button has
            // already squeezed.
            if (squeeze) ownSqueeze = *squeeze * ownSqueeze;
            squeeze = &ownSqueeze;
        }
    }
    Mat4 ownShake;
    if (const float shift = RefusalShift(element.object); shift != 0) {
        // The difference of two world points turns the shift with the object: 0.1 of a width of
        // 200 is 20 of its own units, along its own x axis.
        const Vec3 aside = element.object.ToWorld({area.Center() + Vec2{shift * area.Size().x, 0}, 0}) -
                           element.object.ToWorld({area.Center(), 0});
        ownShake = glm::translate(Mat4(1), aside);
        if (squeeze) ownShake = *squeeze * ownShake;
        squeeze = &ownShake;
    }

    const Mat4 world = squeeze ? *squeeze * element.object.WorldMatrix() : element.object.WorldMatrix();
    list.source = &element.object;
    if (element.image) element.image->Draw(list, area, world);
    if (element.text) {
        if (element.arrangement || (element.image && element.image->HasPicture())) element.text->LayOut(area.Size());
        element.text->Draw(list, area, world);
    }
    if (element.guest) element.guest->Draw(list);

    const DrawMask* outerMask = list.mask;
    const bool clips = element.clip || element.scroll;
    if (clips) list.PushClip(area, world);
    if (element.clip && element.clip->shape) list.mask = element.clip->Mask(area, world);
    for (const Ref<Object>& object : element.object.Children()) {
        if (!object->ActiveSelf()) continue;
        const Element child(*object);
        if (!child.canvas) Paint(list, child, child.Area(element.RoomFor(child, area)), squeeze);
    }
    if (clips) list.PopClip();
    list.mask = outerMask;
    list.tint = outerTint;
}

}  // namespace

void PaintCanvas(DrawList& list, Object& root) {
    const Color outerTint = list.tint;
    // Paint starts at the root and cannot meet the groups above it. The root's own group is left
    // to Paint, or its alpha would count twice.
    for (Ref<Object> above = root.Parent(); above; above = above->Parent()) {
        if (const CanvasGroup* group = Element(*above).group) list.tint.a *= Clamp01(group->alpha);
    }
    Paint(list, Element(root), AreaOf(root), nullptr);
    list.tint = outerTint;
}

}  // namespace nuvi
