/*
 * Carries old progress over in one pass at the start, behind a done mark that is written last, so
 * a pass ended early by an exception runs again.
 */
#include "house/items/first_time_check_prefs.h"

#include "platform/core/log.h"
#include "services/saved.h"

namespace nuvi {
namespace {

constexpr auto kDoneKey = "FirstTimeCollectedPrefs";
constexpr auto kOldLevelKey = "level";

}  // namespace

void FirstTimeCheckPrefs::Describe(Schema<FirstTimeCheckPrefs>& schema) { NUVI_FIELDS(schema, AllItems); }

void FirstTimeCheckPrefs::CheckOnStart() {
    if (Prefs().GetInt(kDoneKey) != 0) return;
    const bool found = CopyOwnedItems();
    const int oldLevel = Prefs().GetInt(kOldLevelKey, 1);
    // The level only rises: an old 7 replaces a saved 3, an old 3 leaves a saved 7.
    const bool levelRises = oldLevel > Saves().GetInt(key::kLevel, 1);
    if (levelRises) Saves().SetInt(key::kLevel, oldLevel);
    if (levelRises || found) Prefs().SetInt(key::kIsTutorial, 1);
    Prefs().SetInt(kDoneKey, 1);
}

bool FirstTimeCheckPrefs::CopyOwnedItems() const {
    bool found = false;
    for (int number = 0; number < std::ssize(AllItems); ++number) {
        // Unlike ||, this still copies the later rooms once something was found.
        found |= AllItems[number]->ReloadFromOldProject(static_cast<RoomId>(number));
    }
    return found;
}

}  // namespace nuvi
