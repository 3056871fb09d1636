/*
 * Finds the object under a screen point, and screen points at which an object may be pressed.
 * `Pick` sends a ray from each screen camera in turn through the colliders, and a `FrontCollider`
 * keeps the best hit; the first camera with a hit settles it. `TouchPoints` goes the other way,
 * from a collider's bounds to the screen.
 */
#include "platform/physics/collider_surface.h"

#include "platform/render/camera.h"
#include "platform/scene/type_info.h"

namespace nuvi {
namespace {

constexpr float kEquallyNear = 1e-4f;
/// Where a collider is tried, as parts of its bounds from their centre.
constexpr float kTries[] = {0, -0.2f, 0.2f, -0.4f, 0.4f};

std::vector<Ref<Camera>> ScreenCameras() {
    std::vector<Ref<Camera>> cameras = Camera::All();
    // A camera with a target draws into that and not to the screen, so it takes no presses.
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return camera->target != nullptr; });
    std::ranges::reverse(cameras);
    return cameras;
}

std::optional<float> DistanceTo(Collider& collider, const Ray& ray) {
    if (collider.GetSpace() == Space::Solid) {
        const std::optional<RayHit> hit = collider.Raycast(ray);
        return hit ? std::optional{hit->distance} : std::nullopt;
    }
    if (ray.direction.z == 0) return std::nullopt;
    // A flat collider's hulls lie at z = 0, so the ray is met with the plane at its object's own
    // z. From z = 10 with direction z = -1, an object at z = 2 is 8 away. A negative distance lies
    // behind the ray's start.
    const float distance = (collider.Owner().Position().z - ray.origin.z) / ray.direction.z;
    return distance >= 0 && collider.Contains(ray.At(distance)) ? std::optional{distance} : std::nullopt;
}

}  // namespace

void FrontCollider::Offer(Collider& other, float otherDistance) {
    // The size is negated so that, at equal priority, the smaller collider ranks higher.
    const auto rank = [](const Collider& one) { return std::pair{one.priority, -glm::length(one.Bounds().Size())}; };
    const bool tie = collider && std::abs(otherDistance - distance) <= kEquallyNear;
    // Within the tolerance only rank counts: 5.00005 can replace 5 by a higher priority. On equal
    // rank the earlier offer stays.
    if (!collider || (tie ? rank(other) > rank(*collider) : otherDistance < distance)) *this = {&other, otherDistance};
}

Ref<Object> ColliderSurface::Pick(Vec2 point) {
    for (const Ref<Camera>& camera : ScreenCameras()) {
        const Ray ray = camera->ScreenToRay(point);
        FrontCollider front;
        for (Collider* collider : colliders_) {
            if (!collider->touchable || !camera->Sees(collider->Owner())) continue;
            if (const std::optional<float> distance = DistanceTo(*collider, ray)) front.Offer(*collider, *distance);
        }
        if (front.collider) return front.collider->Owner();
    }
    return {};
}

std::vector<Vec2> ColliderSurface::TouchPoints(const Object& object) {
    std::vector<Vec2> points;
    for (const Collider* collider : colliders_) {
        if (&collider->Owner() != &object || !collider->touchable || collider->Hulls().empty()) continue;
        Vec3 center = collider->Bounds().Center();
        // Puts back the object's depth, which the flat bounds lack; a perspective camera would
        // otherwise project to the wrong place.
        if (collider->GetSpace() == Space::Flat) center.z = object.Position().z;
        for (const Ref<Camera>& camera : ScreenCameras()) {
            if (!camera->Sees(object)) continue;
            for (const float x : kTries) {
                for (const float y : kTries) {
                    // Gives 25 points for each collider and camera, the centre first. On bounds 10
                    // wide they lie 0, 2 and 4 to either side.
                    points.emplace_back(camera->WorldToScreen(center + collider->Bounds().Size() * Vec3{x, y, 0}));
                }
            }
        }
    }
    return points;
}

std::vector<Ref<Object>> ColliderSurface::Targets() {
    std::vector<Ref<Object>> targets;
    for (const Collider* collider : colliders_) {
        const bool reacts = std::ranges::any_of(collider->Owner().Components(), [](const auto& component) {
            return component->IsLive() && component->Type().takesPointer;
        });
        if (reacts && collider->touchable) targets.emplace_back(collider->Owner());
    }
    return targets;
}

}  // namespace nuvi
