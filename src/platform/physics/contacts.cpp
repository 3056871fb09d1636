/*
 * Keeps one entry for each touching pair of colliders from step to step. `Find` brings the entries
 * up to date from two sources: the touches that the simulations report, and its own overlap tests
 * for pairs that no simulation handles, such as triggers. `Report` then tells the objects on both
 * sides and drops the pairs that have parted. `Find` has to run before `Report`, which relies on
 * its `over` marks.
 */
#include "platform/physics/contacts.h"

#include "platform/physics/body.h"

namespace nuvi {

bool Contacts::MayMeet(const Collider& a, const Collider& b) {
    // Without the null test, two colliders that both have no body would count as parts of the same
    // one.
    if (a.space_ != b.space_ || &a.Owner() == &b.Owner() || (a.body_ && a.body_ == b.body_)) return false;
    return !a.ignores.Has(b.Owner().layer) && !b.ignores.Has(a.Owner().layer);
}

bool Contacts::IsSimulated(const Collider& a, const Collider& b) {
    return !a.trigger && !b.trigger && ((a.body_ && a.body_->IsDynamic()) || (b.body_ && b.body_->IsDynamic()));
}

void Contacts::Find(const std::vector<Collider*>& colliders, const std::vector<Simulation::Touch>& touches) {
    // The loops below read `bounds_`, `hulls_` and `moved_` directly, so every collider must be
    // current first.
    for (const Collider* collider : colliders) collider->Update();
    for (auto& [ids, contact] : contacts_) {
        const auto isStill = [](const Ref<Collider>& collider, int id) {
            return collider && collider->id_ == id && !collider->moved_;
        };
        // Counts a contact as over until `Note` finds it again. Only an overlap between two
        // colliders that have stayed still, under the same ids, is carried over untested.
        contact.over = contact.simulated || !isStill(contact.colliders[0], ids.first) ||
                       !isStill(contact.colliders[1], ids.second);
    }

    // The binary search depends on the colliders being sorted by id, and on each touch naming one
    // in the list.
    const auto byId = [&](int id) { return *std::ranges::lower_bound(colliders, id, {}, &Collider::id_); };
    for (const Simulation::Touch& touch : touches) Note(*byId(touch.parts[0]), *byId(touch.parts[1]), &touch);

    for (Collider* a : colliders) {
        if (!a->moved_) continue;
        for (Collider* b : colliders) {
            // If 3 and 5 have both moved, the pair is tested when `a` is 3 and skipped when `a` is
            // 5. This also keeps a moved collider from meeting itself.
            const bool doneAlready = b->moved_ && b->id_ <= a->id_;
            if (doneAlready || !a->bounds_.Overlaps(b->bounds_) || IsSimulated(*a, *b) || !MayMeet(*a, *b)) continue;
            if (Overlap(a->hulls_, b->hulls_, a->space_)) Note(*a, *b, nullptr);
        }
    }
    for (Collider* collider : colliders) collider->moved_ = false;
}

void Contacts::Note(Collider& a, Collider& b, const Simulation::Touch* touch) {
    const bool swapped = a.id_ > b.id_;
    Collider& first = swapped ? b : a;
    Collider& second = swapped ? a : b;
    // Finds the entry of an earlier step if there is one. Its `reported` flag survives, so a
    // lasting contact is not announced as new.
    Contact& contact = contacts_[{first.id_, second.id_}];
    contact.over = false;
    contact.trigger = a.trigger || b.trigger;
    contact.simulated = touch != nullptr;
    contact.approach = {};
    for (const int side : {0, 1}) {
        Collider& collider = side == 0 ? first : second;
        contact.colliders[side] = collider;
        if (!collider.body_) continue;
        contact.bodies[side] = collider.body_->Owner();
        // Adds up to the second's velocity less the first's: 1 against 3 gives -2. A side without
        // a body counts as still.
        contact.approach += side == 0 ? -collider.body_->before_.velocity : collider.body_->before_.velocity;
    }
    if (touch) {
        contact.point = touch->point;
        // The touch's normal runs from `a` to `b`, so it turns round with the pair.
        contact.normal = swapped ? -touch->normal : touch->normal;
    } else {
        const Vec3 apart = second.bounds_.Center() - first.bounds_.Center();
        // The middle of the box that the two bounds share: along an axis, 0 to 2 and 1 to 5 share
        // 1 to 2, which gives 1.5.
        contact.point = (glm::max(a.bounds_.min, b.bounds_.min) + glm::min(a.bounds_.max, b.bounds_.max)) * 0.5f;
        // Equal centres give no direction, and normalizing a zero vector would give NaN.
        contact.normal = apart == Vec3{0} ? kUp : glm::normalize(apart);
    }
}

void Contacts::Report() {
    std::erase_if(contacts_, [](const auto& entry) {
        const Contact& contact = entry.second;
        // A pair whose beginning was never told gets no end either.
        if (contact.over && contact.reported && contact.colliders[0] && contact.colliders[1])
            Tell(contact, Stage::Exit);
        return contact.over;
    });
    // What an earlier report switched off or destroyed meets nothing more: a coin is collected once.
    const auto isThere = [](const Ref<Collider>& collider) {
        return collider && collider->IsLive() && !collider->Owner().IsDoomed();
    };
    for (auto& [ids, contact] : contacts_) {
        if (!isThere(contact.colliders[0]) || !isThere(contact.colliders[1])) continue;
        // The flag is set before the call, so the first report is an enter and later ones are
        // stays.
        Tell(contact, std::exchange(contact.reported, true) ? Stage::Stay : Stage::Enter);
    }
}

void Contacts::Tell(const Contact& contact, Stage stage) {
    constexpr std::array kTriggerCalls{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                       &Component::OnTriggerExit};
    constexpr std::array kCollisionCalls{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                         &Component::OnCollisionExit};
    const auto index = static_cast<size_t>(stage);
    for (const int side : {0, 1}) {
        const float sign = side == 0 ? 1 : -1;
        // Each side gets the normal that points toward itself, and the other's velocity as seen
        // from itself.
        const Collision collision{contact.colliders[1 - side]->Owner(), contact.point, contact.normal * -sign,
                                  contact.approach * sign};
        const auto call = [&](Component& component) {
            contact.trigger ? (component.*kTriggerCalls[index])(collision.other)
                            : (component.*kCollisionCalls[index])(collision);
        };
        Object& own = contact.colliders[side]->Owner();
        own.Notify(call);
        // A collider on the body's own object has been told already, so it is not told twice.
        if (Object* body = contact.bodies[side].Pointer(); body && body != &own) body->Notify(call);
    }
}

}  // namespace nuvi
