/*
 * Changes land in the map at once, and the key of each real change goes into `unsaved_`, from
 * which `SaveFile` later writes the value or, when the key has left the map, removes it.
 */
#include "platform/storage/store.h"

namespace nuvi {

void Store::Set(std::string_view key, StoredValue value) {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        values_.emplace(key, std::move(value));
    } else if (found->second != value) {
        found->second = std::move(value);
    } else {
        return;
    }
    unsaved_.emplace(key);
}

const StoredValue* Store::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

void Store::Delete(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    // Noted before the erase, since `key` may be a view of the string that the erased entry owns.
    unsaved_.emplace(key);
    values_.erase(found);
}

void Store::Clear() {
    for (const auto& [key, value] : values_) unsaved_.insert(key);
    values_.clear();
}

}  // namespace nuvi
