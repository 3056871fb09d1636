/*
 * Keeps the slot table behind Ref: an entity takes a freed slot or appends one, and gives it back
 * when destroyed.
 */
#include "platform/core/ref.h"

#include <stdexcept>

#include "platform/core/names.h"

namespace nuvi {

Entity::Entity() {
    if (freeSlots_.empty()) {
        // The table starts with one entry, so the first entity gets slot 1. Slot 0 stays at
        // generation 1, which an empty Ref with its 0 never matches.
        slot_ = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        slot_ = freeSlots_.back();
        freeSlots_.pop_back();
    }
    slots_[slot_].entity = this;
}

Entity::~Entity() {
    // A Ref made at generation 1 no longer matches 2, even after another entity has taken the
    // slot.
    slots_[slot_] = {nullptr, slots_[slot_].generation + 1};
    freeSlots_.push_back(slot_);
}

void ThrowEmptyRef(const std::type_info& type) {
    throw std::logic_error("used a reference to " + TypeName(type) + " that is not set, or whose target is destroyed");
}

}  // namespace nuvi
