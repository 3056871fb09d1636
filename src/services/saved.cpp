/*
 * Reads stored values so that a missing or damaged one still gives a usable answer, by a default
 * or a range.
 */
#include "services/saved.h"

namespace nuvi {

std::string key::Food(int id) { return fmt::format("Food{}", id); }

bool TutorialIsDone() { return Prefs().Has(key::kIsTutorial) && Prefs().GetInt(key::kIsTutorial, 1) != 0; }

// The fallback is 1 for a key that is present but unreadable and 0 for a missing one, so damage
// does not bring the first launch back.
bool IsFirstLaunch() { return Prefs().GetInt(key::kNotFirstLaunch, Prefs().Has(key::kNotFirstLaunch)) == 0; }

bool SwitchIsOn(std::string_view key) { return Saves().GetInt(key, 1) > 0; }

bool StoredFlag(const Store& store, std::string_view key) { return store.GetInt(key) > 0; }

int StoredIndex(const Store& store, std::string_view key, size_t count, int fallback) {
    const int index = store.GetInt(key, fallback);
    return index >= 0 && static_cast<size_t>(index) < count ? index : fallback;
}

int StoredCount(const Store& store, std::string_view key, int most) { return std::clamp(store.GetInt(key), 0, most); }

int SaturatingSum(int64_t a, int64_t b) {
    using Limits = std::numeric_limits<int>;
    // Added in 64 bits, 2147483647 + 1 is exact before it is cut back to 2147483647.
    return static_cast<int>(std::clamp<int64_t>(a + b, Limits::min(), Limits::max()));
}

}  // namespace nuvi
