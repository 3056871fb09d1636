/*
 * Mirrors the bodies and obstacles of one space into a simulation, steps it, and copies the
 * resulting motions back. Each step first brings bodies and obstacles up to date and marks their
 * entries, then sweeps out the unmarked ones, sets the links, runs the simulation and reads the
 * dynamic bodies back. The map of entries remembers what was last handed over, so a simulated body
 * is made anew only when its dynamics or parts really change. Links name bodies by id, so they are
 * set after the bodies they hold.
 */
#include "platform/physics/stepper.h"

#include "platform/physics/joints.h"
#include "platform/physics/physics.h"
#include "platform/scene/run.h"

namespace nuvi {
namespace {

// A part that moved less than this within its body has only been rounded.
constexpr float kPlaceNoise = 2e-3f;
// A share of the axis's own length: an axis scaled to 10 may be off by 0.01.
constexpr float kAxisNoise = 1e-3f;
// Floor for the mass, so that zero or a negative mass does not reach the simulation.
constexpr float kLightest = 1e-4f;

// Ids and lengths must match exactly, while anchors may differ by rounding, since they are worked
// out again from the body frames on each step.
bool Alike(const Simulation::Link& a, const Simulation::Link& b) {
    return a.bodies[0] == b.bodies[0] && a.bodies[1] == b.bodies[1] && a.minLength == b.minLength &&
           a.maxLength == b.maxLength && glm::distance(a.anchors[0], b.anchors[0]) < kPlaceNoise &&
           glm::distance(a.anchors[1], b.anchors[1]) < kPlaceNoise;
}

}  // namespace

bool Stepper::Placed::IsLike(const Placed& other) const {
    for (int axis = 0; axis < 3; ++axis) {
        // Columns 0 to 2 hold turn and scale together, so a change of either shows here; column 3,
        // below, is the offset.
        if (glm::distance(matrix[axis], other.matrix[axis]) > kAxisNoise * glm::length(matrix[axis])) return false;
    }
    return glm::distance(matrix[3], other.matrix[3]) < kPlaceNoise && id == other.id &&
           shapeVersion == other.shapeVersion && friction == other.friction && bounce == other.bounce &&
           layer == other.layer && ignores == other.ignores;
}

void Stepper::Step(const std::vector<Body*>& bodies, const std::vector<Collider*>& colliders,
                   const std::vector<Joint2D*>& joints, std::vector<Simulation::Touch>& touches) {
    const auto isMine = [this](const Body* body) { return body->space_ == space_ && body->IsDynamic(); };
    if (std::ranges::none_of(bodies, isMine)) {
        // Entries must go with the simulation: one left behind would later count as already added,
        // and its body would be missing from the next simulation.
        simulation_.reset();
        return entries_.clear();
    }
    if (!simulation_) simulation_ = space_ == Space::Flat ? MakeFlatSimulation() : MakeSolidSimulation();

    for (Body* body : bodies) {
        if (isMine(body)) KeepBody(*body, colliders);
    }
    for (const Collider* collider : colliders) {
        // A collider on a dynamic body is already a part of that body's entry; one on a body that
        // is not dynamic stands as an obstacle under its own id.
        const bool isCarried = collider->body_ && collider->body_->IsDynamic();
        if (collider->space_ == space_ && !collider->trigger && !isCarried) KeepObstacle(*collider);
    }
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        // Reads the mark and clears it for the next step in one go.
        const bool wanted = std::exchange(entry->second.wanted, false);
        if (!wanted) simulation_->Remove(entry->first);
        entry = wanted ? std::next(entry) : entries_.erase(entry);
    }
    if (space_ == Space::Flat) KeepJoints(joints);

    simulation_->Step(Time::kFixedStep, touches);
    for (Body* body : bodies) {
        if (isMine(body)) TakeResult(*body);
    }
}

Mat4 Stepper::FrameOf(const Object& object) const {
    const Quat rotation = object.Rotation();
    // The frame has no scale, and in flat space only the turn about z. Scale and any tilt
    // therefore end up in the matrices of the parts.
    Mat4 frame = glm::mat4_cast(space_ == Space::Flat ? glm::angleAxis(TurnAboutZ(rotation), kForward) : rotation);
    frame[3] = Vec4{object.Position(), 1};
    return frame;
}

Stepper::Placed Stepper::Place(const Collider& collider, const Mat4& frame) {
    // The offset is taken before the turn, to keep its precision far from the origin.
    Mat4 matrix = collider.Owner().WorldMatrix();
    // With a body at x = 10000 and a collider at 10000.5, the offset is 0.5 before anything is
    // multiplied. The 0 in w leaves the corner of the matrix as it is.
    matrix[3] -= Vec4{Vec3{frame[3]}, 0};
    // The frame's upper part is a pure rotation, so its transpose is its inverse.
    matrix = Mat4{glm::transpose(glm::mat3{frame})} * matrix;
    return {&collider,         collider.id_,    collider.shapeVersion_, matrix,
            collider.friction, collider.bounce, collider.Owner().layer, collider.ignores.bits};
}

bool Stepper::Keep(int id, const Simulation::Dynamics& dynamics, std::vector<Placed> parts,
                   const Simulation::Motion& motion) {
    const auto [found, isNew] = entries_.try_emplace(id);
    Entry& entry = found->second;
    entry.wanted = true;
    // The comparison is with the parts last handed over, not with those of the previous step, so a
    // slow drift adds up until it passes the noise and the body is remade. The order of the parts
    // counts too.
    if (!isNew && entry.dynamics == dynamics && std::ranges::equal(entry.parts, parts, &Placed::IsLike)) return false;
    if (!isNew) simulation_->Remove(id);

    std::vector<Simulation::Part> made;
    for (const Placed& part : parts) {
        made.push_back({part.id, {}, part.friction, part.bounce, LayerMask::Of(part.layer).bits, part.ignores});
        for (const Hull& hull : part.collider->shape_)
            made.back().hulls.push_back(hull.Transformed(part.matrix, space_));
    }
    // The motion goes in with the body, so one that is remade carries on from where it was.
    simulation_->Add(id, dynamics, made, motion);
    entry.dynamics = dynamics;
    entry.parts = std::move(parts);
    return true;
}

void Stepper::KeepBody(Body& body, const std::vector<Collider*>& colliders) {
    // Locks become factors per axis: a lockMove of (1, 0, 0) gives (0, 1, 1).
    const Simulation::Dynamics dynamics{std::max(body.mass, kLightest),
                                        Gravity::Current() * body.gravityScale,
                                        body.drag,
                                        body.angularDrag,
                                        1.0f - body.lockMove,
                                        1.0f - body.lockTurn};
    // A force lasts one step and is cleared as it is taken: 10 over a step of 0.02 would be an
    // impulse of 0.2.
    if (body.force_ != Vec3{0}) body.AddImpulse(std::exchange(body.force_, {}) * Time::kFixedStep);
    // TakeResult restores locked axes from this copy.
    body.before_ = body.motion_;

    const Mat4 frame = FrameOf(body.Owner());
    std::vector<Placed> parts;
    for (const Collider* collider : colliders) {
        if (collider->body_ != &body || collider->trigger || collider->Hulls().empty()) continue;
        parts.push_back(Place(*collider, frame));
    }
    const bool remade = Keep(body.id_, dynamics, std::move(parts), body.motion_);
    // The exchange stands first so that the flag is cleared even when the body was remade; in that
    // case Keep has already passed the motion on.
    if (std::exchange(body.edited_, false) && !remade) simulation_->SetMotion(body.id_, body.motion_);
    // This has to follow Keep, as the simulation must know the id by now.
    if (body.torque_ != Vec3{0}) {
        simulation_->AddAngularImpulse(body.id_, std::exchange(body.torque_, {}) * Time::kFixedStep);
    }
}

void Stepper::KeepObstacle(const Collider& collider) {
    // Returning before Keep leaves an earlier entry unmarked, so the sweep in Step removes it.
    if (collider.Hulls().empty()) return;
    const Mat4 frame = FrameOf(collider.Owner());
    const Simulation::Motion motion{collider.Owner().Position(), collider.Owner().Rotation()};
    // The part is placed relative to its owner's own frame, so plainly moving an obstacle does not
    // remake it; the new frame is noticed below and sent as a motion.
    const bool remade = Keep(collider.id_, {}, {Place(collider, frame)}, motion);
    const bool moved = std::exchange(entries_[collider.id_].frame, frame) != frame;
    if (moved && !remade) simulation_->SetMotion(collider.id_, motion);
}

void Stepper::KeepJoints(const std::vector<Joint2D*>& joints) {
    std::vector<Simulation::Link> links;
    for (Joint2D* joint : joints) {
        const bool fresh = std::exchange(joint->joinedTo_, joint->connected) != joint->connected;
        const std::optional<Joint2D::Hold> hold = joint->Holds(fresh);
        if (!hold) continue;
        Simulation::Link link{.minLength = hold->minLength, .maxLength = hold->maxLength};
        for (const int side : {0, 1}) {
            const Ref<RigidBody2D> body = side == 0 ? joint->Get<RigidBody2D>() : joint->connected;
            // The end stays in world coordinates unless a live dynamic body holds it; then it is
            // turned into that body's frame. For an unturned body at (3, 2), an end at (5, 2)
            // becomes (2, 0).
            link.anchors[side] = hold->ends[side];
            if (!body || !body->IsLive() || !body->IsDynamic()) continue;
            link.bodies[side] = body->id_;
            link.anchors[side] = glm::inverse(FrameOf(body->Owner())) * Vec4{hold->ends[side], 0, 1};
        }
        // Two ends on the same body have nothing to hold between them.
        if (link.bodies[0] != link.bodies[1]) links.push_back(link);
    }
    // Links that differ only by rounding keep their old values, so the simulation is given the
    // very same anchors again.
    if (!std::ranges::equal(links, links_, Alike)) links_ = std::move(links);
    simulation_->SetLinks(links_);
}

void Stepper::TakeResult(Body& body) {
    body.motion_ = simulation_->MotionOf(body.id_);
    // In solid space the rotation is put back only when all three axes are locked; a partial lock
    // rests on the factors given in KeepBody.
    if (body.lockTurn.z != 0 && (space_ == Space::Flat || body.lockTurn == Vec3{1})) {
        body.motion_.rotation = body.before_.rotation;
    }
    if (space_ != Space::Flat) return;
    body.motion_.position.z = body.before_.position.z;
    // The flat library cannot hold an axis itself.
    for (const int axis : {0, 1}) {
        if (body.lockMove[axis] == 0) continue;
        body.motion_.position[axis] = body.before_.position[axis];
        body.motion_.velocity[axis] = 0;
        // Makes the next KeepBody send the corrected motion back to the simulation, which still
        // holds its own result.
        body.edited_ = true;
    }
}

}  // namespace nuvi
