/*
 * Builds setters that change one coordinate of an object's position or scale and leave the other
 * two as they are, all from one template.
 */
#pragma once

#include "platform/scene/object.h"

// Setters of one axis. In a canvas, the local position is the anchored one.
namespace nuvi::TransformExtension {

// The getter and setter are template arguments, so each combination becomes a plain function.
// kAxis is 0 for x, 1 for y and 2 for z.
template <int kAxis, auto kGet, void (Object::*kSet)(Vec3)>
void SetAxis(Object& object, float value) {
    // The whole vector is read and written back: with (1, 2, 3), axis 0 and value 5, the object
    // gets (5, 2, 3).
    Vec3 all = (object.*kGet)();
    all[kAxis] = value;
    (object.*kSet)(all);
}

inline constexpr auto SetPosX = SetAxis<0, &Object::Position, &Object::SetPosition>;
inline constexpr auto SetPosY = SetAxis<1, &Object::Position, &Object::SetPosition>;
inline constexpr auto SetPosZ = SetAxis<2, &Object::Position, &Object::SetPosition>;
inline constexpr auto SetLocalPosX = SetAxis<0, &Object::LocalPosition, &Object::SetLocalPosition>;
inline constexpr auto SetLocalPosY = SetAxis<1, &Object::LocalPosition, &Object::SetLocalPosition>;
inline constexpr auto SetLocalPosZ = SetAxis<2, &Object::LocalPosition, &Object::SetLocalPosition>;
inline constexpr auto SetAnchoredPosX = SetLocalPosX;
inline constexpr auto SetAnchoredPosY = SetLocalPosY;
inline constexpr auto SetLocalScaleX = SetAxis<0, &Object::LocalScale, &Object::SetLocalScale>;
inline constexpr auto SetLocalScaleY = SetAxis<1, &Object::LocalScale, &Object::SetLocalScale>;
inline constexpr auto SetLocalScaleZ = SetAxis<2, &Object::LocalScale, &Object::SetLocalScale>;

}  // namespace nuvi::TransformExtension
