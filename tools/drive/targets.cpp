/*
 * Turns a script's target, either a pair of screen fractions or the end of an object path, into a
 * screen point. Fractions are tried first and skip all lookup; a path goes through the scene
 * roots, then loses its inactive matches. A press must also be confirmed by the input's own
 * picking, while a destination takes the first candidate point unconfirmed. Failures are thrown
 * with the target's name in the message.
 */
#include "targets.h"

#include <cstdio>

#include "platform/input/pointer.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"

namespace nuvi::drive {
namespace {

std::optional<Vec2> ParseFractions(const std::string& target) {
    Vec2 point;
    char extra = 0;
    // The trailing %c catches leftovers: "0.5,0.5" converts two items and gives the screen's
    // centre, while "0.5,0.5x" converts three and is treated as a path.
    if (std::sscanf(target.c_str(), "%f,%f%c", &point.x, &point.y, &extra) != 2) return std::nullopt;
    return point * Screen::Size();
}

/// The touch points of the object and of what is below it, as far as they are on screen.
std::vector<Vec2> PointsOf(Object& root) {
    std::vector<Vec2> points;
    root.Visit([&](Object& object) {
        if (!object.IsActive()) return;
        for (PointerSurface* surface : Use<Input>().Surfaces()) {
            std::ranges::copy(surface->TouchPoints(object), std::back_inserter(points));
        }
    });
    // Surfaces may report points beyond the screen edge, so an empty result can mean off screen as
    // well as untouchable.
    std::erase_if(points, [](Vec2 point) { return !Rect{{}, Screen::Size()}.Contains(point); });
    return points;
}

std::vector<Ref<Object>> ShownObjects(const std::string& path) {
    std::vector<Ref<Object>> objects = FindObjects(path);
    std::erase_if(objects, [](const Ref<Object>& object) { return !object->IsActive(); });
    // FindObjects has already thrown if nothing matched, so an empty list here means that each
    // match is inactive.
    if (objects.empty()) throw std::runtime_error(path + " is hidden");
    return objects;
}

}  // namespace

std::vector<Ref<Object>> FindObjects(const std::string& path) {
    std::vector<Ref<Object>> objects;
    for (const Ref<Object>& root : Scenes::Roots()) {
        root->Visit([&](Object& object) {
            if (object.PathEndsWith(path)) objects.emplace_back(object);
        });
    }
    if (objects.empty()) throw std::runtime_error("there is no object " + path);
    return objects;
}

std::optional<Vec2> PressPoint(Object& object) {
    for (const Vec2& point : PointsOf(object)) {
        const Ref<Object> hit = Use<Input>().Pick(point);
        // The hit may be a child of the object or an ancestor that takes the press for it;
        // anything else is a cover, and the next point is tried.
        if (hit && (hit->IsWithin(object) || object.IsWithin(*hit))) return point;
    }
    return std::nullopt;
}

Vec2 PressPoint(const std::string& target) {
    if (const auto point = ParseFractions(target)) return *point;
    const std::vector<Ref<Object>> objects = ShownObjects(target);
    // With several matches the first reachable one wins; the fallback and the errors below look
    // only at the first match.
    for (const Ref<Object>& object : objects) {
        if (const auto point = PressPoint(*object)) return *point;
    }
    const std::vector<Vec2> points = PointsOf(*objects.front());
    if (points.empty()) {
        // A part of a picture, such as her cheek, is pressed where it lies, so long as nothing there takes the press.
        const Vec2 point = Camera::Main()->WorldToScreen(objects.front()->Position());
        if (!Rect{{}, Screen::Size()}.Contains(point)) throw std::runtime_error(target + " is off screen");
        const Ref<Object> cover = Use<Input>().Pick(point);
        if (!cover) return point;
        throw std::runtime_error(target + " is covered by " + cover->Path());
    }
    // Points exist but none reached the object, so the first is picked again just to name what
    // lies over it.
    const Ref<Object> cover = Use<Input>().Pick(points.front());
    throw std::runtime_error(target + (cover ? " is covered by " + cover->Path() : " takes no presses"));
}

Vec2 DestinationPoint(const std::string& target) {
    if (const auto point = ParseFractions(target)) return *point;
    Object& object = *ShownObjects(target).front();
    if (const std::vector<Vec2> points = PointsOf(object); !points.empty()) return points.front();
    const Vec2 point = Camera::Main()->WorldToScreen(object.Position());
    if (!Rect{{}, Screen::Size()}.Contains(point)) throw std::runtime_error(target + " is off screen");
    return point;
}

}  // namespace nuvi::drive
