/*
 * Stores an object's local position, rotation, scale and origin, and derives its world matrix only
 * when it is asked for. A setter that changes a value marks the object and its descendants stale
 * through MarkMoved, and the next WorldMatrix call runs ComputeWorld. The world-space setters
 * convert into the parent's space and then go through the local ones.
 */
#include "platform/scene/object.h"

namespace nuvi {

Vec3 Object::LocalEuler() const {
    if (std::exchange(eulerStale_, false)) euler_ = EulerAngles(rotation_);
    return euler_;
}

void Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(position_, position) != position) MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    if (std::exchange(rotation_, rotation) == rotation) return;
    eulerStale_ = true;
    MarkMoved();
}

void Object::SetLocalEuler(Vec3 degrees) {
    // The angles are kept as given, so 370 reads back as 370, not 10.
    if (!eulerStale_ && euler_ == degrees) return;
    rotation_ = Euler(degrees);
    euler_ = degrees;
    eulerStale_ = false;
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(scale_, scale) != scale) MarkMoved();
}

void Object::SetOrigin(Vec2 origin) {
    if (std::exchange(origin_, origin) != origin) MarkMoved();
}

Quat Object::Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }

Vec3 Object::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

void Object::SetPosition(Vec3 position) {
    // ComputeWorld adds the origin to the local position, so it is taken off here.
    SetLocalPosition((parent_ ? parent_->ToLocal(position) : position) - Vec3{origin_, 0});
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    glm::mat3 axes{WorldMatrix()};
    if (axes[2] == Vec3{0}) axes[2] = kForward;  // A flat thing may be scaled to no depth.
    if (std::abs(glm::determinant(axes)) < 1e-30f) return Vec3{0};
    return glm::inverse(axes) * (worldPoint - Position());
}

void Object::MarkMoved() {
    // Below a stale object all is stale already.
    if (std::exchange(worldStale_, true)) return;
    for (const Ref<Object>& child : children_) child->MarkMoved();
}

void Object::ComputeWorld() const {
    Mat4 local = glm::mat4_cast(rotation_);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
    local[3] = Vec4{position_ + Vec3{origin_, 0}, 1};
    // Reading the parent's matrix refreshes the parent first, so this never leaves a fresh object
    // below a stale one, which the early return in MarkMoved relies on.
    world_ = parent_ ? parent_->WorldMatrix() * local : local;
    worldStale_ = false;
    ++worldVersion_;
}

}  // namespace nuvi
