/*
 * Simulates the flat space with Box2D. `Add` turns each part's hulls into fixtures that point back
 * to the part, which is how filtering and touch reports find their ids. `Step` applies gravity
 * body by body, advances the world and appends the touching pairs. Bodies are looked up by id, so
 * an id must have been added before it is moved, read, linked or removed. Only x, y and the turn
 * about z reach the library.
 */
#include <box2d/box2d.h>

#include <map>

#include "platform/physics/simulation.h"

namespace nuvi {
namespace {

// More rounds make stacks and joints firmer, and each step slower.
constexpr int kVelocityIterations = 10;
constexpr int kPositionIterations = 6;
/// The library cannot hold a polygon thinner than this.
constexpr float kThinnest = 2 * b2_linearSlop;

b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
Vec3 FromBox2d(b2Vec2 v) { return {v.x, v.y, 0}; }

const Simulation::Part& PartOf(b2Fixture* fixture) {
    // The counterpart of the pointer stored in `AddShape`; it holds only while that part stays in
    // memory.
    return *reinterpret_cast<const Simulation::Part*>(fixture->GetUserData().pointer);
}

void AddShape(b2Body& body, const Simulation::Part& part, const b2Shape& shape) {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    // An even density makes mass follow area; `SetMass` later scales the total to what was asked
    // for.
    fixture.density = 1;
    fixture.friction = part.friction;
    fixture.restitution = part.bounce;
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(&part);
    // The library clones the shape, so callers may pass one that lives on their stack.
    body.CreateFixture(&fixture);
}

void AddEdge(b2Body& body, const Simulation::Part& part, Vec2 from, Vec2 to) {
    if (glm::distance(from, to) < kThinnest) return;
    b2EdgeShape edge;
    edge.SetTwoSided(ToBox2d(from), ToBox2d(to));
    AddShape(body, part, edge);
}

/// A triangle or a parallelogram; one that is too thin becomes its longest side.
void AddPolygon(b2Body& body, const Simulation::Part& part, const Hull& hull) {
    b2Vec2 corners[4];
    Vec3 from = hull.points[0];
    Vec3 to = from;
    for (int i = 0; i < hull.count; ++i) {
        corners[i] = ToBox2d(hull.points[i]);
        const Vec3 next = hull.points[(i + 1) % hull.count];
        if (glm::distance(hull.points[i], next) > glm::distance(from, to)) from = hull.points[i], to = next;
    }
    // For a parallelogram this is its area, for a triangle twice that. Divided by the longest side
    // it gives the height over that side, so the test below compares thickness with `kThinnest`
    // without dividing.
    const float area = glm::length(glm::cross(hull.points[1] - hull.points[0], hull.points[2] - hull.points[1]));
    if (area <= kThinnest * glm::distance(from, to)) return AddEdge(body, part, from, to);
    b2PolygonShape polygon;
    // `Set` builds the convex hull of the corners itself, so their winding does not matter.
    polygon.Set(corners, hull.count);
    AddShape(body, part, polygon);
}

void AddHull(b2Body& body, const Simulation::Part& part, const Hull& hull) {
    if (hull.count > 2) return AddPolygon(body, part, hull);
    const Vec3 from = hull.points[0];
    // For a hull of one point this is the same point as `from`.
    const Vec3 to = hull.points[hull.count - 1];
    // A single point without a radius ends here too, and `AddEdge` drops it for having no length.
    if (hull.radius < kThinnest) return AddEdge(body, part, from, to);
    // Box2D has no capsule, so one is put together from a circle at each end and a box between
    // them.
    for (const Vec3& center : hull.Points()) {
        b2CircleShape circle;
        circle.m_p = ToBox2d(center);
        circle.m_radius = hull.radius;
        AddShape(body, part, circle);
    }
    if (glm::distance(from, to) < kThinnest) return;
    // The library gives polygons a skin of `b2_polygonRadius`. Taking it off the half width brings
    // the box's sides level with the circles.
    const Vec3 side = glm::cross(glm::normalize(to - from), kForward) * (hull.radius - b2_polygonRadius);
    AddPolygon(body, part, Hull::Of({from - side, from + side, to + side, to - side}));
}

class FlatSimulation : public Simulation, private b2ContactFilter {
public:
    FlatSimulation() {
        // Bodies never sleep, so one that rests on something moved by its transform always notices.
        world_.SetAllowSleeping(false);
        // The world asks this object, through `ShouldCollide`, which fixtures may meet.
        world_.SetContactFilter(this);
        const b2BodyDef ground;
        // Id 0 is a static body at the origin, so a link that names 0 is tied to the world.
        bodies_[0].body = world_.CreateBody(&ground);
    }

    void Add(Id id, const Dynamics& dynamics, const std::vector<Part>& parts, const Motion& motion) override {
        b2BodyDef setup;
        // A mass of 0 marks a body that forces and contacts do not move.
        setup.type = dynamics.mass > 0 ? b2_dynamicBody : b2_staticBody;
        setup.position = ToBox2d(motion.position);
        setup.angle = TurnAboutZ(motion.rotation);
        setup.linearDamping = dynamics.drag;
        setup.angularDamping = dynamics.angularDrag;
        setup.fixedRotation = dynamics.freeToTurn.z == 0;
        // Fixtures will point at the parts, so they are built from the entry's own copy, which
        // outlives this call.
        Entry& entry = bodies_[id] = {world_.CreateBody(&setup), dynamics, parts};
        for (const Part& part : entry.parts) {
            for (const Hull& hull : part.hulls) AddHull(*entry.body, part, hull);
        }
        // Must follow the fixtures, because creating one makes the library work out the mass again
        // from density.
        if (dynamics.mass > 0) SetMass(*entry.body, dynamics.mass);
        SetMotion(id, motion);
    }

    void Remove(Id id) override {
        // Destroying a body also destroys its joints, while `links_` would still list them, and
        // the next `SetLinks` with the same list would do nothing. Emptying it first makes that
        // call build the joints again. Until then no links hold.
        SetLinks({});
        world_.DestroyBody(bodies_.at(id).body);
        bodies_.erase(id);
    }

    void SetMotion(Id id, const Motion& motion) override {
        b2Body& body = *bodies_.at(id).body;
        body.SetTransform(ToBox2d(motion.position), TurnAboutZ(motion.rotation));
        body.SetLinearVelocity(ToBox2d(motion.velocity));
        // A body that may not turn gets no spin, whatever the motion says.
        body.SetAngularVelocity(body.IsFixedRotation() ? 0 : motion.spin.z);
    }

    Motion MotionOf(Id id) const override {
        const b2Body& body = *bodies_.at(id).body;
        return {FromBox2d(body.GetPosition()), glm::angleAxis(body.GetAngle(), kForward),
                FromBox2d(body.GetLinearVelocity()), kForward * body.GetAngularVelocity()};
    }

    void AddAngularImpulse(Id id, Vec3 impulse) override { bodies_.at(id).body->ApplyAngularImpulse(impulse.z, true); }

    void SetLinks(const std::vector<Link>& links) override {
        // An unchanged list keeps its joints, and with them the impulses from which the solver
        // starts its next step.
        if (links == links_) return;
        links_ = links;
        while (b2Joint* joint = world_.GetJointList()) world_.DestroyJoint(joint);
        for (const Link& link : links) {
            // No slack at all means that the two anchors stay together, which is a hinge.
            if (link.maxLength == 0) {
                Join(link, b2RevoluteJointDef());
                continue;
            }
            b2DistanceJointDef rod;
            // The distance may vary between the limits: 0 and 3 act as a rope that pulls tight at
            // 3, while equal limits act as a stiff rod.
            rod.length = rod.maxLength = link.maxLength;
            rod.minLength = link.minLength;
            Join(link, rod);
        }
    }

    void Step(float seconds, std::vector<Touch>& touches) override {
        for (auto& [id, entry] : bodies_) {
            // Gravity is a force here because it differs by body: -10 on a mass of 2 gives -20. It
            // is applied before each step, since the library clears forces after one.
            entry.body->ApplyForceToCenter(ToBox2d(entry.dynamics.gravity * entry.dynamics.mass), false);
        }
        world_.Step(seconds, kVelocityIterations, kPositionIterations);
        for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
            // The list also holds pairs whose bounding boxes overlap while their shapes do not
            // touch.
            if (!contact->IsTouching()) continue;
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            // Reports one point even where two exist. The normal runs from the first fixture to
            // the second, in the order of the ids.
            touches.push_back({{PartOf(contact->GetFixtureA()).id, PartOf(contact->GetFixtureB()).id},
                               FromBox2d(manifold.points[0]),
                               FromBox2d(manifold.normal)});
        }
    }

private:
    struct Entry {
        b2Body* body = nullptr;
        Dynamics dynamics;
        // The fixtures' user data points into this, so it must not change while the body exists.
        std::vector<Part> parts;
    };

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return PartOf(a).Meets(PartOf(b)); }

    static void SetMass(b2Body& body, float mass) {
        b2MassData data;
        body.GetMassData(&data);
        // Inertia grows in step with mass: shapes of mass 4 and inertia 8 on a body of mass 2 give
        // 4. Shapes without mass, such as edges, leave 0, and then the body does not turn.
        data.I = data.mass > 0 ? data.I * mass / data.mass : 0;
        data.mass = mass;
        body.SetMassData(&data);
    }

    // Serves both kinds of joint, whose definitions share these field names but no base class that
    // holds the anchors. The anchors are in each body's own space. Linked bodies do not collide
    // with each other, as the definition's default is left in place.
    template <class JointDef>
    void Join(const Link& link, JointDef joint) {
        joint.bodyA = bodies_.at(link.bodies[0]).body;
        joint.bodyB = bodies_.at(link.bodies[1]).body;
        joint.localAnchorA = ToBox2d(link.anchors[0]);
        joint.localAnchorB = ToBox2d(link.anchors[1]);
        world_.CreateJoint(&joint);
    }

    // The world itself has no gravity; `Step` adds each body's own.
    b2World world_{b2Vec2(0, 0)};
    std::map<Id, Entry> bodies_;
    std::vector<Link> links_;
};

}  // namespace

std::unique_ptr<Simulation> MakeFlatSimulation() { return std::make_unique<FlatSimulation>(); }

}  // namespace nuvi
