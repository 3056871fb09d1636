/*
 * Runs the solid world on Bullet. A SolidBody builds one compound shape out of its parts and
 * translates between the object's origin and the centre of mass; SolidSimulation keeps these
 * bodies by id, steps the world and collects touches. Every shape points back to its Part, through
 * which the callbacks find layers, materials and ids. Those callbacks are global to Bullet, so
 * they serve each world in the process.
 */
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <map>

#include "platform/physics/simulation.h"

namespace nuvi {
namespace {

/// Short steps keep stacks steady, and a fast ball out of a thin wall.
constexpr int kSubsteps = 4;
/// Parts this near touch, so that a body at rest does not leave and meet its floor by turns.
constexpr float kTouchGap = 0.005f;
// Also the margin of wrapped hulls, the least side of a box, and the length below which a capsule
// becomes a ball.
constexpr float kThinnest = 0.005f;
/// Slower impacts do not bounce, so that a ball comes to rest.
constexpr float kSlowestBounce = 1;

using Part = Simulation::Part;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// Bullet may report a single triangle of a mesh, which has no user pointer, so this climbs to the
// shape that AddShape marked. There must be one on the way up.
const Part& PartOf(const btCollisionObjectWrapper* shape) {
    while (!shape->getCollisionShape()->getUserPointer()) shape = shape->m_parent;
    return *static_cast<const Part*>(shape->getCollisionShape()->getUserPointer());
}

/// Lets parts on layers that ignore each other pass through.
bool PartsMeet(const btCollisionShape* a, const btCollisionShape* b) {
    return static_cast<const Part*>(a->getUserPointer())->Meets(*static_cast<const Part*>(b->getUserPointer()));
}

/// The library knows materials by the body; this applies them by the part, mixed as in the flat world.
bool DescribeContact(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                     const btCollisionObjectWrapper* b, int, int) {
    const Part& first = PartOf(a);
    const Part& second = PartOf(b);
    // The index fields carry the part ids from here to AddTouch.
    point.m_index0 = first.id;
    point.m_index1 = second.id;
    // Frictions of 0.4 and 0.9 give 0.6, and a part with 0 slides on everything. For bounce the
    // livelier part decides.
    point.m_combinedFriction = std::sqrt(first.friction * second.friction);
    point.m_combinedRestitution = std::max(first.bounce, second.bounce);
    return true;
}

/// A body with the shapes that it is made of. The library wants its origin at the centre of mass.
class SolidBody {
public:
    SolidBody(const Simulation::Dynamics& dynamics, std::vector<Part> parts) : parts_(std::move(parts)) {
        std::vector<Hull> all;
        for (const Part& part : parts_) all.insert(all.end(), part.hulls.begin(), part.hulls.end());
        // The middle of the extents serves as the centre of mass. It must be known before any part
        // is added, because AddShape places shapes relative to it.
        if (!all.empty()) center_ = ExtentOf(all).Center();
        for (Part& part : parts_) AddPart(part, dynamics.mass > 0);

        btVector3 inertia(0, 0, 0);
        btCollisionShape* shape = shapes_.empty() ? static_cast<btCollisionShape*>(&nothing_) : &compound_;
        // Without shapes the inertia stays 0, which Bullet takes as a body that no torque can
        // turn.
        if (dynamics.mass > 0 && !shapes_.empty()) compound_.calculateLocalInertia(dynamics.mass, inertia);
        body = std::make_unique<btRigidBody>(dynamics.mass, nullptr, shape, inertia);
        // Without this flag Bullet would not call DescribeContact for the body.
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        // Otherwise adding the body to the world would replace its own gravity with the world's.
        body->setFlags(BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(ToBullet(dynamics.gravity));
        // Bullet keeps (1 - damping) of the velocity per second, so this leaves exp(-drag) of it:
        // drag 1 gives damping 0.632 and keeps 0.368. No drag, however large, takes it past 1.
        body->setDamping(1 - std::exp(-dynamics.drag), 1 - std::exp(-dynamics.angularDrag));
        body->setLinearFactor(ToBullet(dynamics.freeToMove));
        body->setAngularFactor(ToBullet(dynamics.freeToTurn));
        // Bullet does not move sleeping bodies, and SetMotion would not wake one.
        if (dynamics.mass > 0) body->setActivationState(DISABLE_DEACTIVATION);
    }

    void SetMotion(const Simulation::Motion& motion) {
        // The centre turns with the body: a centre of (0, 1, 0), turned a quarter about z, lies at
        // (-1, 0, 0) from the origin. Motion takes the same offset off again, and the two must
        // stay in step.
        body->setCenterOfMassTransform(
            btTransform(ToBullet(motion.rotation), ToBullet(motion.position + motion.rotation * center_)));
        // The factors are 0 on locked axes, which removes velocity there.
        body->setLinearVelocity(ToBullet(motion.velocity) * body->getLinearFactor());
        body->setAngularVelocity(ToBullet(motion.spin) * body->getAngularFactor());
    }

    Simulation::Motion Motion() const {
        const btQuaternion q = body->getOrientation();
        // The constructor takes w first, while Bullet's own takes it last.
        const Quat rotation(q.w(), q.x(), q.y(), q.z());
        return {FromBullet(body->getCenterOfMassPosition()) - rotation * center_, rotation,
                FromBullet(body->getLinearVelocity()), FromBullet(body->getAngularVelocity())};
    }

    std::unique_ptr<btRigidBody> body;

private:
    void AddPart(Part& part, bool dynamic) {
        if (part.hulls.empty()) return;
        // The first hull decides for the whole part. Triangles are all used; of a box, ball or
        // capsule only this one is.
        const Hull& hull = part.hulls.front();
        // Bullet's triangle mesh shape is for things that do not move, so a dynamic part is
        // wrapped in one convex hull and loses its hollows.
        if (hull.count == 3) return dynamic ? AddWrapping(part) : AddTriangles(part);
        if (hull.count == 8) return AddBox(part, hull);
        // Edges and rectangles without a radius end here and get no shape.
        if (hull.radius < kThinnest) return;
        const Vec3 from = hull.points[0];
        const Vec3 to = hull.points[hull.count - 1];
        const float length = glm::distance(from, to);
        if (length < kThinnest) return AddShape(part, std::make_unique<btSphereShape>(hull.radius), from);
        // Bullet measures a capsule between the centres of its caps and stands it along y. Ends at
        // (0, 0, 0) and (4, 0, 0) with radius 1 give length 4 and centre (2, 0, 0), 6 from tip to
        // tip.
        AddShape(part, std::make_unique<btCapsuleShape>(hull.radius, length), (from + to) * 0.5f,
                 Quat(kUp, (to - from) / length));
    }

    void AddBox(Part& part, const Hull& box) {
        const Vec3 x = box.points[1] - box.points[0];
        const Vec3 y = box.points[2] - box.points[0];
        const Vec3 z = box.points[4] - box.points[0];
        const Vec3 size{glm::length(x), glm::length(y), glm::length(z)};
        // Nearly parallel or vanishing x and y edges give no direction to orient a box by. Passing
        // this test also means that the divisions by size.x and size.y below are not by 0.
        if (glm::length(glm::cross(x, y)) < kThinnest * kThinnest) return AddWrapping(part);
        // Bullet wants half sizes. A box with no depth is thickened to 0.005, and its z direction
        // comes from the other two edges, so it needs no z edge.
        AddShape(part, std::make_unique<btBoxShape>(ToBullet(glm::max(size, kThinnest) * 0.5f)),
                 (box.points[0] + box.points[7]) * 0.5f, LookRotation(glm::cross(x / size.x, y / size.y), y / size.y));
    }

    void AddWrapping(Part& part) {
        auto wrapping = std::make_unique<btConvexHullShape>();
        for (const Hull& hull : part.hulls) {
            for (const Vec3& point : hull.Points()) wrapping->addPoint(ToBullet(point), false);
        }
        // The local bounds include the margin and were not updated point by point, so they are
        // computed last.
        wrapping->setMargin(kThinnest);
        wrapping->recalcLocalAabb();
        AddShape(part, std::move(wrapping), {});
    }

    void AddTriangles(Part& part) {
        // The shape refers to this mesh without copying it. Held by pointer, the mesh keeps its
        // address as the list grows, and `meshes_` is declared before `shapes_` so as to outlive
        // them.
        btTriangleMesh& mesh = *meshes_.emplace_back(std::make_unique<btTriangleMesh>());
        for (const Hull& hull : part.hulls) {
            mesh.addTriangle(ToBullet(hull.points[0]), ToBullet(hull.points[1]), ToBullet(hull.points[2]));
        }
        AddShape(part, std::make_unique<btBvhTriangleMeshShape>(&mesh, true), {});
    }

    void AddShape(Part& part, std::unique_ptr<btCollisionShape> shape, Vec3 position, Quat rotation = {1, 0, 0, 0}) {
        // Points into `parts_`, which must not change or move once the shapes exist.
        shape->setUserPointer(&part);
        compound_.addChildShape(btTransform(ToBullet(rotation), ToBullet(position - center_)), shape.get());
        shapes_.push_back(std::move(shape));
    }

    std::vector<Part> parts_;
    Vec3 center_;
    std::vector<std::unique_ptr<btTriangleMesh>> meshes_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    btCompoundShape compound_;
    btEmptyShape nothing_;
};

class SolidSimulation : public Simulation {
public:
    SolidSimulation() {
        gContactAddedCallback = DescribeContact;
        gCompoundCompoundChildShapePairCallback = PartsMeet;
        // Bodies that do not move keep their bounds between steps, which is why SetMotion has to
        // refresh them by hand.
        world_.setForceUpdateAllAabbs(false);
        world_.getSolverInfo().m_restitutionVelocityThreshold = kSlowestBounce;
        // Pushing a sunken body out must give it no speed, or every landing ends in a hop.
        world_.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    }
    ~SolidSimulation() override {
        // `bodies_` is destroyed before `world_`, which must not be left holding pointers to them.
        for (auto& [id, solid] : bodies_) world_.removeRigidBody(solid.body.get());
    }

    void Add(Id id, const Dynamics& dynamics, const std::vector<Part>& parts, const Motion& motion) override {
        // Built in place, in a map whose entries never move, because the shapes point into the
        // body. The id must not be in use.
        SolidBody& solid = bodies_.try_emplace(id, dynamics, parts).first->second;
        // Placed before it joins the world, so that its first bounds are right.
        solid.SetMotion(motion);
        world_.addRigidBody(solid.body.get());
    }

    void Remove(Id id) override {
        world_.removeRigidBody(bodies_.at(id).body.get());
        bodies_.erase(id);
    }

    void SetMotion(Id id, const Motion& motion) override {
        SolidBody& solid = bodies_.at(id);
        solid.SetMotion(motion);
        world_.updateSingleAabb(solid.body.get());
    }

    Motion MotionOf(Id id) const override { return bodies_.at(id).Motion(); }

    void AddAngularImpulse(Id id, Vec3 impulse) override { bodies_.at(id).body->applyTorqueImpulse(ToBullet(impulse)); }

    void Step(float seconds, std::vector<Touch>& touches) override {
        for (int substep = 0; substep < kSubsteps; ++substep) {
            // With 0 as the limit, Bullet takes exactly one step of the given length and keeps no
            // clock of its own: 0.02 seconds become four steps of 0.005.
            world_.stepSimulation(seconds / kSubsteps, 0);
            // Read after each substep, or a brief touch in an early one would be lost.
            for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
                AddTouch(*dispatcher_.getManifoldByIndexInternal(i), touches);
            }
        }
    }

private:
    static void AddTouch(const btPersistentManifold& manifold, std::vector<Touch>& touches) {
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold.getContactPoint(i);
            // A manifold also holds points that are merely close. One 0.01 apart counts only if it
            // passed on an impulse, as when something has already bounced away.
            if (point.getDistance() > kTouchGap && point.getAppliedImpulse() <= 0) continue;
            // Bullet's normal points from the second body to the first, hence the minus. One point
            // is enough for each manifold.
            touches.push_back({{point.m_index0, point.m_index1},
                               FromBullet(point.getPositionWorldOnB()),
                               -FromBullet(point.m_normalWorldOnB)});
            return;
        }
    }

    // The world uses the four members above it, so they must be built before it and destroyed
    // after it.
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    std::map<Id, SolidBody> bodies_;
};

}  // namespace

std::unique_ptr<Simulation> MakeSolidSimulation() { return std::make_unique<SolidSimulation>(); }

}  // namespace nuvi
