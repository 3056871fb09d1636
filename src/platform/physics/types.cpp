/*
 * Adds the colliders, bodies, joints and gravity to the given type registry, so a new physics type
 * needs its place in one of these lists.
 */
#include "platform/physics/colliders.h"
#include "platform/physics/joints.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/schema.h"

namespace nuvi {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<BoxCollider2D, CircleCollider2D, CapsuleCollider2D, PolygonCollider2D, EdgeCollider2D>();
    types.Add<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider>();
    types.Add<RigidBody, RigidBody2D, DistanceJoint2D, HingeJoint2D, Gravity>();
}

}  // namespace nuvi
